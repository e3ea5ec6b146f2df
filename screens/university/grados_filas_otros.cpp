/*
 * Builds the rows, lines and reports of the degree screen's other views from the catalogue globals
 * and the language files. Every double-degree view walks the catalogue's pair groups through
 * ParesDe, which calls back once per pair holding the degree, with the university index and the
 * other degree; InformeDeDobles is built from DoblesDeGrado. An artistic area is read by
 * LeerAreaArtistica into three sections, CentrosDeArtes parses the places by fixed columns, and
 * the region, specialty and report listings build on that. FraseDePaso and PanelDePaso map
 * animation steps to text slots and panels.
 */
#include "grados_filas_otros.h"

#include <algorithm>
#include <cstddef>

#include "cargadores.h"
#include "catalogo.h"
#include "globales.h"
#include "textos.h"

namespace g = globales;
namespace campo = registros::GradoCampo;

namespace grados {

namespace {

constexpr std::size_t kAnchoLinea = 60;    // the artistic areas' lines
constexpr std::size_t kAnchoMaster = 120;  // the masters page keeps its lines whole
constexpr std::size_t kAnchoOtro = 45;  // the other degree's column of the pairs grid
// The most subject entries AsignaturasDeOtros reads from one block, indexed 1..50.
constexpr int kAsignaturas = 50;

// Copies a text slot into a std::string so slots can be joined with +.
std::string T(int slot) { return std::string(g::Texto(slot)); }

// Each pair of each university, with the university's index, for a degree.
template <typename F>
void ParesDe(int grado, F&& f) {
    // Universities are visited 1..numDobles in order, and pairs 1..min(cuenta, kParesDobles), so a
    // larger count never reads past the fixed pair array. Callers rely on this order to print a
    // university's heading once, when u changes.
    const auto& cat = g::Cat();
    if (grado <= 0) return;  // 0 stands for a code that matched no degree
    for (int u = 1; u <= cat.numDobles; ++u) {
        const auto& grupo = cat.dobles[static_cast<std::size_t>(u)];
        for (int p = 1; p <= std::min(grupo.cuenta, g::kParesDobles); ++p) {
            const auto& par = grupo.par[static_cast<std::size_t>(p)];
            if (par.grado1 == grado) f(u, par, par.grado2);
            else if (par.grado2 == grado) f(u, par, par.grado1);
        }
    }
}

std::string NombreDoble(int u) { return g::Recortar(g::Cat().doblesNombre.linea(u)); }

std::vector<std::string> LineasConvertidas(const std::string& ruta, std::size_t ancho) {
    std::vector<std::string> v;
    if (auto lineas = g::LeerLineasFichero(ruta))
        for (const auto& l : *lineas) v.push_back(std::string(g::CortarLetras(g::QuitarBlancosFinales(g::ConvertirPantalla(l)), ancho)));
    return v;
}

}  // namespace

std::vector<FilaLista> GradosConDobles() {
    const int n = g::NumGrados();
    // Sized n + 1 so degree numbers index directly. Pair members outside 1..n are skipped.
    std::vector<bool> marcado(static_cast<std::size_t>(n) + 1, false);
    const auto& cat = g::Cat();
    for (int u = 1; u <= cat.numDobles; ++u) {
        const auto& grupo = cat.dobles[static_cast<std::size_t>(u)];
        for (int p = 1; p <= std::min(grupo.cuenta, g::kParesDobles); ++p)
            for (int d : {grupo.par[static_cast<std::size_t>(p)].grado1, grupo.par[static_cast<std::size_t>(p)].grado2})
                if (d >= 1 && d <= n) marcado[static_cast<std::size_t>(d)] = true;
    }
    std::vector<FilaLista> filas;
    for (int rama = 1; rama <= 5; ++rama) {
        // Branches 1..5 take their names from slots 515..519. A branch's heading is pushed even
        // when none of its degrees has a pair.
        filas.push_back({"- " + T(514 + rama), 0});
        for (int d = 1; d <= n; ++d)
            if (marcado[static_cast<std::size_t>(d)] && g::CampoGrado(d, campo::rama) == rama)
                filas.push_back({g::NombreGrado(d), d});
    }
    return filas;
}

std::vector<FilaLista> DoblesDeGrado(int grado) {
    std::vector<FilaLista> v;
    const std::string propio = g::Recortar(g::CortarLetras(g::NombreGrado(grado), 20));
    // University indexes start at 1, so the first pair always gets a heading.
    int ultima = 0;
    ParesDe(grado, [&](int u, const g::ParDoble&, int otro) {
        if (u != ultima) v.push_back({"        " + NombreDoble(u), 0});
        ultima = u;
        v.push_back({" " + propio + ". + " + g::NombreGrado(otro), otro});
    });
    return v;
}

Informe InformeDeDobles(int grado) {
    Informe inf;
    inf.titulo = T(txt::DoblesGrados) + ": " + g::NombreGrado(grado);
    for (const auto& f : DoblesDeGrado(grado)) {
        // Headings lose their eight leading blanks; the index just pushed, 1-based, marks them
        // bold.
        inf.lineas.push_back(f.grado == 0 ? g::Recortar(f.texto) : f.texto);
        if (f.grado == 0) inf.negritas.push_back(static_cast<int>(inf.lineas.size()));
    }
    return inf;
}

DoblesEnRejilla DoblesDelGrado(int grado, int region) {
    DoblesEnRejilla r;
    const auto& cat = g::Cat();
    int ultima = 0;
    std::vector<Fila> pares;
    ParesDe(grado, [&](int u, const g::ParDoble& par, int otro) {
        const int reg = cat.dobles[static_cast<std::size_t>(u)].codigo;
        // Regions and `hay` are recorded before the region filter, so they cover every region even
        // when only one is listed. A code outside 1..kRegiones still sets `hay`.
        if (reg >= 1 && reg <= kRegiones) r.regiones[static_cast<std::size_t>(reg)] = true;
        r.hay = true;
        if (region != 0 && reg != region) return;
        if (u != ultima) pares.push_back({"- " + NombreDoble(u), "", 0});
        ultima = u;
        // The other degree's name is cut and padded to 45 characters, so the marks column lines
        // up.
        pares.push_back({g::AjustarAncho(g::CortarLetras(g::NombreGrado(otro), kAnchoOtro), kAnchoOtro),
                         std::string(par.nota.vista()), otro});
    });
    // With no pair anywhere, four fixed rows say so. With pairs only outside the chosen region,
    // just the two heading rows are returned.
    if (!r.hay) {
        r.filas = {{"- " + g::NombreGrado(grado), "", 0}, {"", "", 0}, {"     " + T(txt::DoblesGrados) + ": " + T(txt::Ninguno), "", 0}, {"", "", 0}};
        return r;
    }
    r.filas = {{"- " + g::NombreGrado(grado), "", 0}, {"     " + T(txt::CentrosDeEstudio) + " " + T(txt::YNotaDobleGrado), "", 0}};
    r.filas.insert(r.filas.end(), pares.begin(), pares.end());
    return r;
}

std::vector<std::string> PaginaDeMasteres() {
    auto pagina = LineasConvertidas(g::RutaIdioma("master.txt"), kAnchoMaster);
    AvisarSiEnCastellano(pagina, "master.txt");
    return pagina;
}

AccionOtros AccionDeOtros(int k, const std::string& entrada) {
    if (k == 2) return AccionOtros::PdfDeportes;
    // Entry 2 is checked first, whatever its text. Entries starting with three blanks do nothing;
    // "- 1" to "- 3" pick a link; any other entry opens its subjects.
    if (entrada.rfind("   ", 0) == 0) return AccionOtros::Nada;
    if (entrada.rfind("- 1", 0) == 0) return AccionOtros::Enlace1;
    if (entrada.rfind("- 2", 0) == 0) return AccionOtros::Enlace2;
    if (entrada.rfind("- 3", 0) == 0) return AccionOtros::Enlace3;
    return AccionOtros::Asignaturas;
}

std::vector<std::string> OtrosEstudios() {
    std::vector<std::string> v;
    const auto& t = g::Cat().otros;
    for (int i = 1; i <= t.cuenta; ++i) v.push_back(std::string(t.linea(i)));
    return v;
}

std::vector<std::string> AsignaturasDeOtros(int k) {
    std::vector<std::string> v;
    // Entry k, counted from 0, reads block k + 1; a block outside 1..kOtrosEstudios gives no
    // subjects.
    const int bloque = k + 1;
    if (bloque < 1 || bloque > g::kOtrosEstudios) return v;
    const auto& b = g::Cat().asignaot[static_cast<std::size_t>(bloque)];
    for (int i = 1; i <= kAsignaturas; ++i) {
        std::string s = g::QuitarBlancosFinales(b[static_cast<std::size_t>(i)].vista());
        // Reading stops at the first blank entry, so entries after a gap are never read.
        if (g::EsBlanco(s)) break;
        v.push_back(std::move(s));
    }
    return v;
}

const char* FicheroDeArte(Arte a) {
    static constexpr const char* kFicheros[] = {"artesplas", "musica", "danza", "dramatico"};
    // Indexed by the enum's order: Plastica, Musica, Danza, Drama.
    return kFicheros[static_cast<int>(a)];
}

AreaArtistica LeerAreaArtistica(Arte arte) {
    AreaArtistica a;
    // Lines before any marker are titles; "f1" switches to specialties and "f2" to places. Marker
    // lines are dropped, and a later marker switches again.
    std::vector<std::string>* seccion = &a.titulos;
    for (auto& l : LineasConvertidas(g::RutaIdioma(FicheroDeArte(arte)), kAnchoLinea)) {
        const std::string marca = g::Recortar(l);
        if (marca == "f1") seccion = &a.especialidades;
        else if (marca == "f2") seccion = &a.lugares;
        else seccion->push_back(std::move(l));
    }
    // The specialties stay as they are: their list is clicked by position.
    AvisarSiEnCastellano(a.titulos, FicheroDeArte(arte));
    // Plastic-arts places are parsed by columns in CentrosDeArtes, so no notice line is added to
    // them.
    if (arte != Arte::Plastica) AvisarSiEnCastellano(a.lugares, FicheroDeArte(arte));
    return a;
}

std::vector<CentroArtes> CentrosDeArtes(const AreaArtistica& a) {
    std::vector<CentroArtes> v;
    for (const auto& l : a.lugares) {
        const std::string latin = g::ConvertirLatin1(l);  // fixed columns count bytes of the stored line
        CentroArtes c;
        // Lines whose columns 1-2 hold no number, such as headings, are skipped.
        if (!g::NumeroEnColumnas(latin, 1, 2, c.region)) continue;
        auto columnas = [&](std::size_t desde, std::size_t hasta) {
            // Columns are 1-based and inclusive: name 3..24 becomes substr(2, 22). A line shorter
            // than `desde` gives an empty field, and substr clamps a short end.
            return desde > latin.size() ? std::string() : g::Recortar(g::ConvertirPantalla(latin.substr(desde - 1, hasta - desde + 1)));
        };
        c.nombre = columnas(3, 24);
        c.telefono = columnas(25, 33);
        for (int i = 0; i < 5; ++i) {
            int e = 0;
            // Specialty i sits in columns 35+2i and 36+2i: 35-36, 37-38 up to 43-44. Zero or
            // unreadable values are left out.
            const int desde = 35 + 2 * i;
            if (g::NumeroEnColumnas(latin, desde, desde + 1, e) && e >= 1) c.especialidades.push_back(e);
        }
        v.push_back(std::move(c));
    }
    return v;
}

namespace {
std::string Especialidad(const AreaArtistica& a, int e) {
    // `e` is 1-based; out of range gives an empty name. The line's first two characters are
    // dropped.
    if (e < 1 || e > static_cast<int>(a.especialidades.size())) return {};
    const std::string& l = a.especialidades[static_cast<std::size_t>(e - 1)];
    return g::Recortar(l.size() > 2 ? l.substr(2) : std::string());
}
void Centro(std::vector<std::string>& v, const AreaArtistica& a, const CentroArtes& c) {
    // The data may leave the telephone out.
    v.push_back("<" + c.nombre + (c.telefono.empty() ? "" : "  -  Tel. " + c.telefono));
    for (int e : c.especialidades) v.push_back("     " + Especialidad(a, e));
    v.push_back("");
}
}  // namespace

std::vector<std::string> CentrosDeRegion(const AreaArtistica& a, int region) {
    std::vector<std::string> v;
    for (const auto& c : CentrosDeArtes(a)) {
        if (c.region != region) continue;
        // The region's heading appears only with its first centre, so a region without centres
        // gives an empty vector.
        if (v.empty()) v.push_back("-" + g::NombreRegion(region));
        Centro(v, a, c);
    }
    return v;
}

std::vector<std::string> CentrosDeEspecialidad(const AreaArtistica& a, int especialidad) {
    std::vector<std::string> v;
    auto centros = CentrosDeArtes(a);
    // Regions are listed 1..kRegiones in order; centres with any other code never appear.
    for (int r = 1; r <= kRegiones; ++r) {
        bool cabecera = false;
        for (const auto& c : centros) {
            if (c.region != r) continue;
            if (std::find(c.especialidades.begin(), c.especialidades.end(), especialidad) == c.especialidades.end()) continue;
            if (!cabecera) v.push_back("-" + g::NombreRegion(r));
            cabecera = true;
            Centro(v, a, c);
        }
    }
    return v;
}

Informe InformeDeArea(const AreaArtistica& a, Arte arte, const std::string& titulo) {
    Informe inf;
    inf.titulo = titulo;
    auto anadir = [&](const std::string& l) {
        const bool cabecera = !l.empty() && l[0] == '-';
        // A leading '-' or '<' is stripped; only '-' lines are bold, with the 1-based index just
        // pushed.
        inf.lineas.push_back(!l.empty() && (l[0] == '-' || l[0] == '<') ? l.substr(1) : l);
        if (cabecera) inf.negritas.push_back(static_cast<int>(inf.lineas.size()));
    };
    for (const auto& l : a.titulos) anadir(l);
    // Plastic-arts specialties lose their first two characters, as in Especialidad.
    for (const auto& l : a.especialidades) anadir(arte == Arte::Plastica && l.size() > 2 ? l.substr(2) : l);
    if (arte != Arte::Plastica) {
        // On paper the notice of the titles' page is enough.
        const bool aviso = !a.titulos.empty() && !a.lugares.empty() && a.lugares.front() == a.titulos.front();
        for (std::size_t i = aviso ? 1 : 0; i < a.lugares.size(); ++i) anadir(a.lugares[i]);
        return inf;
    }
    // For plastic arts the places are replaced by every region's centres.
    for (int r = 1; r <= kRegiones; ++r)
        for (const auto& l : CentrosDeRegion(a, r)) anadir(l);
    return inf;
}

std::vector<std::string> FraseDePaso(int paso) {
    // Steps 2 and 3 need two lines; slots 539 to 549 in order.
    static constexpr int kPrimera[] = {0, 539, 540, 542, 544, 545, 546, 547, 548, 549, 550};
    if (paso < 1 || paso > kPasosEstructura) return {};
    std::vector<std::string> v;
    for (int s = kPrimera[paso]; s < kPrimera[paso + 1]; ++s) v.push_back(T(s));
    return v;
}

// Steps 4..9 uncover panels 1..6, e.g. step 4 gives panel 1; steps 1..3 give 0.
int PanelDePaso(int paso) { return paso >= 4 && paso <= kPasosEstructura ? paso - 3 : 0; }

}  // namespace grados
