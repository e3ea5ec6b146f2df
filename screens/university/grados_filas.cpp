/*
 * Builds, from the catalogue `g::Cat()`, the rows, lists and printed reports of the
 * university-studies screen. Marks are whole tenths of a point held one byte per university, at
 * the same position as the university in the degree's list. `UniversidadesDelGrado`,
 * `GradosDeUniversidad`, `RequisitosDelGrado` and `SalidasDelGrado` feed the screen's grid and
 * lists directly. The two report builders feed the same rows through `Lineas`, which wraps them to
 * `kAnchoInforme` characters and drops whatever passes `g::kLineasInforme`. Branch lists and
 * grouping trees mark a heading row with degree 0.
 */
#include "grados_filas.h"

#include <algorithm>
#include <cstdio>

#include "cargadores.h"
#include "catalogo.h"
#include "globales.h"
#include "informe.h"
#include "textos.h"

namespace g = globales;
namespace campo = registros::GradoCampo;

namespace grados {

namespace {

// Width, in characters, to which degree names are padded or cut in a university's rows.
constexpr std::size_t kAnchoNombre = 50;  // the name column of the reports
// Characters per printed report line; a longer text goes on over the following lines.
constexpr std::size_t kAnchoInforme = 65;

std::string T(int slot) { return std::string(g::Texto(slot)); }
std::string Blancos(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }
// Branches 1 to 5 take their names from text slots 515 to 519; any other number gives an empty
// string.
std::string Rama(int rama) { return rama >= 1 && rama <= 5 ? T(514 + rama) : std::string(); }

// Each byte of the view is a university number from 1 to 255; an out-of-range degree gives an
// empty view, so callers' loops do nothing.
std::string_view Universidades(int grado) {
    if (grado < 1 || grado > registros::kGrados) return {};
    return g::Cat().datcarn.universidades[static_cast<std::size_t>(grado)].vista();
}
int NotaEn(int grado, std::size_t k) {
    const auto notas = g::Cat().datcarn.notas[static_cast<std::size_t>(grado)].vista();
    // A position past the stored marks reads as `sinNota`, so a degree with fewer marks than
    // universities shows "  - " for the rest.
    return k < notas.size() ? static_cast<unsigned char>(notas[k]) : registros::DatCarn::sinNota;
}
// A public university whose mark nobody has found is not one without a
// cut-off: the first reads "sin dato", the second "  - ".
bool SinDato(int grado, std::size_t k) {
    // The mark's source is matched by the same position `k` as the university and its mark.
    const auto fuentes = g::Cat().notasFuente.linea(grado);
    return k < fuentes.size() && fuentes[k] == registros::kFuenteSinDato;
}
std::string TextoNotaEn(int grado, std::size_t k) {
    const int v = NotaEn(grado, k);
    // Only a missing mark that also has the no-data source reads as the "sin dato" text; every
    // other value goes through `TextoNota`.
    return v == registros::DatCarn::sinNota && SinDato(grado, k) ? std::string(g::Texto(txt::SinDato)) : TextoNota(v);
}
// Any number outside 1..`numUniversidades` returns one shared empty record, so callers need no
// check of their own.
const g::Universidad& Universidad(int u) {
    static const g::Universidad vacia;
    return u >= 1 && u <= g::Cat().numUniversidades ? g::Cat().lugar[static_cast<std::size_t>(u)] : vacia;
}
std::string Materia(int i) {
    // Subjects are numbered from 1; any other index yields an empty name.
    return i >= 1 && i <= g::Cat().materiasp.cuenta ? g::Recortar(g::Cat().materiasp.linea(i)) : std::string();
}

// A list of marks tells made-up ones from published ones: all made up, its
// heading says so; a mix, each made-up mark carries an asterisk (and the list
// ends with the legend); all published, nothing is added.
std::string CabeceraDeNotas(const g::ResumenNotas& r) { return r.TodasDeEjemplo() ? T(txt::NotaDeCorteEjemplo) : T(txt::NotaDeCorte); }
// The asterisk is added only when the list mixes made-up and published marks and this mark is made
// up.
std::string MarcaDeNota(const std::string& nota, const g::ResumenNotas& r, bool ejemplo) {
    return r.Mezcladas() && ejemplo ? nota + "*" : nota;
}
// The closing words of a report that carries made-up marks.
std::string AvisoDeEjemplos() { return T(txt::NotasDeEjemplo1) + " " + T(txt::NotasDeEjemplo2); }

}  // namespace

// `suma` and `cuantas` are tenths and a count; zero or negative `cuantas` gives an empty string.
std::string MediaDeNotas(int suma, int cuantas) {
    if (cuantas <= 0) return {};
    // In whole numbers, so that a half rounds up as it reads (6.15 -> 6.2),
    // which binary floating point would not always do.
    const int decimas = (2 * suma + cuantas) / (2 * cuantas);
    // Worked example: marks 61 and 62 give suma 123, cuantas 2, so (246 + 2) / 4 = 62 and the text
    // is "6,2".
    return std::to_string(decimas / 10) + "," + std::to_string(decimas % 10);
}

// Turns tenths into text with a comma: 65 prints as " 65" and is split into " 6" and "5", giving "
// 6,5"; only the last three digits are kept.
std::string TextoNota(int v) {
    if (v == registros::DatCarn::sinNota) return "  - ";
    char b[8];
    std::snprintf(b, sizeof b, "%3d", v % 1000);
    std::string s(b);
    return s.substr(0, 2) + "," + s.substr(2);
}

// Maps a branch list row to its picture in `ImageListRamas`: row 1 to picture 5, row 3 to picture
// 4 and so on; rows outside 0..5 give -1, no picture.
int DibujoDeRama(int fila) {
    static constexpr int kDibujo[] = {0, 5, 1, 4, 2, 3};
    return fila >= 0 && fila < 6 ? kDibujo[fila] : -1;
}

// Branches 1, 3, 4 and 6 list their degrees under group headings (degree 0), 6 taking every
// branch; any other branch is one flat list in file order.
std::vector<FilaLista> GradosDeRama(int rama, bool& lleno) {
    std::vector<FilaLista> filas;
    lleno = false;
    auto anadir = [&](const std::string& texto, int grado) {
        // Once `kFilasRamas` rows are stored, every later add is refused and `lleno` reports the
        // list as cut short; the group loop stops on it.
        if (filas.size() >= static_cast<std::size_t>(kFilasRamas)) return lleno = true, false;
        filas.push_back({texto, grado});
        return true;
    };
    const int n = g::NumGrados();
    if (rama == 1 || rama == 3 || rama == 4 || rama == 6) {
        const auto& grupos = g::Cat().carreranb;
        for (int gr = 1; gr <= grupos.cuenta && !lleno; ++gr) {
            if (!anadir(g::Recortar(grupos.linea(gr)), 0)) break;
            // Index of the heading just added, used below to see whether any degree followed it.
            const std::size_t cabecera = filas.size() - 1;
            for (int d = 1; d <= n; ++d)
                if (g::CampoGrado(d, campo::grupo) == gr && (rama == 6 || g::CampoGrado(d, campo::rama) == rama))
                    anadir(g::NombreGrado(d), d);
            // A heading with nothing under it is taken back.
            if (filas.size() == cabecera + 1) filas.pop_back();
        }
    } else {
        for (int d = 1; d <= n; ++d)
            if (g::CampoGrado(d, campo::rama) == rama) anadir(g::NombreGrado(d), d);
    }
    return filas;
}

// Each node holds its parent's index in `nodos` (-1 for a root), its caption and its degree (0 for
// a heading); parents always come before their children.
std::vector<Nodo> ArbolAgrupado(int agrupacion) {
    std::vector<Nodo> nodos;
    auto nodo = [&](int padre, const std::string& texto, int grado) {
        nodos.push_back({padre, texto, grado});
        return static_cast<int>(nodos.size()) - 1;
    };
    const auto& cat = g::Cat();
    const int n = g::NumGrados();
    switch (agrupacion) {
    case 1: {  // by group
        // A group's degrees are all collected when its first degree is met; `hecho` stops later
        // degrees of that group from repeating the heading.
        std::vector<bool> hecho(static_cast<std::size_t>(cat.carreranb.cuenta) + 2, false);
        for (int d = 1; d <= n; ++d) {
            const int gr = g::CampoGrado(d, campo::grupo);
            // A degree with no valid group stands alone at the root.
            if (gr <= 0 || gr > cat.carreranb.cuenta) {
                nodo(-1, g::NombreGrado(d), d);
                continue;
            }
            if (hecho[static_cast<std::size_t>(gr)]) continue;
            const int cab = nodo(-1, g::Recortar(cat.carreranb.linea(gr)), 0);
            // Starting at `d` is enough: no earlier degree belongs to this group, or the group
            // would already be done.
            for (int e = d; e <= n; ++e)
                if (g::CampoGrado(e, campo::grupo) == gr) nodo(cab, g::NombreGrado(e), e);
            hecho[static_cast<std::size_t>(gr)] = true;
        }
        break;
    }
    case 2: {  // by professional activity, without the 23rd and 24th
        for (int a = 1; a <= cat.numActividades; ++a) {
            if (a == 23 || a == 24) continue;
            const auto& act = cat.actividad[static_cast<std::size_t>(a)];
            // Every activity gets its heading, even one with no degree beneath it.
            const int cab = nodo(-1, g::Recortar(act.nombre.vista()), 0);
            std::vector<bool> profesion(static_cast<std::size_t>(g::kProfesiones) + 1, false);
            for (int p = 1; p <= cat.numProfesiones; ++p) {
                const auto& pr = cat.profesion[static_cast<std::size_t>(p)];
                // A profession belongs to the activity when either of its two codes matches the
                // activity's code.
                profesion[static_cast<std::size_t>(p)] =
                    pr.codigoA.vista() == act.codigo.vista() || pr.codigoB.vista() == act.codigo.vista();
            }
            for (int d = 1; d <= n; ++d) {
                bool marcado = false;
                for (int k = 0; k < 4; ++k) {
                    // A degree joins the activity once, however many of its four professions
                    // match.
                    const int p = g::CampoGrado(d, campo::profesion1 + k);
                    if (p >= 1 && p <= g::kProfesiones && profesion[static_cast<std::size_t>(p)]) marcado = true;
                }
                if (marcado) nodo(cab, g::NombreGrado(d), d);
            }
        }
        break;
    }
    case 3: {  // by itinerary; the 12th goes under the 11th
        int cab = -1;
        for (int i = 1; i <= g::kItinerarios; ++i) {
            // `cab` keeps the 11th itinerary's heading, so the 12th's degrees are added under it.
            if (i != 12) cab = nodo(-1, g::Recortar(cat.itinerar.linea(i)), 0);
            for (int d = 1; d <= n; ++d)
                if (g::CampoGrado(d, campo::itinerario1) == i) nodo(cab, g::NombreGrado(d), d);
            // Degrees with this as first itinerary come first, then those with it as second.
            for (int d = 1; d <= n; ++d)
                if (g::CampoGrado(d, campo::itinerario2) == i) nodo(cab, g::NombreGrado(d), d);
        }
        break;
    }
    case 4: {  // all degrees; sorted only in the co-official languages
        std::vector<int> orden;
        for (int d = 1; d <= n; ++d) orden.push_back(d);
        // Without the language folder the degrees keep their file order.
        if (g::UsarCarpetaIdioma) {
            auto clave = [](int d) {
                // The sort key is the degree's stored name line, adjusted and cut before
                // comparing.
                return std::string(g::CortarLetras(g::AjustarAncho(g::Cat().carreran.linea(d), 10), 40));
            };
            // Exchange sort that swaps only on strictly greater: equal keys keep file order.
            for (std::size_t i = 0; i + 1 < orden.size(); ++i)
                for (std::size_t j = 0; j + 1 < orden.size() - i; ++j)
                    if (clave(orden[j]) > clave(orden[j + 1])) std::swap(orden[j], orden[j + 1]);
        }
        for (int d : orden) nodo(-1, g::NombreGrado(d), d);
        break;
    }
    default: break;
    }
    return nodos;
}

// Rows: a title, the marks heading, then for each region in number order a region heading followed
// by its universities in stored order. A university whose region is outside 1..`kRegiones` gets no
// row.
DondeSeEstudia UniversidadesDelGrado(int grado) {
    DondeSeEstudia r;
    struct Linea {
        std::string universidad, nota;
        int region;
    };
    std::vector<Linea> lineas;
    const g::ResumenNotas resumen = g::NotasDelGrado(grado);
    const std::string_view us = Universidades(grado);
    for (std::size_t k = 0; k < us.size(); ++k) {
        const int u = static_cast<unsigned char>(us[k]);
        lineas.push_back({" < " + g::AjustarAncho(Universidad(u).nombre.vista(), 35),
                          MarcaDeNota(TextoNotaEn(grado, k), resumen, g::NotaDeEjemplo(grado, k)),
                          Universidad(u).region});
    }
    r.filas.push_back({"-" + Blancos(17) + T(txt::CentrosDeEstudio), ""});
    r.filas.push_back({"", CabeceraDeNotas(resumen)});
    // Stored order within each region.
    for (int reg = 1; reg <= kRegiones; ++reg) {
        bool cabecera = false;
        for (const auto& l : lineas) {
            if (l.region != reg) continue;
            if (!cabecera) {
                r.filas.push_back({"- " + g::NombreRegion(reg), ""});
                r.regiones[static_cast<std::size_t>(reg)] = true;
                // Recorded after the heading is pushed, so it is the index of the region's first
                // university row; the screen scrolls the grid there.
                r.primeraFila[static_cast<std::size_t>(reg)] = static_cast<int>(r.filas.size());
                cabecera = true;
            }
            r.filas.push_back({l.universidad, " " + l.nota});
        }
    }
    // The legend is added only when made-up and published marks are mixed, to explain the
    // asterisks.
    if (resumen.Mezcladas()) r.filas.push_back({T(txt::NotaDeEjemploNoOficial), ""});
    return r;
}

std::vector<UniversidadDeRegion> UniversidadesDeRegion(int region) {
    std::vector<UniversidadDeRegion> v;
    const auto& cat = g::Cat();
    for (int u = 1; u <= cat.numUniversidades; ++u)
        if (cat.lugar[static_cast<std::size_t>(u)].region == region)
            v.push_back({g::Recortar(cat.lugar[static_cast<std::size_t>(u)].nombre.vista()), u});
    return v;
}

// Every stored position of this university in a degree's list yields a row, so a degree listing it
// twice shows twice. `maximo` caps all rows, the heading included.
std::vector<Fila> GradosDeUniversidad(int u, std::size_t maximo) {
    std::vector<Fila> lineas;
    const g::ResumenNotas resumen = g::NotasDeUniversidad(u);
    const int n = g::NumGrados();
    for (int d = 1; d <= n; ++d) {
        const std::string_view us = Universidades(d);
        for (std::size_t k = 0; k < us.size(); ++k)
            if (static_cast<unsigned char>(us[k]) == u)
                lineas.push_back({g::AjustarAncho(g::Cat().carreran.linea(d), kAnchoNombre),
                                  MarcaDeNota(TextoNotaEn(d, k), resumen, g::NotaDeEjemplo(d, k)), d});
    }
    std::vector<Fila> filas;
    auto anadir = [&](const std::string& a, const std::string& b, int grado) {
        if (filas.size() < maximo) filas.push_back({a, b, grado});
    };
    anadir("", CabeceraDeNotas(resumen), 0);
    // With 16 or more degrees they are grouped under branch headings 1 to 5; a degree whose branch
    // lies outside that range is left out.
    if (lineas.size() >= 16) {
        for (int b = 1; b <= 5; ++b) {
            bool cab = false;
            for (const auto& l : lineas) {
                if (g::CampoGrado(l.grado, campo::rama) != b) continue;
                if (!cab) anadir("-   " + Rama(b), "", 0), cab = true;
                anadir(l.nombre, l.nota, l.grado);
            }
        }
    } else {
        for (const auto& l : lineas) anadir(l.nombre, l.nota, l.grado);
    }
    // Its double degrees: the group whose name is the university's.
    const auto& cat = g::Cat();
    const std::string nombre = g::Recortar(Universidad(u).nombre.vista());
    // Only the first double-degree group whose trimmed name equals the university's is used; an
    // empty one ends the search.
    for (int gr = 1; gr <= cat.numDobles; ++gr) {
        if (g::Recortar(cat.doblesNombre.linea(gr)) != nombre) continue;
        const auto& grupo = cat.dobles[static_cast<std::size_t>(gr)];
        if (grupo.cuenta == 0) break;
        anadir("", "", 0);
        anadir("-" + Blancos(16) + T(txt::DoblesGrados), "", 0);
        // Each pair takes three rows: the first degree with the pair's stored mark text, the
        // second after " + ", and a separator.
        for (int k = 1; k <= grupo.cuenta; ++k) {
            const auto& par = grupo.par[static_cast<std::size_t>(k)];
            // An unknown code reads as no degree, never as the table's title line.
            anadir(g::AjustarAncho(g::NombreGrado(par.grado1), kAnchoNombre),
                   MarcaDeNota(std::string(par.nota.vista()), resumen, g::NotaDobleDeEjemplo(gr, k)), 0);
            anadir(" + " + g::NombreGrado(par.grado2), "", 0);
            anadir(Blancos(17) + "-----" + Blancos(5), "", 0);
        }
        break;
    }
    if (resumen.Mezcladas()) anadir(T(txt::NotaDeEjemploNoOficial), "", 0);
    return filas;
}

// Lines of the access-requirements page; lines starting with "-" or "<" are headings and bullets
// for the list's drawing.
std::vector<std::string> RequisitosDelGrado(int grado) {
    std::vector<std::string> l;
    l.push_back("-     " + T(txt::RequisitosAccesoCorto));
    l.push_back("");
    l.push_back(T(txt::AccesoGrado));
    // The cut-off level: marks of 1.1 or less are no marks.
    int cuantas = 0, suma = 0, sobre6 = 0, sobre5 = 0;
    bool conEjemplos = false;
    const std::string_view us = Universidades(grado);
    for (std::size_t k = 0; k < us.size(); ++k) {
        const int v = NotaEn(grado, k);
        // Marks of 11 tenths or less are skipped, as no marks.
        if (v <= 11) continue;
        ++cuantas, suma += v;
        conEjemplos = conEjemplos || g::NotaDeEjemplo(grado, k);
        if (v > 60) ++sobre6;
        if (v > 50) ++sobre5;
    }
    if (cuantas > 0) {
        // An average that made-up marks went into says so.
        const std::string ejemplos = conEjemplos ? " " + T(txt::IncluyeNotasEjemplo) : std::string();
        // Compared in whole numbers: an average of exactly 6.0 counts as 6 or more.
        if (suma >= 60 * cuantas) {  // an average of 6 or more
            l.push_back(T(txt::NotaMedia) + " " + MediaDeNotas(suma, cuantas) + ejemplos);
        } else {
            l.push_back(T(txt::NotaMediaMenorDeSeis) + ejemplos);
            // Added when some mark passes 6 and more than a fifth pass 5: with 10 marks and 3
            // above 5, 15 > 10.
            if (sobre6 > 0 && sobre5 * 5 > cuantas) l.push_back(T(txt::NotaMasAlta));
        }
    }
    l.push_back("");
    l.push_back(T(txt::FaseEspecifica1));
    l.push_back(T(txt::FaseEspecifica2));
    const int rama = g::CampoGrado(grado, campo::rama);
    l.push_back(Rama(rama));
    l.push_back("");
    l.push_back("-  " + T(txt::MateriasQueMasPonderan));
    l.push_back(T(txt::PonderaUniversidad));
    std::array<bool, 101> puesta{};
    for (int k = 0; k < 4; ++k) {
        const int m = g::CampoGrado(grado, campo::materia1 + k);
        // The end marker stops the four subject fields, with a line saying the weighting depends
        // on the university.
        if (m == campo::finMaterias) {
            l.push_back("    " + T(txt::DependeDeLaUniversidad));
            break;
        }
        if (m > 0) {
            l.push_back("<  " + Materia(m));
            // Subjects already listed are remembered so the recommended list below skips them.
            if (m <= 100) puesta[static_cast<std::size_t>(m)] = true;
        }
    }
    l.push_back("");
    l.push_back(T(txt::OtrasMateriasRecomendadas));
    auto materias = [&](std::initializer_list<int> lista) {
        for (int m : lista)
            if (!puesta[static_cast<std::size_t>(m)]) l.push_back("<  " + Materia(m));
    };
    switch (rama) {
    case 1: l.push_back("<  " + T(txt::MateriasAfines)); break;
    case 2: materias({3, 21, 4, 10, 23}); break;
    case 3:
        materias({9, 16, 13, 15, 18});
        l.push_back("<  " + T(txt::OtrasMateriasHumanidades));
        l.push_back("<  " + T(txt::MateriasAfines));
        break;
    case 4: materias({4, 21, 7, 3, 10, 23, 8, 9}); break;
    case 5: materias({19, 11, 4}); break;
    default: break;
    }
    l.push_back("");
    l.push_back(T(txt::HayNotasDeEjemplo));
    l.push_back(T(txt::ConsultaWebUniversidad));
    l.push_back(T(txt::NotaAdmisionHasta14));
    l.push_back("");
    l.push_back("- " + T(txt::AccesoDesdeFpSuperior));
    // The access-from-vocational-training paragraph comes from text slots 711 to 715, in order.
    for (int s = 711; s <= 715; ++s) l.push_back(T(s));
    return l;
}

std::vector<std::string> SalidasDelGrado(int grado) {
    if (grado < 1 || grado > g::NumGrados()) return {};
    char clave[16];
    // The key is "<<" and the degree's code in three columns: code 7 gives "<<  7".
    std::snprintf(clave, sizeof clave, "<<%3d", g::CampoGrado(grado, campo::codigo) % 1000);
    auto pagina = g::PaginaDeTexto("grados.txt", clave);
    AvisarSiEnCastellano(pagina, "grados.txt");
    return pagina;
}

void AvisarSiEnCastellano(std::vector<std::string>& pagina, const char* fichero) {
    // A non-empty page read from the Castilian copy gets the notice line put first.
    if (!pagina.empty() && g::PaginaEnCastellano(fichero)) pagina.insert(pagina.begin(), T(txt::PaginaEnCastellano));
}

namespace {
// A report's lines as the layout reads them: a long text goes on over the
// next lines, a name and its figure are "name<TAB>figure" so that the
// figures stand in their own column.
struct Lineas {
    Informe& inf;
    void anadir(const std::string& s) {
        for (const auto& trozo : g::LineasDeInforme(s, kAnchoInforme))
            if (inf.lineas.size() < static_cast<std::size_t>(g::kLineasInforme)) inf.lineas.push_back(trozo);
    }
    void conCifra(const std::string& nombre, const std::string& cifra) {
        const std::string f = Desmarcar(nombre);
        anadir(cifra.empty() ? f : f + "\t" + g::Recortar(cifra));
    }
    // Records the 1-based number of the next line added, so the call goes just before the line to
    // print in bold.
    void negrita() { inf.negritas.push_back(static_cast<int>(inf.lineas.size()) + 1); }
    // A bullet row prints without its mark.
    static std::string Desmarcar(const std::string& s) {
        // " < " becomes three blanks and "<" one, so the text keeps its column.
        if (s.rfind(" < ", 0) == 0) return "   " + s.substr(3);
        if (s.rfind("<", 0) == 0) return " " + s.substr(1);
        return g::QuitarBlancosFinales(s);
    }
};
}  // namespace

Informe InformeDelGrado(int grado) {
    Informe inf;
    Lineas l{inf};
    const std::string nombre = g::NombreGrado(grado);
    // A name of more than 49 characters fills the title alone, without the "degree:" prefix.
    inf.titulo = g::ContarCaracteres(nombre) > 49 ? nombre : T(txt::GradoCorto) + ": " + nombre;
    l.anadir("");
    // Each section opens with a blank line and then a bold first line: its title row.
    l.negrita();
    for (const auto& f : UniversidadesDelGrado(grado).filas) l.conCifra(f.nombre, f.nota);
    l.anadir("");
    l.negrita();
    for (const auto& s : RequisitosDelGrado(grado)) l.anadir(Lineas::Desmarcar(s));
    l.anadir("");
    l.negrita();  // the description is a section of its own
    l.anadir("             " + T(txt::Descripcion));
    for (const auto& s : SalidasDelGrado(grado)) l.anadir(s);
    // The made-up marks notice closes the report when any of the degree's marks is made up, even
    // when none were mixed.
    if (g::NotasDelGrado(grado).HayEjemplos()) {
        l.anadir("");
        l.anadir(AvisoDeEjemplos());
    }
    return inf;
}

Informe InformeDeUniversidad(int universidad, const std::string& nombre) {
    Informe inf;
    Lineas l{inf};
    inf.titulo = T(txt::OfertaDeEstudios) + ": " + g::Recortar(nombre);
    // Asking for at most the report's line limit keeps the rows within what `Lineas` can print.
    const auto filas = GradosDeUniversidad(universidad, static_cast<std::size_t>(g::kLineasInforme));
    l.negrita();
    // The first row is the marks column's heading.
    l.conCifra("    " + T(txt::Grado), filas.empty() ? T(txt::NotaDeCorte) : filas[0].nota);
    for (std::size_t i = 1; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        // Headings (branches, double degrees) in bold.
        if (f.nombre.rfind("-", 0) == 0 || f.nombre.rfind("   ", 0) == 0) l.negrita();
        l.conCifra(f.nombre, f.nota);
    }
    if (g::NotasDeUniversidad(universidad).HayEjemplos()) {
        l.anadir("");
        l.anadir(AvisoDeEjemplos());
    }
    return inf;
}

}  // namespace grados
