/*
 * Builds the initial programmes screen's data from three tables: fpip, split into nine areas and
 * at most 255 programme lines; ipmodulos, ten lines per programme; and a private copy of place
 * list 2. Programas creates the catalogue on first use and the module registration's reset hook
 * frees it; CargarProgramas fills it once. From it, and from the shared FP catalogue's informa
 * section, come an area's pop-up rows, the three detail pages and the two printed reports. In each
 * report negritas holds indexes into lineas, each taken just before the bold line is pushed.
 */
#include "inipro_filas.h"

#include <algorithm>

#include "cargadores.h"
#include "familias_fp.h"
#include "globales.h"
#include "informe.h"
#include "textos.h"

namespace inipro {

namespace g = globales;

namespace {
std::unique_ptr<Catalogo> catalogo;

// When the registration's third hook runs it frees the catalogue, so the next Programas call
// builds an empty one with cargado false, to be loaded again.
const int registro = g::RegistrarModulo({nullptr, nullptr, [] { catalogo.reset(); }});

std::string Texto(int n) { return std::string(g::Texto(n)); }

// Programme numbers are 1-based up to the count read from fpip; 0, negatives or anything beyond
// give empty results in the callers.
bool Valido(const Catalogo& c, int p) { return p >= 1 && p <= c.programas.cuenta; }

std::vector<std::string> Bloque(const Catalogo& c, int p, int desde, int hasta) {
    std::vector<std::string> v;
    if (!Valido(c, p)) return v;
    for (int i = desde; i <= hasta; ++i)
        v.push_back(g::QuitarBlancosFinales(c.ipmodulos.linea(kLineasPorPrograma * (p - 1) + i)));
    return v;
}

// Report lines are 65 characters: longer texts go on as many lines as they need.
void Anadir(std::vector<std::string>& L, const std::vector<std::string>& lineas) {
    for (const auto& l : lineas)
        for (auto& trozo : g::LineasDeInforme(l)) L.push_back(std::move(trozo));
}
}  // namespace

// The reference stays good until the registration hook resets the pointer.
Catalogo& Programas() {
    if (!catalogo) catalogo = std::make_unique<Catalogo>();
    return *catalogo;
}

// Line i of the first nine gives area i: columns 1 to 4 its code, column 5 onward its name. The
// programmes are then cleared and refilled, fpip line p + 9 becoming programme p; a line whose
// second character is '-' is a heading and its programme number goes into cabeceras.
void LeerProgramas(const g::Tabla60& fpip, Catalogo& c) {
    for (int i = 1; i <= kAreas; ++i) {
        const std::string_view s = fpip.linea(i);
        c.areas[static_cast<std::size_t>(i)] = {g::ColumnasTexto(s, 1, 4), g::QuitarBlancosFinales(g::ColumnasTexto(s, 5, 0))};
    }
    c.programas.limpiar();
    c.cabeceras.clear();
    // Example: 270 lines give 261 programmes; 300 give 291, capped at 255 with a warning; fewer
    // than nine lines give none.
    const int n = std::clamp(fpip.cuenta - kAreas, 0, kMaxProgramas);
    if (fpip.cuenta - kAreas > kMaxProgramas) g::Avisar(g::MensajeDesborde("fpip", kMaxProgramas + kAreas));
    for (int p = 1; p <= n; ++p) {
        const std::string_view s = fpip.linea(p + kAreas);
        c.programas[static_cast<std::size_t>(p)] = s;
        if (s.size() >= 2 && s[1] == '-') c.cabeceras.push_back(p);
    }
    // The count is set only after the lines are stored, from the capped n.
    c.programas.cuenta = n;
}

// enTramo opens at the first '8' line and closes for good at the first 'D' after it (pasado keeps
// a later '8' from reopening it); the 'D' line itself is already outside. There and on 'H' lines
// the name takes columns 2 to 44 plus a blank, dropping column 45; elsewhere columns 2 to 45. An
// empty line gets the code ' '.
void LeerLugares2(const g::Tabla60& lineas, g::ListaLugares& d) {
    bool enTramo = false, pasado = false;
    d.cuenta = std::min<int>(lineas.cuenta, registros::kLugares);
    for (int k = 1; k <= d.cuenta; ++k) {
        const std::string_view s = lineas.linea(k);
        g::LugarFp& l = d.l[static_cast<std::size_t>(k)];
        // Each entry is reset first, so no field is left over from an earlier load.
        l = g::LugarFp{};
        l.codigo = s.empty() ? ' ' : s[0];
        if (l.codigo == '8' && !pasado) enTramo = true;
        if (l.codigo == 'D' && enTramo) enTramo = false, pasado = true;
        // The city's own "H" lines carry a zone letter there too.
        const bool letra = enTramo || l.codigo == 'H';
        l.nombre = letra ? g::ColumnasTexto(s, 2, 44) + " " : g::ColumnasTexto(s, 2, 45);
        l.telefono = g::ColumnasTexto(s, 46, 54);
    }
}

// cargado is set before any load, so a missing file is reported once and not retried. ok is and-ed
// per file, so one failure makes the result false while the other files still load. fpip and
// ipmodulos come from the language's path, lu2 from a single one; the fpip and lu2 tables are
// freed on return once read into the catalogue.
bool CargarProgramas() {
    Catalogo& c = Programas();
    if (c.cargado) return true;
    c.cargado = true;
    bool ok = true;
    auto fpip = std::make_unique<g::Tabla60>();
    ok &= g::CargarTabla(g::RutaIdioma("fpip"), *fpip, 60);
    LeerProgramas(*fpip, c);
    ok &= g::CargarTabla(g::RutaIdioma("ipmodulos"), c.ipmodulos, 60);
    auto lu2 = std::make_unique<g::Tabla60>();
    ok &= g::CargarTabla("lu2", *lu2, 60);
    LeerLugares2(*lu2, c.lu2);
    return ok;
}

// The first character of a programme line is its family. Example: code "AB  " lists every A line,
// then every B line; the third character, blank, adds nothing. Texts that begin with '-' are
// headings and stay as they are; programmes get "< ".
std::vector<Fila> FilasDeArea(const Catalogo& c, std::string_view codigo) {
    std::vector<Fila> v;
    for (std::size_t k = 0; k < 3 && k < codigo.size(); ++k) {
        const char ch = codigo[k];
        if (ch == ' ') continue;  // an area of fewer families
        for (int p = 1; p <= c.programas.cuenta; ++p) {
            const std::string_view s = c.programas.linea(p);
            if (s.empty() || s[0] != ch) continue;
            const std::string t = TextoPrograma(c, p);
            v.push_back({!t.empty() && t[0] == '-' ? t : "< " + t, p});
        }
    }
    return v;
}

bool EsAreaDeLugares(const Area& a) { return !a.codigo.empty() && a.codigo[0] == '0'; }

// An empty code falls back to family 0's icon; 10 is the magnifier's index.
int IconoDeArea(const Area& a) {
    constexpr int kLupa = 10;
    if (EsAreaDeLugares(a)) return kLupa;
    return familias::IconoDeFamiliaProfesional(a.codigo.empty() ? 0 : familias::FamiliaDeCodigo(a.codigo[0]));
}

// A linear search of the heading numbers stored by LeerProgramas.
bool EsCabecera(const Catalogo& c, int p) {
    return std::find(c.cabeceras.begin(), c.cabeceras.end(), p) != c.cabeceras.end();
}

std::string TextoPrograma(const Catalogo& c, int p) {
    if (!Valido(c, p)) return {};
    return g::QuitarBlancosFinales(g::ColumnasTexto(c.programas.linea(p), 2, 0));
}

std::vector<std::string> Modulos(const Catalogo& c, int p) { return Bloque(c, p, 1, 5); }
std::vector<std::string> Empleos(const Catalogo& c, int p) { return Bloque(c, p, 6, 10); }

// Every informa line whose first two characters equal the section, taken from column 3 in file
// order; no match gives an empty vector.
std::vector<std::string> Seccion(std::string_view seccion) {
    std::vector<std::string> v;
    const auto& t = g::CatFp().informa;
    for (int i = 1; i <= t.cuenta; ++i)
        if (t.linea(i).substr(0, 2) == seccion) v.push_back(g::QuitarBlancosFinales(g::ColumnasTexto(t.linea(i), 3, 0)));
    return v;
}

Detalle Requisitos() { return {Texto(txt::RequisitosAcceso), Seccion("38")}; }

// The introductory level line comes first, then section 39; ModulosYEmpleos below opens with the
// same heading and line.
Detalle QueSeEstudia() {
    Detalle d{Texto(txt::QueSeEstudiaFp), {Texto(txt::PcpiCualificacionInicial)}};
    const auto s = Seccion("39");
    d.lineas.insert(d.lineas.end(), s.begin(), s.end());
    return d;
}

Detalle ModulosYEmpleos(const Catalogo& c, int p) {
    Detalle d{Texto(txt::QueSeEstudiaFp), {Texto(txt::PcpiCualificacionInicial)}};
    const auto m = Modulos(c, p), e = Empleos(c, p);
    d.lineas.insert(d.lineas.end(), m.begin(), m.end());
    d.lineas.push_back(Texto(txt::PuestosDeTrabajo));
    d.lineas.insert(d.lineas.end(), e.begin(), e.end());
    return d;
}

Informe InformeDelPrograma(const Catalogo& c, int p, int region, const std::vector<lugares::Fila>& filas) {
    Informe inf;
    auto& L = inf.lineas;
    L.push_back(TextoPrograma(c, p) + " (" + Texto(txt::Pcpi) + ")");
    auto cabecera = [&](int slot, bool negrita) {
        if (negrita) inf.negritas.push_back(static_cast<int>(L.size()));
        L.push_back("** " + Texto(slot) + " **");
    };
    cabecera(txt::RequisitosAcceso, true);
    Anadir(L, Seccion("38"));
    L.push_back("");
    cabecera(txt::QueSeEstudiaFp, true);
    Anadir(L, Seccion("39"));
    L.push_back("");
    cabecera(txt::QueSeEstudiaFp, false);
    Anadir(L, Modulos(c, p));
    cabecera(txt::PuestosDeTrabajo, true);
    Anadir(L, Empleos(c, p));
    L.push_back("");
    // Taking the size before the push gives the index the bold line will have.
    inf.negritas.push_back(static_cast<int>(L.size()));
    L.push_back(Texto(txt::CentrosZonaElegida));
    inf.negritas.push_back(static_cast<int>(L.size()));
    L.push_back("***  " + lugares::RegionEnMayusculas(region) + "  ***");
    for (const auto& f : filas) {
        const std::string l = g::QuitarBlancosFinales(f.texto);
        if (!f.telefono.empty()) L.push_back(g::AjustarAncho(l, 44) + "  " + f.telefono);
        else if (g::EsBlanco(l)) L.push_back("");
        else Anadir(L, {l});
    }
    return inf;
}

Informe InformeDelLugar(const std::string& etiqueta, const std::vector<lugares::Fila>& filas) {
    Informe inf;
    inf.lineas.push_back(Texto(txt::OfertaDeEstudios) + ": " + g::Recortar(etiqueta) + " - " + Texto(txt::Pcpi));
    for (const auto& f : filas) {
        // A place stands out from the programmes under it.
        if (!f.texto.empty() && f.texto[0] == '-') inf.negritas.push_back(static_cast<int>(inf.lineas.size()));
        for (auto& l : lugares::LineasDeInforme(f)) inf.lineas.push_back(std::move(l));
    }
    return inf;
}

}  // namespace inipro
