/*
 * Builds the rows, lists and report lines of the FP places view from the global catalogues. The
 * region table gives each region's first province, and each province's key gives a place table
 * (its first character) and a place code (its second). An Ambito selects places by that code or by
 * a comarca or zone key. Those places then become town lists, grid rows or report lines. Apart
 * from Rejilla::FilaDe, the functions keep no state and read only the catalogues in globales and
 * inipro.
 */
#include "lugares_fp_filas.h"

#include <algorithm>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "globales.h"
#include "informe.h"
#include "inipro_filas.h"
#include "textos.h"

namespace lugares {

namespace g = globales;

namespace {
// Indexed by province number minus one. The first character names the place table (read by Tabla),
// and the second is the code that marks the province's places in it.
constexpr const char* kClave[kProvincias] = {
    "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J", "1K", "11", "2E",
    "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13", "17", "1A", "1D", "1E", "1F", "1G",
    "1H", "45", "4A", "46", "47", "48", "49", "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H",
    "29", "2A", "2B", "2C", "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32"};

// Programas level reads table 2 from the programmes catalogue. Tables 1 to 4 otherwise come from
// the FP catalogue, and any other number yields null, which each caller here checks.
const g::ListaLugares* Lista(int tabla, Nivel n) {
    if (n == Nivel::Programas && tabla == 2) return &inipro::Programas().lu2;
    return tabla >= 1 && tabla <= 4 ? &g::CatFp().lu[static_cast<std::size_t>(tabla)] : nullptr;
}

// A two-character key gives its first digit as the table, so "3A" gives 3. Any other length gives
// 0, which Lista turns into null.
int Tabla(const std::string& clave) { return clave.size() == 2 ? clave[0] - '0' : 0; }

}  // namespace

// Out-of-range numbers give an empty key, which AmbitoDeProvincia turns into an empty Ambito.
std::string ClaveProvincia(int n) { return n >= 1 && n <= kProvincias ? kClave[n - 1] : std::string(); }

// Keys whose town names take 35 columns instead of 17 in Pueblos. At Programas level "2H" keeps
// the short width.
bool NombresLargos(const std::string& clave, Nivel n) {
    static const char* const largos[] = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};
    if (n == Nivel::Programas && clave == "2H") return false;
    return std::any_of(std::begin(largos), std::end(largos), [&](const char* k) { return clave == k; });
}

// Columns 1 to 2 of the region's line hold the number of its first province. The result is 0 when
// the region is out of range or the number can't be read.
int PrimeraProvincia(int region) {
    if (region < 1 || region > kRegiones) return 0;
    int n = 0;
    return g::NumeroEnColumnas(g::Cat().comunida.linea(region), 1, 2, n) ? n : 0;
}

// Provinces are numbered consecutively by region, so the count is the gap to the next region's
// first province. For example, first provinces 5 and 8 give 3. The gap is clamped to at least 1
// and at most the provinces left, and the last region counts 1.
int NumProvincias(int region) {
    const int p = PrimeraProvincia(region);
    if (p < 1) return 0;
    if (region == kRegiones) return 1;
    return std::clamp(PrimeraProvincia(region + 1) - p, 1, kProvincias - p + 1);
}

std::string NombreProvincia(int provincia) {
    return g::Recortar(g::ColumnasTexto(g::Cat().comunida.linea(19 + provincia), 3, 0));
}

// At Programas level, province 35 is read as province 34.
int ProvinciaLeida(Nivel n, int provincia) { return n == Nivel::Programas && provincia == 35 ? 34 : provincia; }

// Scans every province line from 20 and keeps, cut to 35 letters, the names whose region number
// matches. A region with no provinces gets its own name as the only entry.
std::vector<std::string> ProvinciasDeRegion(int region) {
    std::vector<std::string> v;
    const auto& c = g::Cat().comunida;
    for (int i = 20; i <= c.cuenta; ++i) {
        int r = 0;
        if (g::NumeroEnColumnas(c.linea(i), 1, 2, r) && r == region)
            {
            const std::string nombre = g::Recortar(g::ColumnasTexto(c.linea(i), 3, 0));
            v.emplace_back(g::CortarLetras(nombre, 35));
        }
    }
    if (v.empty()) v.push_back(g::NombreRegion(region));
    return v;
}

