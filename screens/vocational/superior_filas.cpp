/*
 * Builds the rows of the grado superior screen from the catalogue alone. Valido bounds a title,
 * LineaRegistro reads its asignafp text lines and Entero reads its datfps integers. Each list
 * function returns an empty list for an invalid title, or only its header row in the case of
 * Estudios. InformeDelTitulo chains the requirements, study and access sections, then the places,
 * and records the index of every bold line.
 */
#include "superior_filas.h"

#include <algorithm>

#include "catalogo.h"
#include "globales.h"
#include "lugares_fp_filas.h"
#include "registros.h"
#include "textos.h"

namespace superior {

namespace g = globales;

namespace {
constexpr lugares::Nivel kNivel = lugares::Nivel::Superior;
std::string Texto(int n) { return std::string(g::Texto(n)); }

// A title counts only from 1 up to the smaller of the catalogue's count and kTitulosFp; with 80
// titles loaded, title 81 is rejected.
bool Valido(int titulo) { return titulo >= 1 && titulo <= std::min(g::Cat().fp.cuenta, g::kTitulosFp); }

std::string LineaRegistro(int titulo, int linea) {
    return g::QuitarBlancosFinales(
        g::Cat().asignafp[static_cast<std::size_t>(titulo)][static_cast<std::size_t>(linea)].vista());
}

int Entero(int titulo, int campo) {
    return g::Cat().datfps.r.en(static_cast<std::size_t>(titulo), static_cast<std::size_t>(campo));
}
}  // namespace

std::string NombreTitulo(int titulo) { return lugares::NombreTitulo(kNivel, titulo); }

std::vector<std::string> Explicacion(int titulo) {
    std::vector<std::string> v;
    if (!Valido(titulo) || g::EsBlanco(LineaRegistro(titulo, 1))) return v;
    for (int i = 1; i <= 5; ++i) v.push_back(LineaRegistro(titulo, i));
    return v;
}

std::vector<std::string> Requisitos(int titulo) {
    std::vector<std::string> v;
    if (!Valido(titulo)) return v;
    const auto& req = g::Cat().reqfp;
    for (int j = 5; j <= 17; ++j) {
        const int n = Entero(titulo, j);
        // Each integer names a reqfp line; 0 or a number past reqfp.cuenta is skipped.
        if (n >= 1 && n <= req.cuenta) v.push_back(g::QuitarBlancosFinales(req.linea(n)));
    }
    return v;
}

std::vector<std::string> Estudios(int titulo) {
    std::vector<std::string> v{"     " + Texto(txt::InformacionTitulo)};
    if (!Valido(titulo)) return v;
    for (int i = 1; i <= 25; ++i) {
        if (i == 6 && !g::EsBlanco(LineaRegistro(titulo, 5))) v.push_back("");
        v.push_back(LineaRegistro(titulo, i));
    }
    while (static_cast<int>(v.size()) > kMinimoEstudios && g::EsBlanco(v.back())) v.pop_back();
    return v;
}

std::vector<std::string> Acceso() {
    std::vector<std::string> v;
    // Five consecutive text entries, the same for every title.
    for (int n = 711; n <= 715; ++n) v.push_back(Texto(n));
    return v;
}

int FamiliaEstadistica(int titulo) {
    const int f = Valido(titulo) ? Entero(titulo, registros::FpsCampo::familia) : 0;
    // An invalid title reads as 0 and so also gets kFamiliaSinCodigo.
    return f == 0 ? kFamiliaSinCodigo : f;
}

Informe InformeDelTitulo(int titulo, const std::vector<int>& regiones) {
    Informe inf;
    auto& L = inf.lineas;
    L.push_back(NombreTitulo(titulo) + " (" + Texto(txt::FpGradoSuperior) + ")");
    auto seccion = [&](int cabecera, const std::vector<std::string>& lineas) {
        // While L holds only the title line (size 1), no empty line precedes the section.
        if (L.size() > 1) L.push_back("");
        L.push_back("- " + Texto(cabecera));
        // The heading's index is its position in L, which is what negritas expects.
        inf.negritas.push_back(static_cast<int>(L.size()) - 1);
        L.insert(L.end(), lineas.begin(), lineas.end());
    };
    seccion(txt::RequisitosAccesoCorto, Requisitos(titulo));
    seccion(txt::QueSeEstudiaFp, Estudios(titulo));
    seccion(txt::AccesoDesdeFpSuperior, Acceso());
    L.push_back("");
    L.push_back(std::string(6, ' ') + std::string(24, '_'));
    L.push_back("");
    L.push_back("-" + lugares::Mayusculas(Texto(txt::DondeSeEstudia)));
    inf.negritas.push_back(static_cast<int>(L.size()) - 1);
    L.push_back("");
    // The places' own bold lines are appended to negritas after the heading's.
    lugares::AnadirLugaresDeTitulo(kNivel, titulo, regiones, L, inf.negritas);
    return inf;
}

}  // namespace superior
