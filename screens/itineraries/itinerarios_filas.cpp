// The chart's rows: the screen's tables, the node table and what each node
// lists or prints, and the help topics.
#include "itinerarios_filas.h"

#include <memory>

#include "cargadores.h"
#include "catalogo.h"
#include "globales.h"
#include "textos.h"

namespace g = globales;

namespace itinerarios {

namespace {
// Slot 0 (or below) gives an empty string rather than a lookup, so a hint or help entry with no
// slot comes out blank.
std::string T(int slot) { return slot > 0 ? std::string(g::Texto(slot)) : std::string(); }
// The tables are padded to their width, so every line taken from them is stripped of its trailing
// blanks before it is shown.
std::string Trim(std::string_view s) { return g::QuitarBlancosFinales(s); }

// Function-local static owner of the tables; it starts empty and only Datos fills it, on first
// use.
std::unique_ptr<Tablas>& Almacen() {
    static std::unique_ptr<Tablas> t;
    return t;
}
}  // namespace

// The first call creates the tables and every later call returns that same object, so the tables
// are never loaded twice into different copies. Nothing in this file resets the owner.
Tablas& Datos() {
    auto& t = Almacen();
    if (!t) t = std::make_unique<Tablas>();
    return *t;
}

bool CargarTablas() {
    Tablas& t = Datos();
    bool ok = true;
    ok &= g::CargarTabla(g::RutaIdioma("materias"), t.materias, 60);
    ok &= g::CargarTabla(g::RutaIdioma("informa"), t.informa, 60);
    ok &= g::CargarTabla(g::RutaIdioma("fps"), t.fps, 50);
    ok &= g::CargarTabla(g::RutaIdioma("cuestion"), t.cuestion, 50);
    ok &= g::CargarTabla(g::RutaIdioma("itinerar"), t.itinerar, 54);
    for (int k = 1; k <= 80; ++k) t.consejo[static_cast<std::size_t>(k)] = std::string(t.itinerar.linea(29 + k));
    for (int i = 21; i <= 27; ++i) t.estudios[static_cast<std::size_t>(i - 20)] = Primeros(t.itinerar.linea(i), 35);
    return ok;
}

// Each step moves one byte, then skips the UTF-8 continuation bytes (10xxxxxx) that follow it, so
// a multibyte character counts once. For "año" with n = 2, i goes 0→1 for 'a', then 1→2 and skips
// the continuation byte to 3. The result is the first three bytes, "añ". When n is larger than the
// text, the whole text is returned; n = 0 returns an empty string.
std::string Primeros(std::string_view s, std::size_t n) {
    std::size_t i = 0, c = 0;
    while (i < s.size() && c < n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++c;
    }
    return std::string(s.substr(0, i));
}

// This skips desde − 1 characters, measured in bytes through Primeros, then takes hasta − desde +
// 1 characters. Columnas(l, 3, 60) drops the two-character code and keeps up to 58 characters. A
// line shorter than desde yields an empty string.
std::string Columnas(std::string_view s, std::size_t desde, std::size_t hasta) {
    const std::string antes = Primeros(s, desde - 1);
    return Primeros(s.substr(antes.size()), hasta - desde + 1);
}

// ---- nodes -------------------------------------------------------------------

const Nodo& NodoDe(int k) {
    // Entries 0 and 1 are empty, and entry k holds node k's row, column and three hint slots.
    // Index 0 doubles as the answer for any number out of range.
    static const Nodo kNodosTabla[kNodos + 1] = {
        {}, {},
        {7, 32, {83, 107, 92}},   {10, 32, {200, 107, 92}}, {13, 32, {111, 107, 92}},
        {7, 38, {83, 107, 97}},   {7, 44, {83, 99, 100}},   {10, 38, {200, 107, 97}},
        {10, 44, {200, 99, 100}}, {13, 38, {111, 107, 97}}, {13, 44, {111, 99, 100}},
        {7, 52, {83, 99, 104}},   {7, 58, {83, 99, 112}},   {10, 52, {200, 99, 104}},
        {10, 58, {200, 99, 112}}, {13, 52, {111, 99, 104}}, {13, 58, {111, 99, 112}},
        {15, 72, {83, 113, 0}},   {7, 64, {83, 107, 99}},   {22, 64, {108, 99, 0}},
        {10, 64, {200, 107, 99}}, {18, 72, {85, 106, 113}}, {13, 64, {111, 107, 99}},
        {22, 32, {108, 92, 0}},   {22, 38, {108, 97, 0}},   {17, 32, {87, 92, 0}},
        {22, 44, {108, 99, 100}}, {17, 38, {87, 97, 0}},    {17, 44, {87, 99, 100}},
        {17, 52, {87, 99, 104}},  {17, 58, {87, 99, 112}},  {27, 58, {86, 99, 112}},
        {17, 64, {87, 99, 0}},    {27, 32, {86, 0, 92}},    {27, 38, {86, 0, 97}},
        {27, 44, {86, 99, 100}},  {27, 52, {86, 0, 99}},    {27, 64, {86, 99, 0}},
        {27, 72, {85, 106, 113}}, {35, 48, {114, 115, 88}}, {35, 72, {114, 85, 106}},
        {37, 41, {118, 107, 102}}, {23, 48, {121, 107, 0}}, {37, 55, {118, 107, 101}},
        {22, 80, {587, 588, 0}},  {41, 67, {555, 0, 0}},    {37, 75, {119, 120, 0}},
        {22, 72, {85, 106, 113}}, {41, 75, {119, 120, 0}},  {22, 52, {0, 0, 0}},
        {22, 58, {0, 0, 0}},      {13, 48, {0, 0, 0}},
    };
    // An out-of-range k gets the all-zero node, so its hint is only the two separating spaces.
    return k >= 2 && k <= kNodos ? kNodosTabla[k] : kNodosTabla[0];
}

// Each of the three slot texts is clipped to 25 characters and joined with single spaces. Blank
// slots still keep their separators, so node 17 ({83, 113, 0}) ends in a space.
std::string PistaDe(int k) {
    const Nodo& n = NodoDe(k);
    return Primeros(T(n.pista[0]), 25) + " " + Primeros(T(n.pista[1]), 25) + " " + Primeros(T(n.pista[2]), 25);
}

// Lines are matched on their first two characters and kept in file order, so common lines and
// topic lines stay interleaved as the file has them.
std::vector<std::string> Informacion(int tema, bool conComunes) {
    const auto& inf = Datos().informa;
    char clave[8];
    // The key is the topic modulo 100, right-aligned in two columns: topic 5 becomes " 5" and
    // topic 21 becomes "21". This matches the two-character codes at the start of each informa
    // line.
    std::snprintf(clave, sizeof clave, "%2d", tema % 100);
    std::vector<std::string> v;
    for (int i = 1; i <= inf.cuenta; ++i) {
        const std::string_view l = inf.linea(i);
        const std::string cod = Primeros(l, 2);
        if (cod == clave || (conComunes && tema >= 20 && tema <= 29 && cod == "20")) v.push_back(Trim(Columnas(l, 3, 60)));
    }
    // Topic 99 also gets the certificates heading, a blank line and the seven texts in slots
    // 562..568.
    if (tema == 99) {
        v.push_back(T(txt::CertificadosProfesionalidad));
        v.emplace_back();
        for (int s = 562; s <= 568; ++s) v.push_back(T(s));
    }
    return v;
}

namespace {
// A line's first character must be the course digit and its second one of the kinds. The break
// keeps a line from being added twice when a kind is listed twice. With G(3, {0, 5, 8}), the lines
// starting "30", "35" or "38" are taken. Lines shorter than two characters are skipped.
void AnadirMaterias(std::vector<std::string>& v, const GrupoMaterias& gm) {
    const auto& m = Datos().materias;
    for (int i = 1; i <= m.cuenta; ++i) {
        const std::string_view l = m.linea(i);
        if (l.size() < 2 || l[0] != static_cast<char>('0' + gm.curso)) continue;
        for (int k : gm.tipos)
            if (l[1] == static_cast<char>('0' + k)) {
                v.push_back(Trim(Columnas(l, 3, 60)));
                break;
            }
    }
}
}  // namespace

// Every list opens with its heading and a blank line.
std::vector<std::string> Materias(const std::string& cabecera, const GrupoMaterias& a, const GrupoMaterias* b) {
    // The blank line is 32 spaces wide.
    std::vector<std::string> v{cabecera, std::string(32, ' ')};
    AnadirMaterias(v, a);
    // A second group is appended only when it is given and its course is non-zero.
    if (b && b->curso) AnadirMaterias(v, *b);
    return v;
}

// Branch 0 has no degrees of its own in the catalogue, so it lists those of branch 1. The degree
// loop stops at whichever is smaller, the carreran count or kGrados.
std::vector<std::string> EstudiosDeRama(int rama, const std::string& cabecera) {
    const auto& cat = g::Cat();
    std::vector<std::string> v{T(txt::QuePuedesEstudiarDespues), "-" + cabecera, T(txt::ConEsteItinerario1), T(txt::ConEsteItinerario2), "", T(txt::GradosDeEstaRama), ""};
    const int buscada = rama == 0 ? 1 : rama;
    for (int i = 1; i <= cat.carreran.cuenta && i <= registros::kGrados; ++i)
        if (cat.datgrados.r.en(static_cast<std::size_t>(i), registros::GradoCampo::rama) == buscada)
            v.push_back(Trim(cat.carreran.linea(i)));
    v.insert(v.end(), {"", std::string(7, ' ') + std::string(12, '-'), "", T(txt::CiclosFpGradoSuperiorRama), ""});
    const auto& fps = Datos().fps;
    // Branch r looks at character r + 1 of each fps line and wants the digit r + 1 there. For
    // branch 2, character 3 must be '3'. Columns 8..50 are shown.
    const std::size_t k = static_cast<std::size_t>(rama + 1);
    for (int i = 1; i <= fps.cuenta; ++i) {
        const std::string_view l = fps.linea(i);
        if (l.size() >= k && l[k - 1] == static_cast<char>('0' + k)) v.push_back(Trim(Columnas(l, 8, 50)));
    }
    return v;
}

namespace {
GrupoMaterias G(int curso, std::initializer_list<int> tipos) { return {curso, tipos}; }

// One printed plan: its number, the chart node that opens it, two heading slots, the first-course
// groups p1/p2, the second-course groups s1/s2, its information topic, and its branch (−1 for
// none).
struct PlanTabla {
    int plan, nodo, h1, h2;
    GrupoMaterias p1, p2, s1, s2;
    int tema, rama;
};
// Plan 7 has no headings, no subjects and no branch, so its printed plan holds only information.
const std::vector<PlanTabla>& Planes() {
    static const std::vector<PlanTabla> p = {
        {1, 5, 68, 59, G(1, {1, 4}), G(3, {0, 5, 8}), G(2, {0, 5}), G(4, {0, 5, 8}), 21, 1},
        {3, 6, 68, 60, G(1, {1, 5}), G(3, {0, 5, 8}), G(2, {0, 6}), G(4, {0, 5, 8}), 22, 3},
        {4, 11, 69, 61, G(1, {1, 3}), G(3, {0, 4, 8}), G(2, {0, 3}), G(4, {0, 4, 8}), 25, 4},
        {5, 12, 69, 62, G(1, {1, 7}), G(3, {0, 4, 8}), G(2, {0, 4}), G(4, {0, 4, 8}), 24, 5},
        {6, 18, 69, 63, G(1, {1, 6}), G(3, {0, 4, 8}), G(2, {0, 7}), G(4, {0, 4, 8}), 26, 2},
        {7, 17, 0, 0, {}, {}, {}, {}, 36, -1},
        {8, 2, 71, 64, G(1, {1, 2}), G(3, {0, 3, 8}), G(2, {0, 1}), G(4, {0, 3, 8}), 23, 0},
    };
    return p;
}
}  // namespace

// Nodes without a case fall back on the plan table. A node found in neither keeps the Nada action.
Accion AccionDe(int nodo) {
    Accion a;
    auto info = [&](int tema, bool alta = false) {
        a.tipo = Accion::Tipo::Informacion, a.tema = tema, a.alta = alta;
    };
    auto mat = [&](int cab, GrupoMaterias x, GrupoMaterias y = {}) {
        a.tipo = Accion::Tipo::Materias, a.cabecera = T(cab), a.a = std::move(x), a.b = std::move(y);
        // Subject lists use the tall list only for nodes below 41; nodes 41 and 43 get the short
        // one.
        a.alta = nodo < 41;
    };
    switch (nodo) {
        case 3: info(41); break;   case 7: info(42); break;   case 8: info(43); break;
        case 13: info(44); break;  case 14: info(45); break;  case 45: info(34); break;
        case 47: info(37); break;  case 51: info(30); break;
        case 20: info(46, true); break;  case 38: info(36, true); break;
        case 46: info(35, true); break;  case 48: info(31, true); break;
        case 4: info(23); break;   case 9: info(21); break;   case 10: info(22); break;
        case 15: info(25); break;  case 16: info(24); break;  case 21: info(19); break;
        case 22: info(26); break;  case 19: info(15); break;  case 23: info(10); break;
        case 24: info(11); break;  case 26: info(12); break;  case 39: info(16); break;
        case 40: info(17); break;  case 42: info(18); break;  case 44: info(99); break;
        case 49: info(13); break;  case 50: info(14); break;
        case 25: mat(65, G(2, {0, 1}), G(4, {0, 3, 8})); break;
        case 27: mat(59, G(2, {0, 5}), G(4, {0, 5, 8})); break;
        case 28: mat(60, G(2, {0, 6}), G(4, {0, 5, 8})); break;
        case 33: mat(65, G(1, {1, 2}), G(3, {0, 3, 8})); break;
        case 34: mat(59, G(1, {1, 4}), G(3, {0, 5, 8})); break;
        case 35: mat(60, G(1, {1, 5}), G(3, {0, 5, 8})); break;
        case 29: mat(99, G(2, {0, 3}), G(4, {0, 4, 8})); break;
        case 36: mat(99, G(1, {1, 3}), G(3, {0, 4, 8})); break;
        case 30: mat(99, G(2, {0, 4}), G(4, {0, 4, 8})); break;
        case 31: mat(99, G(1, {1, 7}), G(3, {0, 4, 8})); break;
        case 32: mat(99, G(2, {0, 7}), G(4, {0, 6, 8})); break;
        case 37: mat(99, G(1, {1, 6}), G(3, {0, 6, 8})); break;
        case 41: mat(118, G(5, {0, 1})); break;
        case 43: mat(118, G(5, {0, 2})); break;
        default:
            for (const auto& p : Planes())
                if (p.nodo == nodo) a.tipo = Accion::Tipo::Plan, a.plan = p.plan;
    }
    // Nodes 29, 36, 30 and 31 replace the slot 99 heading with a two-word one built from texts;
    // nodes 32 and 37 keep slot 99.
    if (nodo == 29 || nodo == 36) a.cabecera = T(txt::Ciencias) + " " + T(txt::Salud);
    if (nodo == 30 || nodo == 31) a.cabecera = T(txt::Ciencias) + " " + T(txt::Tecnologicas);
    return a;
}

std::vector<std::string> LineasDe(const Accion& a) {
    switch (a.tipo) {
        case Accion::Tipo::Informacion: return Informacion(a.tema);
        // The second group is passed only when its course is set, and it stays empty when a node
        // has just one group.
        case Accion::Tipo::Materias: return Materias(a.cabecera, a.a, a.b.curso ? &a.b : nullptr);
        default: return {};
    }
}

// A branch target carries the branch code for EstudiosDeRama and the slot of its heading. Any
// other node returns the default, which has no target.
Contexto ContextoDe(int nodo) {
    using Tp = Contexto::Tipo;
    switch (nodo) {
        case 3: return {Tp::Rama, 0, 65};
        case 7: return {Tp::Rama, 1, 59};
        case 8: return {Tp::Rama, 3, 60};
        case 13: return {Tp::Rama, 4, 61};
        case 14: return {Tp::Rama, 5, 62};
        case 20: return {Tp::Rama, 2, 63};
        case 44: return {Tp::Certificados, 0, 0};
        case 46: case 48: return {Tp::Iniciales, 0, 0};
        case 47: return {Tp::GradoMedio, 0, 0};
        default: return {};
    }
}

bool TieneContexto(int nodo) { return ContextoDe(nodo).tipo != Contexto::Tipo::Nada; }

// If no plan has this number, the result keeps an empty title and no lines.
Plan PlanImpreso(int plan) {
    Plan r;
    for (const auto& p : Planes()) {
        if (p.plan != plan) continue;
        std::vector<std::string> v{g::NombreCentro, "", T(txt::PlanDeEstudiosBachillerato)};
        if (p.h1) v.insert(v.end(), {"", T(p.h1), "", T(p.h2)});
        // Every section opens with a blank line, a rule of 5 spaces and 18 dashes, and another
        // blank line.
        auto seccion = [&v](const std::vector<std::string>& cuerpo) {
            v.insert(v.end(), {"", std::string(5, ' ') + std::string(18, '-'), ""});
            v.insert(v.end(), cuerpo.begin(), cuerpo.end());
        };
        // Both courses list their subjects with the itinerary heading, then get a course heading
        // pushed in front. The second groups p2 and s2 are passed by address and are added only
        // because their courses are non-zero.
        if (p.p1.curso) {
            auto a = Materias(T(txt::MateriasItinerario), p.p1, &p.p2);
            a.insert(a.begin(), T(txt::MateriasPrimerCurso));
            seccion(a);
            auto b = Materias(T(txt::MateriasItinerario), p.s1, &p.s2);
            b.insert(b.begin(), T(txt::MateriasSegundoCurso));
            seccion(b);
        }
        // Topics 20..29 bring the common topic 20 lines with them here, and plan 7 adds topic 19's
        // lines after its own.
        auto info = Informacion(p.tema);
        if (plan == 7) {
            const auto mas = Informacion(19);
            info.insert(info.end(), mas.begin(), mas.end());
        }
        info.insert(info.begin(), T(txt::InformacionItinerario));
        seccion(info);
        if (p.rama >= 0) seccion(EstudiosDeRama(p.rama, T(p.h2)));
        // The plan is cut at 1100 lines.
        if (v.size() > 1100) v.resize(1100);
        r.titulo = p.h2 ? T(p.h2) : T(txt::InformacionItinerario);
        r.lineas = std::move(v);
    }
    return r;
}

// l[1..8] are overwritten, each clipped to 26 characters, and slot 0 leaves that line empty. l[0]
// is never touched. An unknown topic returns false and leaves l exactly as it was.
bool LineasAyuda(int tema, std::array<std::string, 9>& l) {
    struct Tema { int tema; int s[8]; };
    static const Tema kTemas[] = {
        {1, {0, 185, 186, 187, 0, 0, 0, 0}},
        {9, {192, 193, 194, 195, 196, 0, 197, 198}},
        {12, {245, 246, 0, 0, 0, 0, 197, 198}},
        {13, {247, 0, 0, 0, 0, 0, 0, 0}},
        {14, {0, 248, 0, 0, 0, 0, 0, 0}},
        {15, {0, 249, 250, 0, 0, 0, 197, 198}},
        {16, {0, 251, 0, 0, 0, 0, 0, 0}},
        {17, {255, 0, 0, 0, 0, 0, 197, 198}},
        {19, {258, 259, 0, 0, 0, 0, 0, 0}},
        {20, {22, 23, 24, 25, 26, 27, 28, 0}},
        {22, {260, 261, 262, 0, 0, 0, 0, 0}},
        {31, {207, 208, 209, 210, 211, 212, 0, 0}},
        {32, {213, 214, 215, 216, 217, 218, 219, 220}},
    };
    for (const Tema& t : kTemas)
        if (t.tema == tema) {
            for (int i = 0; i < 8; ++i) l[static_cast<std::size_t>(i + 1)] = Primeros(T(t.s[i]), 26);
            return true;
        }
    return false;
}

// ---- the education-system diagram ---------------------------------------

const std::array<Etapa, kEtapas>& Etapas() {
    // Icons by what their topic explains: Image25 the Bachillerato, Image23
    // finishing ESO, Image16 Diversificación, Image19 the access to grado
    // medio, Image20, Image17 and Image15 entering, leaving and taking a PCPI,
    // Image18 grado superior, Image31 the degrees, Image32 the ways into
    // university without the PAU.
    static const std::array<Etapa, kEtapas> e = {{
        {"LabelG3", 1, 0, 0},   {"LabelEx3", 1, 1, 0},   {"LabelEx11", 1, 2, 23}, {"LabelEx4", 2, 1, 16},
        {"LabelEx12", 1, 3, 25}, {"LabelEx13", 2, 3, 19}, {"LabelEx15", 1, 4, 0},  {"LabelEx17", 2, 4, 18},
        {"LabelEx19", 1, 5, 31}, {"LabelEx14", 2, 5, 32}, {"LabelEx8", 2, 2, 0},   {"LabelEx10", 0, 2, 20},
        {"LabelEx9", 0, 3, 17},  {"LabelEx5", 3, 2, 15},  {"LabelEx21", 3, 3, 0},  {"LabelEx18", 3, 4, 0},
        {"LabelEx23", 3, 5, 0},
    }};
    return e;
}

// The stage index is the same one Etapas uses; stages 14 and 15 share one caption, and any other
// index gives an empty string.
std::string TextoEtapa(int etapa) {
    switch (etapa) {
        case 0: return "2º " + T(txt::Eso);
        case 1: return "3º " + T(txt::Eso);
        case 2: return "4º " + T(txt::Eso);
        case 3: return T(txt::Diversificacion);
        case 4: return T(txt::EtapaBachillerato);
        case 5: return T(txt::FpMedio);
        case 6: return T(txt::Pau);
        case 7: return T(txt::FpSuperiorCorto);
        case 8: return T(txt::GradoCorto);
        case 9: return "+" + T(txt::PauEtapa);
        case 10: return "4º " + T(txt::Diversificacion);
        case 11: return T(txt::Pcpi) + " 1 " + T(txt::Curso);
        case 12: return T(txt::Pcpi) + " 2 " + T(txt::Curso);
        case 13: return T(txt::Pcpi) + " 2 " + T(txt::Cursos);
        case 14:
        case 15: return T(txt::Artes);
        case 16: return "+" + T(txt::PauEtapa);
    }
    return {};
}

namespace {
// The up arrow of a column stands at its left, its caption beside it.
int XArriba(int columna) { return XEtapa(columna) + 8; }
// Between two levels: the gap above level n (from n to n + 1).
int YHueco(int nivel) { return (YEtapa(nivel + 1) + kAltoEtapa + YEtapa(nivel)) / 2 - 16; }
// Between two columns, at the height of a level.
int XEntre(int izquierda) { return (XEtapa(izquierda) + kAnchoEtapa + XEtapa(izquierda + 1)) / 2 - 16; }
// The top of a 32-pixel arrow centred in a level's 40-pixel box: level 1 gives 540 + 4 = 544.
int YEn(int nivel) { return YEtapa(nivel) + (kAltoEtapa - 32) / 2; }
}  // namespace

// A caption is shown together with the stage in its etapa field. YHueco(2) works out as (370 + 40
// + 460) / 2 − 16 = 419, which places it in the gap between levels 2 and 3.
const std::vector<Rotulo>& Rotulos() {
    static const std::vector<Rotulo> n = {
        // "Con título" beside the arrows up out of 4º ESO and 4º Diversificación.
        {"LabelEx1", 4, XArriba(1) + 36, YHueco(2), 86, 32},
        {"LabelEx6r", 5, XArriba(2) + 36, YHueco(2), 86, 32},
        // "Sin título" under the PCPI each leads to.
        {"LabelEx2", 11, XEtapa(0), YEtapa(2) + kAltoEtapa + 4, kAnchoEtapa, 32},
        {"LabelEx7r", 13, XEtapa(3), YEtapa(2) + kAltoEtapa + 4, kAnchoEtapa, 32},
        // The PAU not passed leads to grado superior.
        {"LabelEx16", 7, XEntre(1) - 20, YEtapa(4) - 30, 72, 28},
        // How long the degrees and the FP cycles take.
        {"LabelEx20", 8, XEtapa(1), YEtapa(5) - 28, kAnchoEtapa, 24},
        {"LabelEx22", 5, XArriba(2) + 36, YHueco(3), 86, 32},
    };
    return n;
}

// Captions 0 and 1 share one text, as do 2 and 3; any other number gives an empty string.
std::string TextoRotulo(int rotulo) {
    switch (rotulo) {
        case 0:
        case 1: return T(txt::ConTituloEso);
        case 2:
        case 3: return T(txt::SinTituloEso);
        case 4: return T(txt::Pau) + " " + T(txt::No);
        case 5: return "4 " + T(txt::Cursos);
        case 6: return "2 " + T(txt::Cursos);
    }
    return {};
}

// desde and hasta are stage indexes, and each codigo appears once. XEntre(1) works out as (180 +
// 130 + 390) / 2 − 16 = 334, between columns 1 and 2.
const std::vector<Flecha>& Flechas() {
    using S = Sentido;
    // Up arrows in the gap above their stage, side arrows between two columns.
    static const std::vector<Flecha> f = {
        {1, "Image1", 0, 1, S::Arriba, XArriba(1), YHueco(0)},
        {2, "Image2", 1, 2, S::Arriba, XArriba(1), YHueco(1)},
        {3, "Image3", 1, 3, S::Derecha, XEntre(1), YEn(1)},
        {4, "Image4", 2, 4, S::Arriba, XArriba(1), YHueco(2)},
        {5, "Image5", 2, 5, S::Derecha, XEntre(1), YHueco(2)},
        {6, "Image6", 4, 6, S::Arriba, XArriba(1), YHueco(3)},
        {7, "Image7", 4, 7, S::Derecha, XEntre(1), YHueco(3)},
        {8, "Image8", 6, 8, S::Arriba, XArriba(1), YHueco(4)},
        {9, "Image9", 6, 7, S::Derecha, XEntre(1), YEn(4)},
        {10, "Image10", 0, 3, S::Derecha, XEntre(1), YHueco(0)},
        {11, "Image11", 3, 10, S::Arriba, XArriba(2), YHueco(1)},
        {12, "Image12", 5, 4, S::Izquierda, XEntre(1), YEn(3)},
        {13, "Image13", 2, 11, S::Izquierda, XEntre(0), YEn(2)},
        {14, "Image29", 5, 7, S::Arriba, XArriba(2), YHueco(3)},
        {15, "Image28", 7, 9, S::Arriba, XArriba(2), YHueco(4)},
        {16, "Image27", 9, 8, S::Izquierda, XEntre(1), YEn(5)},
        {17, "Image26", 10, 5, S::Arriba, XArriba(2), YHueco(2)},
        {18, "Image24", 10, 13, S::Derecha, XEntre(2), YEn(2)},
        {19, "Image30", 11, 12, S::Arriba, XArriba(0), YHueco(2)},
        {20, "Image33", 5, 14, S::Derecha, XEntre(2), YEn(3)},
        {21, "Image34", 14, 15, S::Arriba, XArriba(3), YHueco(3)},
        {22, "Image35", 15, 16, S::Arriba, XArriba(3), YHueco(4)},
    };
    return f;
}

// Cover hasta − 1 hides stage hasta, since stage 0 has no cover. Stage 5 also opens the families
// cover, so code 5 gives {4, 16}. An unknown code gives no covers.
std::vector<int> TapasDe(int codigo) {
    for (const Flecha& f : Flechas()) {
        if (f.codigo != codigo) continue;
        std::vector<int> t{f.hasta - 1};
        if (f.hasta == 5) t.push_back(kTapaFamilias);
        return t;
    }
    return {};
}

// Topics are taken without the common lines. Icon 25 gathers eight topics in a fixed order, icon
// 21 shows two fixed texts, and an unknown icon gives an empty list.
std::vector<std::string> ExplicacionDe(int icono) {
    std::vector<std::string> v;
    auto tema = [&v](int t) {
        const auto l = Informacion(t, false);
        v.insert(v.end(), l.begin(), l.end());
    };
    // A heading names the box the icon stands in.
    auto cabecera = [&v](int etapa) { v.push_back("-" + TextoEtapa(etapa)); };
    switch (icono) {
        case 25:
            for (int t : {30, 20, 21, 22, 24, 25, 26, 23}) tema(t);
            break;
        case 21: v = {T(txt::Modulos), T(txt::FamiliasProfesionales)}; break;
        case 23: cabecera(2); tema(16); break;
        case 32: cabecera(9); tema(28); break;
        default: {
            // Icon number paired with its information topic: icon 18 shows topic 19.
            static const std::pair<int, int> kIconos[] = {{16, 34}, {15, 31}, {17, 35}, {18, 19}, {19, 17}, {20, 38}, {31, 29}};
            for (auto [imagen, t] : kIconos)
                if (imagen == icono) tema(t);
        }
    }
    return v;
}

}  // namespace itinerarios