std::string NombreTitulo(Nivel n, int titulo) {
    if (n == Nivel::Programas) return inipro::TextoPrograma(inipro::Programas(), titulo);
    const auto& t = n == Nivel::Medio ? g::CatFp().fp2 : g::Cat().fp;
    if (titulo < 1 || titulo > t.cuenta) return {};
    return g::Recortar(t.linea(titulo));
}

// Builds the place's whole title list on each call and searches it.
bool EnsenaTitulo(Nivel n, int tabla, int lugar, int titulo) {
    const auto v = TitulosDeLugar(n, tabla, lugar);
    return std::find(v.begin(), v.end(), titulo) != v.end();
}

// A region is marked once any place in one of its provinces teaches the title. The province loop
// stops at that first hit, and p >= 1 skips regions whose first province is 0.
std::array<bool, kRegiones + 1> RegionesConTitulo(Nivel n, int titulo) {
    std::array<bool, kRegiones + 1> r{};
    for (int i = 1; i <= kRegiones; ++i) {
        const int p0 = PrimeraProvincia(i);
        for (int p = p0; p >= 1 && p < p0 + NumProvincias(i) && !r[static_cast<std::size_t>(i)]; ++p) {
            const std::string k = ClaveProvincia(p);
            const auto* lista = Lista(Tabla(k), n);
            if (!lista) continue;
            for (int l = 1; l <= lista->cuenta; ++l)
                if (lista->l[static_cast<std::size_t>(l)].codigo == k[1] && EnsenaTitulo(n, Tabla(k), l, titulo)) {
                    r[static_cast<std::size_t>(i)] = true;
                    break;
                }
        }
    }
    return r;
}

// With two or more provinces, each gets a "- name" heading. Each place teaching the title adds a
// row with its phone, and a 60-blank row closes any province that had a match.
std::vector<Fila> LugaresDeTituloEnRegion(Nivel n, int titulo, int region) {
    std::vector<Fila> v;
    const int p0 = PrimeraProvincia(region), np = NumProvincias(region);
    if (p0 < 1) return v;
    // All of a region's provinces live in its first province's list.
    const int tabla = Tabla(ClaveProvincia(p0));
    const auto* lista = Lista(tabla, n);
    if (!lista) return v;
    for (int p = p0; p < p0 + np; ++p) {
        const char codigo = ClaveProvincia(p)[1];
        // Size before the heading, so a province without matches is undone by resizing back to it.
        const std::size_t antes = v.size();
        if (np >= 2) v.push_back({"- " + NombreProvincia(p) + "       ", "", 0});
        bool alguno = false;
        for (int l = 1; l <= lista->cuenta; ++l) {
            const auto& lu = lista->l[static_cast<std::size_t>(l)];
            if (lu.codigo != codigo || !EnsenaTitulo(n, tabla, l, titulo)) continue;
            v.push_back({g::QuitarBlancosFinales(lu.nombre.vista()), g::Recortar(lu.telefono.vista()), 0, true});
            alguno = true;
        }
        if (alguno) v.push_back({std::string(60, ' '), "", 0});
        else v.resize(antes);  // a heading with nothing under it
    }
    return v;
}

// Province scope: empty clave, so LugaresDe matches places by code.
Ambito AmbitoDeProvincia(int provincia) {
    const std::string k = ClaveProvincia(provincia);
    if (k.empty()) return {};
    return {Tabla(k), k[1], ""};
}

// Comarca scope: table 4 matched by comarca key. The ' ' code is ignored because clave is not
// empty.
Ambito AmbitoDeComarca(int comarca) {
    const auto& c = g::CatFp();
    if (comarca < 1 || comarca > c.numComarcas) return {};
    return {4, ' ', c.claveComarca[static_cast<std::size_t>(comarca)].str()};
}

// Madrid zone scope: table 2 matched by zone key.
Ambito AmbitoDeZona(int zona) {
    if (zona < 1 || zona > g::kZonasMadrid) return {};
    return {2, ' ', g::CatFp().claveZona[static_cast<std::size_t>(zona)].str()};
}

