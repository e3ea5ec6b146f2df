/*
 * Builds the cut-off listing that TForm6 shows. For each degree it counts the universities that
 * have a mark and those at or above a threshold, keeping at most kUniversidadesCorte marks per
 * degree and kFilasCorte degrees, and flags the listing when more would have fitted. Helpers turn
 * a kept degree into grid text, detail lines, a legend for example marks and a capacity warning. A
 * separate helper lists the PDF file names of a folder.
 */
#include "pasarelaFP_filas.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "catalogo.h"
#include "textos.h"
#include "cargadores.h"
#include "grados_filas.h"
#include "registros.h"

namespace g = globales;
namespace fs = std::filesystem;

namespace corte {

namespace {
constexpr std::size_t kAnchoNombre = 60;
}  // namespace

ListaCorte GradosConCorte(int umbral) {
    ListaCorte l;
    const auto& carn = g::Cat().datcarn;
    // Degrees are read only up to the smaller of the catalogue's count and registros::kGrados.
    const int n = std::min(g::NumGrados(), registros::kGrados);
    for (int d = 1; d <= n; ++d) {
        const auto unis = carn.universidades[static_cast<std::size_t>(d)].vista();
        const auto notas = carn.notas[static_cast<std::size_t>(d)].vista();
        FilaCorte f;
        f.grado = d;
        for (std::size_t k = 0; k < notas.size(); ++k) {
            // Marks are read as unsigned bytes. sinNota entries count toward neither total nor
            // cuenta: with a threshold of 8, marks [sinNota, 7, 9] give total 2 and cuenta 1.
            const int nota = static_cast<unsigned char>(notas[k]);
            if (nota == registros::DatCarn::sinNota) continue;
            ++f.total;
            if (nota < umbral) continue;
            ++f.cuenta;
            // A mark beyond capacity still raises cuenta but is not kept, and the listing is
            // flagged.
            if (f.notas.size() >= static_cast<std::size_t>(kUniversidadesCorte)) {
                l.sinSitioNotas = true;
                continue;
            }
            // A university byte missing from unis becomes 0, which DetalleDeCorte shows as a blank
            // name.
            const int u = k < unis.size() ? static_cast<unsigned char>(unis[k]) : 0;
            f.notas.push_back({u, nota, g::NotaDeEjemplo(d, k)});
        }
        if (f.cuenta == 0) continue;
        // Degrees with no mark at the threshold are skipped. The first qualifying degree that
        // finds the listing full sets the flag and ends the scan.
        if (l.filas.size() >= static_cast<std::size_t>(kFilasCorte)) {
            l.sinSitioGrados = true;
            break;
        }
        f.nombre = std::string(g::CortarLetras(g::NombreGrado(d), kAnchoNombre));
        l.filas.push_back(std::move(f));
    }
    return l;
}

std::string TextoCuenta(int cuenta, int total) {
    char b[32];
    // Each number is reduced modulo 1000 and padded to two places: cuenta 5 and total 12 give " 5
    // (12)".
    std::snprintf(b, sizeof b, "%2d  (%2d)", cuenta % 1000, total % 1000);
    return b;
}

std::vector<LineaDetalle> DetalleDeCorte(const FilaCorte& fila) {
    std::vector<LineaDetalle> v;
    const auto& cat = g::Cat();
    for (const NotaDeCorte& n : fila.notas) {
        // A university number outside 1 to numUniversidades gives an empty name. Example marks get
        // a "*".
        const bool hay = n.universidad >= 1 && n.universidad <= cat.numUniversidades;
        v.push_back({hay ? g::Recortar(cat.lugar[static_cast<std::size_t>(n.universidad)].nombre.vista()) : std::string(),
                     grados::TextoNota(n.nota) + (n.ejemplo ? "*" : "")});
    }
    return v;
}

std::string LeyendaDeCorte(const FilaCorte& fila) {
    const bool hay = std::any_of(fila.notas.begin(), fila.notas.end(), [](const NotaDeCorte& n) { return n.ejemplo; });
    return hay ? std::string(g::Texto(txt::NotaDeEjemploNoOficial)) : std::string();
}

std::string AvisoDeCapacidad(const ListaCorte& l) {
    // The degree-capacity warning takes precedence over the university one.
    if (l.sinSitioGrados)
        return std::string(g::Texto(txt::SoloCaben)) + " " + std::to_string(kFilasCorte) + " " + std::string(g::Texto(txt::SoloCabenGrados));
    if (l.sinSitioNotas)
        return std::string(g::Texto(txt::SoloCaben)) + " " + std::to_string(kUniversidadesCorte) + " " + std::string(g::Texto(txt::SoloCabenUniversidades));
    return {};
}

std::vector<std::string> PdfsDeCarpeta(const std::string& carpeta) {
    std::vector<std::string> v;
    std::error_code ec;
    fs::directory_iterator it(carpeta, ec), fin;
    // Any iteration error ends the listing quietly. Extensions are compared in upper case, so
    // ".pdf" and ".Pdf" both match, and only bare file names are kept, sorted.
    for (; !ec && it != fin; it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        const std::string nombre = it->path().filename().string();
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
        if (ext == ".PDF") v.push_back(nombre);
    }
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace corte
