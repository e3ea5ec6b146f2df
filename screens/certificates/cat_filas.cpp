/*
 * Turns the shared catalogue, this screen's TablasFp and the certificates into plain rows for the
 * catalogue of titles: the family list, a family's titles in five 1-based columns, one title's
 * requirement lines and the printable family list. Cargar must fill TablasFp first.
 * TitulosDeFamilia gives each Fila the table line (or degree or programme number) that
 * RequisitosDe later looks up for the same column. Families are coded by one character, turned
 * into a number by NumeroDeFamilia wherever a table stores numbers. No components are touched.
 */
#include "cat_filas.h"

#include <algorithm>

#include "cargadores.h"
#include "catalogo.h"
#include "globales.h"
#include "textos.h"

namespace titulos {

namespace g = globales;

namespace {
std::string T(int slot) { return std::string(g::Texto(slot)); }

// 1-based character. A position past the end gives ' ', so a short or empty line never matches a
// family code: for "3-x", Caracter(s,1) is '3' and Caracter(s,2) is '-'.
char Caracter(std::string_view s, std::size_t pos1) { return pos1 <= s.size() ? s[pos1 - 1] : ' '; }
// Lines starting with '-' are section headings and are never listed as titles.
bool EsCabecera(std::string_view s) { return !s.empty() && s[0] == '-'; }
}  // namespace

// Every table is loaded even after an earlier failure, because each call comes before && ok. The
// result is false if any one failed.
bool Cargar(TablasFp& t) {
    bool ok = g::CargarTabla(g::RutaIdioma("fp2"), t.fp2, 60);
    ok = g::CargarTabla(g::RutaIdioma("fpip"), t.fpip, 60) && ok;
    ok = g::CargarTabla(g::RutaIdioma("informa"), t.informa, 75) && ok;
    if (!registros::LeerFichero(registros::DatFpm::fichero, t.datfpm)) {
        g::AvisarFaltaFichero(registros::DatFpm::fichero);
        ok = false;
    }
    return ok;
}

// '7' → 7, 'A' → 10, 'Q' → 26, '0' or ' ' → 0.
int NumeroDeFamilia(char codigo) {
    if (codigo < '1') return 0;
    if (codigo <= '9') return codigo - '0';
    return codigo - 'A' + 10;
}

// Reads at most 26 lines of the familias table. The first character is the code and the rest,
// trimmed, is the name; empty lines are dropped.
std::vector<Familia> Familias() {
    std::vector<Familia> v;
    const auto& f = g::Cat().familias;
    for (int i = 1; i <= std::min(kFamilias, f.cuenta); ++i) {
        const std::string_view s = f.linea(i);
        if (s.empty()) continue;
        v.push_back({s[0], g::Recortar(s.substr(1))});
    }
    return v;
}

int IconoDeFamilia(char codigo) {
    // 1..9, then A..Q: sports, administration, agriculture, graphic arts,
    // crafts, trade, building, electricity, energy; mechanics, hospitality,
    // personal image, image and sound, food, extractive, computing,
    // installation, wood, maritime, chemistry, health, environment,
    // community, textiles, vehicles, glass.
    static constexpr int kIcono[kFamilias + 1] = {9,  1,  31, 39, 2,  42, 32, 4,  3,  36, 28, 33, 34, 0,
                                                  18, 9,  37, 19, 12, 38, 8,  35, 21, 16, 40, 14, 41};
    // A code outside 1..26 falls back to icon 9, the same value as kIcono[0].
    const int n = NumeroDeFamilia(codigo);
    return n >= 1 && n <= kFamilias ? kIcono[n] : 9;
}

// Columns 1..3 need a family number, so a code that gives 0 leaves them empty. Column 1 holds
// degrees whose familia field equals n, with registro the degree number. Columns 2 and 3 hold the
// fp and fp2 lines whose parallel record (same line index) has that family, with registro that
// line. Columns 4 and 5 match the code character itself.
Columnas TitulosDeFamilia(char codigo, const TablasFp& t, const certificados::Certificados& c) {
    Columnas col;
    const int n = NumeroDeFamilia(codigo);
    const auto& cat = g::Cat();
    if (n >= 1)
        for (int d = 1; d <= g::NumGrados(); ++d)
            if (g::CampoGrado(d, registros::GradoCampo::familia) == n) col[1].push_back({g::NombreGrado(d), d});
    for (int i = 1; i <= cat.fp.cuenta && n >= 1; ++i)
        if (!EsCabecera(cat.fp.linea(i)) &&
            cat.datfps.r.en(static_cast<std::size_t>(i), registros::FpsCampo::familia) == n)
            col[2].push_back({g::Recortar(cat.fp.linea(i)), i});
    for (int i = 1; i <= t.fp2.cuenta && n >= 1; ++i)
        if (!EsCabecera(t.fp2.linea(i)) &&
            t.datfpm.r.en(static_cast<std::size_t>(i), registros::FpmCampo::familia) == n)
            col[3].push_back({g::Recortar(t.fp2.linea(i)), i});
    if (codigo == kFamiliaArtes) {
        // Arts and crafts has no FP title of its own: the art and design
        // studies, the last entry of each list, stand for it.
        col[2].push_back({T(txt::OtrosTitulosFamilia), cat.fp.cuenta});
        col[3].push_back({T(txt::OtrosTitulosFamiliaCert), t.fp2.cuenta});
    }
    // The programmes after the areas, as the programmes screen numbers them.
    for (int i = kAreasProgramas + 1; i <= t.fpip.cuenta; ++i) {
        const std::string_view s = t.fpip.linea(i);
        if (Caracter(s, 1) == codigo && Caracter(s, 2) != '-')
            col[4].push_back({g::Recortar(s.substr(1)), i - kAreasProgramas});
    }
    for (int i = 1; i <= c.cuenta; ++i) {
        const std::string_view s = c.linea.linea(i);
        if (Caracter(s, 1) == codigo && Caracter(s, 2) != '-') col[5].push_back({g::Recortar(s.substr(1)), i});
    }
    return col;
}

// The key is two digits: topic 7 → "07", 17 → "17". Each matching line contributes the text after
// the key, trailing blanks removed.
std::vector<std::string> Tema(const g::Tabla75& informa, int tema) {
    std::vector<std::string> v;
    const std::string clave = (tema < 10 ? "0" : "") + std::to_string(tema);
    for (int i = 1; i <= informa.cuenta; ++i) {
        const std::string_view s = informa.linea(i);
        if (s.substr(0, 2) == clave) v.push_back(g::QuitarBlancosFinales(s.substr(2)));
    }
    return v;
}

std::vector<std::string> RequisitosDe(int columna, const Fila& f, char familia, const TablasFp& t,
                                      const certificados::Certificados& c) {
    std::vector<std::string> v;
    const auto& cat = g::Cat();
    switch (columna) {
    case 1: {
        const int rama = g::CampoGrado(f.registro, registros::GradoCampo::rama);
        // Branches 1..5 pick consecutive text slots: rama 3 uses RamaArtesHumanidades + 2. Any
        // other value leaves the last line empty.
        v = {T(txt::RequisitosAccesoCorto), "", T(txt::AccesoGrado), "", T(txt::RamaConocimiento), rama >= 1 && rama <= 5 ? T(txt::RamaArtesHumanidades + rama - 1) : std::string()};
        break;
    }
    case 2: {
        v.push_back(T(txt::RequisitosAccesoCorto));
        // Each requirement field is a 1-based line of reqfp. 0 or a number past its end adds
        // nothing.
        for (int k = 0; k < registros::FpsCampo::requisitos; ++k) {
            const int r = cat.datfps.r.en(static_cast<std::size_t>(f.registro),
                                          static_cast<std::size_t>(registros::FpsCampo::requisito1 + k));
            if (r >= 1 && r <= cat.reqfp.cuenta) v.push_back(g::Recortar(cat.reqfp.linea(r)));
        }
        if (familia == kFamiliaArtes) {
            v.push_back("");
            v.push_back(T(txt::InformacionTitulo));
            // The arts family adds four lines of asignafp for the title, only when the record is
            // within kTitulosFp.
            if (f.registro >= 1 && f.registro <= g::kTitulosFp)
                for (int k = 1; k <= 4; ++k)
                    v.push_back(g::Recortar(cat.asignafp[static_cast<std::size_t>(f.registro)][static_cast<std::size_t>(k)].vista()));
        }
        break;
    }
    case 3:
        // Every GM title has the same access: the requirements page of informa.
        v.push_back(T(txt::InformacionTitulo));
        for (auto& s : Tema(t.informa, 17)) v.push_back(s);
        break;
    case 4:
        v.push_back(T(txt::PcpiCualificacionInicial));
        for (auto& s : Tema(t.informa, 38)) v.push_back(s);
        break;
    case 5: {
        v.push_back(T(txt::RequisitosAcceso));
        // Certificate rows carry their certificate line, which both Requisitos and DetalleDe take.
        for (auto& s : certificados::Requisitos(c, f.registro)) v.push_back(s);
        const certificados::Detalle d = certificados::DetalleDe(c, f.registro);
        v.push_back(T(txt::HorasFormacion) + ": " + d.horas);
        v.push_back(d.descripcion);
        break;
    }
    // A column outside 1..5 gives no lines.
    default: break;
    }
    return v;
}

Informe InformeDeFamilia(const std::string& nombre, const std::array<std::string, kColumnas + 1>& cabeceras,
                         const Columnas& columnas) {
    Informe inf;
    inf.lineas.push_back(T(txt::CatalogoTitulos) + ": " + nombre);
    for (int k = 1; k <= kColumnas; ++k) {
        const auto& col = columnas[static_cast<std::size_t>(k)];
        // An empty column prints neither heading nor titles.
        if (col.empty()) continue;
        certificados::Anadir(inf, cabeceras[static_cast<std::size_t>(k)], true);
        for (const Fila& f : col) certificados::Anadir(inf, " -" + f.texto);
    }
    return inf;
}

}  // namespace titulos