std::vector<int> LugaresDe(Nivel n, const Ambito& a, bool todo) {
    std::vector<int> v;
    const auto* lista = Lista(a.tabla, n);
    if (!lista) return v;
    for (int l = 1; l <= lista->cuenta; ++l) {
        const auto& lu = lista->l[static_cast<std::size_t>(l)];
        const bool dentro = a.clave.empty() ? lu.codigo == a.codigo : lu.clave.vista() == a.clave;
        if (dentro && (todo || !TitulosDeLugar(n, a.tabla, l).empty())) v.push_back(l);
    }
    return v;
}

// Town names are cut to 35 or 17 columns. A name equal to the previous one is skipped, so only
// adjacent duplicates merge, keeping the first place number.
std::vector<Pueblo> Pueblos(const Ambito& a, const std::vector<int>& lugares, bool largos, Nivel n) {
    std::vector<Pueblo> v;
    const auto* lista = Lista(a.tabla, n);
    if (!lista) return v;
    for (int l : lugares) {
        const std::string nombre =
            g::QuitarBlancosFinales(g::ColumnasTexto(lista->l[static_cast<std::size_t>(l)].nombre.vista(), 1, largos ? 35 : 17));
        if (!v.empty() && v.back().nombre == nombre) continue;
        v.push_back({nombre, l});
    }
    return v;
}

// Linear search of the pairs FilasDeLugares recorded, giving 0 when the place isn't there.
int Rejilla::FilaDe(int lugar) const {
    for (const auto& [l, f] : filaDeLugar)
        if (l == lugar) return f;
    return 0;
}

Rejilla FilasDeLugares(Nivel n, const Ambito& a, const std::vector<int>& lugares, bool todo,
                       const std::string& textoPcpi) {
    Rejilla r;
    const auto* lista = Lista(a.tabla, n);
    if (!lista) return r;
    const auto& fp = g::Cat().fp;
    const auto& fp2 = g::CatFp().fp2;
    const auto& fpip = g::CatFp().fpip;
    for (int l : lugares) {
        const auto& lu = lista->l[static_cast<std::size_t>(l)];
        std::vector<Fila> titulos;
        if (!todo) {
            // Programmes are not opened from the grid.
            for (int t : TitulosDeLugar(n, a.tabla, l))
                titulos.push_back({NombreTitulo(n, t), "", n == Nivel::Programas ? 0 : t});
        } else {
            // All-FP mode: GS titles and then GM titles, each level followed by a " -----" row
            // when it has any.
            auto nivel = [&](Nivel nv, const g::Tabla60& tabla, const std::string& prefijo) {
                const auto ts = TitulosDeLugar(nv, a.tabla, l);
                for (int t : ts) titulos.push_back({prefijo + g::Recortar(tabla.linea(t)), "", 0});
                if (!ts.empty()) titulos.push_back({" -----", "", 0});
            };
            nivel(Nivel::Superior, fp, "GS ");
            nivel(Nivel::Medio, fp2, "GM ");
            // Row l of the table's matrix holds the programme count in column 1, clamped to
            // kTitulosLugar. Columns from 2 hold the programme numbers, whose text is at fpip line
            // p + 9 from column 2.
            const auto& m = g::CatFp().datlugip.r[static_cast<std::size_t>(a.tabla - 1)];
            const int cuenta = std::clamp(m.en(static_cast<std::size_t>(l), 1), 0, registros::kTitulosLugar);
            for (int j = 0; j < cuenta; ++j) {
                const int p = m.en(static_cast<std::size_t>(l), static_cast<std::size_t>(j + 2));
                titulos.push_back({textoPcpi + " " + g::Recortar(g::ColumnasTexto(fpip.linea(p + 9), 2, 0)), "", 0});
            }
        }
        // A place without titles adds no rows and no filaDeLugar entry.
        if (titulos.empty()) continue;
        r.filaDeLugar.emplace_back(l, static_cast<int>(r.filas.size()));
        r.filas.push_back({"-" + g::QuitarBlancosFinales(lu.nombre.vista()), g::Recortar(lu.telefono.vista()), 0, true});
        r.filas.insert(r.filas.end(), titulos.begin(), titulos.end());
        r.filas.push_back({"", "", 0});
    }
    return r;
}

// "A - B" splits into {"A", "B"} only when no double blank precedes the separator. Otherwise the
// first 17 columns are the town and the rest is the centre.
PartesLugar PartesDeLugar(std::string_view nombre) {
    constexpr int kAnchoPueblo = 17;
    // "district - centre": the separator comes before any padding of a town.
    if (const auto guion = nombre.find(" - "); guion != std::string_view::npos &&
                                               nombre.substr(0, guion).find("  ") == std::string_view::npos)
        return {g::Recortar(std::string(nombre.substr(0, guion))), g::Recortar(std::string(nombre.substr(guion + 3)))};
    return {g::Recortar(g::ColumnasTexto(nombre, 1, kAnchoPueblo)), g::Recortar(g::ColumnasTexto(nombre, kAnchoPueblo + 1, 0))};
}

// Uppercases in Latin-1 by subtracting 32 from a-z and from 0xE0 to 0xFE, except 0xF7, the
// division sign. The result is converted back to the screen encoding.
std::string Mayusculas(std::string_view utf8) {
    std::string l = g::ConvertirLatin1(utf8);
    for (char& ch : l) {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 'a' && u <= 'z') ch = static_cast<char>(u - 32);
        else if (u >= 0xE0 && u <= 0xFE && u != 0xF7) ch = static_cast<char>(u - 32);
    }
    return g::ConvertirPantalla(l);
}

// The region name is columns 3 to 32 of its line.
std::string RegionEnMayusculas(int region) {
    return Mayusculas(g::Recortar(g::ColumnasTexto(g::Cat().comunida.linea(region), 3, 32)));
}

// Text padded to 44 columns, then the phone.
std::string LineaDeLugar(const Fila& f) { return g::AjustarAncho(f.texto, 44) + f.telefono; }

// A blank row gives one empty line, and headings and place rows give one fixed-width line. Title
// rows are wrapped by g::LineasDeInforme.
std::vector<std::string> LineasDeInforme(const Fila& f) {
    if (g::EsBlanco(f.texto)) return {std::string()};
    if (f.texto[0] == '-' || !f.telefono.empty()) return {LineaDeLugar(f)};
    return g::LineasDeInforme(f.texto);
}

// An empty region list means every region. Each region with rows adds a "*** NAME ***" heading
// (its index is added to negritas), a blank line and its rows. The note without a site (region 0)
// always ends the report.
void AnadirLugaresDeTitulo(Nivel n, int titulo, const std::vector<int>& regiones, std::vector<std::string>& lineas,
                           std::vector<int>& negritas) {
    std::vector<int> todas;
    for (int r = 1; r <= kRegiones; ++r) todas.push_back(r);
    for (int r : regiones.empty() ? todas : regiones) {
        const auto filas = LugaresDeTituloEnRegion(n, titulo, r);
        if (filas.empty()) continue;
        lineas.push_back("***  " + RegionEnMayusculas(r) + "  ***");
        negritas.push_back(static_cast<int>(lineas.size()) - 1);
        lineas.push_back("");
        for (const auto& f : filas)
            for (const auto& l : LineasDeInforme(f)) lineas.push_back(l);
    }
    for (const auto& l : LineasDeInforme({NotaDeEjemplo(0), "", 0})) lineas.push_back(l);
}

// Region 0 or any out-of-range region gives the plain note. A region with a non-blank site gets
// the note followed by that site.
std::string NotaDeEjemplo(int region) {
    std::string web;
    if (region >= 1 && region <= kRegiones) web = g::Recortar(g::Cat().webRegion[static_cast<std::size_t>(region)].vista());
    std::string nota(g::Texto(txt::CentrosDeEjemplo));
    if (!web.empty()) nota += " " + std::string(g::Texto(txt::OfertaRealEn)) + " " + web;
    return nota;
}

}  // namespace lugares
