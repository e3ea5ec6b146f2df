// What a student gets on paper (issue 29, "Paper"): reports printed through
// the program's own buttons on the shipped data, read back from the PDF with
// the place of every word (pdftotext -bbox-layout).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "comun/carpeta.h"

namespace {

namespace fs = std::filesystem;
using prueba::Carpeta;

bool DatosListos() { return fs::exists(std::string(TASMIRA_DATA) + "/textos"); }
bool HayPdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// Runs the program headless on a script of user actions that prints to
// informe.pdf; the PDF's path, empty when the run failed (the failure says why).
std::string Imprimir(const Carpeta& c, const std::string& guion) {
    c.escribir("guion", "print-to informe.pdf\n" + guion);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(c.ruta("salida.txt").c_str(), "w", stdout) || !freopen(c.ruta("errores.txt").c_str(), "w", stderr) ||
            ::chdir(c.ruta().c_str()) != 0)
            _exit(127);
        execl(TASMIRA_EXE, TASMIRA_EXE, "--headless", "--automate", "guion", static_cast<char*>(nullptr));
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    std::stringstream out;
    out << std::ifstream(c.ruta("salida.txt")).rdbuf() << std::ifstream(c.ruta("errores.txt")).rdbuf();
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0 || !fs::exists(c.ruta("informe.pdf"))) {
        ADD_FAILURE() << "the script did not print:\n" << guion << "\n" << out.str();
        return {};
    }
    return c.ruta("informe.pdf");
}

// A run of words printed on one row of one column: words closer than a
// column's gap belong together. Points, from the sheet's top left corner.
struct Trozo {
    int pagina = 0;
    double x0 = 0, y0 = 0, x1 = 0;
    std::vector<std::string> palabras;
    std::string texto() const {
        std::string s;
        for (const auto& p : palabras) s += (s.empty() ? "" : " ") + p;
        return s;
    }
};

std::string SinEntidades(std::string s) {
    for (auto [e, c] : {std::pair<const char*, const char*>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}})
        for (std::size_t p; (p = s.find(e)) != std::string::npos;) s.replace(p, std::string(e).size(), c);
    return s;
}

std::vector<Trozo> LeerPdf(const std::string& pdf) {
    std::string xml;
    if (FILE* p = ::popen(("pdftotext -bbox-layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char b[4096];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;) xml.append(b, n);
        ::pclose(p);
    }
    struct Palabra {
        int pagina;
        double x0, y0, x1;
        std::string t;
    };
    std::vector<Palabra> ps;
    int pagina = 0;
    const std::regex rp("<page "), rw(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">(.*)</word>)re");
    std::istringstream in(xml);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_search(l, rp)) ++pagina;
        else if (std::regex_search(l, m, rw))
            ps.push_back({pagina, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), SinEntidades(m[4])});
    }
    std::sort(ps.begin(), ps.end(), [](const Palabra& a, const Palabra& b) {
        if (a.pagina != b.pagina) return a.pagina < b.pagina;
        if (std::abs(a.y0 - b.y0) > 1) return a.y0 < b.y0;
        return a.x0 < b.x0;
    });
    std::vector<Trozo> v;
    for (const auto& p : ps) {
        if (v.empty() || v.back().pagina != p.pagina || std::abs(v.back().y0 - p.y0) > 1 || p.x0 - v.back().x1 > 12)
            v.push_back({p.pagina, p.x0, p.y0, p.x1, {}});
        v.back().palabras.push_back(p.t);
        v.back().x1 = p.x1;
    }
    return v;
}

std::vector<std::string> Palabras(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> v;
    for (std::string w; in >> w;) v.push_back(w);
    return v;
}

constexpr double kPulgada = 72;
constexpr double kPieCabecera = 0.8 * kPulgada;  // the header frame ends 0.8 inch down

// The header frame's edges on a page: 0.5 inch from the left; on the right,
// 0.05 inch past the school year, which stands right-aligned inside it.
struct Marco {
    double izquierda = 0.5 * kPulgada, derecha = 0, cursoX0 = 0;
};
Marco MarcoDe(const std::vector<Trozo>& v, int pagina) {
    Marco m;
    for (const auto& t : v)
        if (t.pagina == pagina && t.y0 < kPieCabecera && t.texto() == "2013/14") m.derecha = t.x1 + 0.05 * kPulgada, m.cursoX0 = t.x0;
    return m;
}

// The rows a line of the report took: the piece that starts it, then the
// pieces below it in the same column, until its words are all there.
std::vector<Trozo> FilasDeLinea(const std::vector<Trozo>& v, const std::string& linea) {
    const auto palabras = Palabras(linea);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Trozo& a = v[i];
        if (a.y0 < kPieCabecera || a.palabras.empty() || a.palabras.size() > palabras.size() ||
            !std::equal(a.palabras.begin(), a.palabras.end(), palabras.begin()))
            continue;
        std::vector<Trozo> filas{a};
        std::size_t hechas = a.palabras.size();
        while (hechas < palabras.size()) {
            const Trozo* siguiente = nullptr;
            for (const auto& b : v)
                if (b.pagina == a.pagina && b.y0 > filas.back().y0 + 1 && std::abs(b.x0 - a.x0) < 40 &&
                    (!siguiente || b.y0 < siguiente->y0))
                    siguiente = &b;
            if (!siguiente || siguiente->y0 - filas.back().y0 > 20) break;
            filas.push_back(*siguiente);
            hechas += siguiente->palabras.size();
        }
        std::vector<std::string> juntas;
        for (const auto& f : filas) juntas.insert(juntas.end(), f.palabras.begin(), f.palabras.end());
        if (juntas == palabras) return filas;
    }
    return {};
}

// A degree's row in the "all degrees" tree (its place in carreran).
int FilaDeGrado(const std::string& nombre) {
    std::ifstream f(std::string(TASMIRA_DATA) + "/carreran", std::ios::binary);
    std::string l;
    for (int i = 0; std::getline(f, l); ++i)
        if (l.rfind(nombre, 0) == 0 && l.find_first_not_of(' ', nombre.size()) == std::string::npos) return i;
    return -1;
}

std::string GuionDerecho() {
    return "click Tform0.LabelCarreras\nwait 4000\nclick TForm1.menunuevo1\nchoose TForm1.ComboAgru 4\n"
           "click TForm1.tree row " + std::to_string(FilaDeGrado("Derecho")) + "\nclick TForm1.BotImprimirN\n";
}
// An FP grado superior title found by name, printed from its menu (three columns).
const char* kGuionFarmaceuticos =
    "key F Tform0\ntype TBuscar.EditBuscar \"farmaceuticos biotecnologicos\"\nclick TBuscar.ListResultados row 0\n"
    "wait 3000\nclick TForm8.MenuFpTit5\n";
// The places of Santa Cruz de Tenerife, chosen on the map (one column).
const char* kGuionTenerife =
    "click Tform0.LabelFpS\nwait 3000\nclick TForm8.MenuFP2\nclick TForm8.mapa 203 158\n"
    "click TForm8.ListSelLugFP row 1\nclick TForm8.BotImprimir\n";

}  // namespace

// A line wider than its column goes on over the next rows between whole
// words, and never leaves a word alone on a row; every row stays inside the
// header frame's margins. One proportional three-column report, one in a
// fixed font and one single column.
TEST(Paper, ALineWiderThanItsColumnWrapsWholeWordsNoneLeftAlone) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    if (!HayPdftotext()) GTEST_SKIP() << "pdftotext not installed";
    const struct {
        std::string guion;
        std::vector<std::string> lineas;  // as the data gives them, each wider than its column
    } casos[] = {
        {GuionDerecho(),
         {"- Para ejercer de abogado o procurador hay que cursar además el",
          "- Formación básica de la rama de Ciencias Sociales y Jurídicas"}},
        {kGuionFarmaceuticos,
         {"Organización y gestión en industrias farmacéuticas",
          "Con el título de Técnico Superior accedes a la universidad"}},
        {kGuionTenerife,
         {"Los centros de esta lista son ejemplos. La oferta real de la comunidad está en "
          "www.gobiernodecanarias.org/educacion"}},
    };
    for (const auto& c : casos) {
        Carpeta dir;
        const std::string pdf = Imprimir(dir, c.guion);
        if (pdf.empty()) continue;
        const auto v = LeerPdf(pdf);
        for (const auto& linea : c.lineas) {
            SCOPED_TRACE(linea);
            const auto filas = FilasDeLinea(v, linea);
            ASSERT_FALSE(filas.empty()) << "its words are not printed whole and in order";
            EXPECT_GE(filas.size(), 2u) << "it was meant to wrap";
            const Marco m = MarcoDe(v, filas[0].pagina);
            for (const auto& f : filas) {
                EXPECT_GE(f.palabras.size(), 2u) << "a word alone on a row: " << f.texto();
                EXPECT_GE(f.x0, m.izquierda - 1) << f.texto();
                EXPECT_LE(f.x1, m.derecha + 1) << f.texto();
            }
        }
    }
}

// A title longer than 65 characters prints whole, clear of the school year
// beside it, on a portrait page and on a landscape one.
TEST(Paper, ALongTitlePrintsWholeInsideTheHeader) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    if (!HayPdftotext()) GTEST_SKIP() << "pdftotext not installed";
    const struct {
        std::string guion, titulo;
    } casos[] = {
        // 75 characters, one column (portrait).
        {"key C Tform0\ntype TBuscar.EditBuscar \"conduccion medio natural\"\nclick TBuscar.ListResultados row 0\n"
         "wait 3000\nclick TForm3.BotImprimir\nclick TForm3.mapa 212 103\nclick TForm3.BotAceptar\n",
         "Conducción de Act. Físico-Deportivas en el Medio Natural (FP Grado Medio)"},
        // 79 characters, three columns (landscape).
        {kGuionFarmaceuticos, "Fabricación de Productos Farmacéuticos y Biotecnológicos (FP Grado Superior)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        ASSERT_GT(c.titulo.size(), 65u);
        Carpeta dir;
        const std::string pdf = Imprimir(dir, c.guion);
        if (pdf.empty()) continue;
        const auto v = LeerPdf(pdf);
        const Marco m = MarcoDe(v, 1);
        ASSERT_GT(m.derecha, 0) << "no school year in the header";
        // The title's rows: the header's text below the school's name, left of the school year.
        std::vector<std::string> palabras;
        for (const auto& t : v)
            if (t.pagina == 1 && t.y0 > 0.3 * kPulgada && t.y0 < kPieCabecera && t.x1 < m.cursoX0) {
                palabras.insert(palabras.end(), t.palabras.begin(), t.palabras.end());
                EXPECT_GE(t.x0, m.izquierda);
            }
        EXPECT_EQ(palabras, Palabras(c.titulo));
        for (const auto& t : v) {  // nothing of it runs under the school year
            if (t.pagina == 1 && t.y0 > 0.3 * kPulgada && t.y0 < kPieCabecera && t.x1 >= m.cursoX0 && t.x0 < m.derecha) {
                EXPECT_EQ(t.texto(), "2013/14");
            }
        }
    }
}

// The lists' bullet markup ("<" at the start of a line) never reaches paper,
// and a three-column page keeps its columns inside the header frame's
// margins, the page number beside it.
TEST(Paper, NoMarkersPrintAndThreeColumnsKeepTheFramesMargins) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    if (!HayPdftotext()) GTEST_SKIP() << "pdftotext not installed";
    {
        // The other studies' page lists the artistic specialties as bullet rows.
        Carpeta dir;
        const std::string pdf = Imprimir(dir, "click Tform0.LabelCarreras\nwait 4000\nclick TForm1.menui6\n"
                                              "click TForm1.ListComunidad row 0\nclick TForm1.BotImprimir\n");
        ASSERT_FALSE(pdf.empty());
        const auto v = LeerPdf(pdf);
        bool especialidad = false;
        for (const auto& t : v) {
            EXPECT_EQ(t.texto().find('<'), std::string::npos) << t.texto();
            especialidad = especialidad || t.texto().rfind("Música (composición", 0) == 0;
        }
        EXPECT_TRUE(especialidad) << "the bullet row is not printed";
    }
    for (const std::string& guion : {GuionDerecho(), std::string(kGuionFarmaceuticos)}) {
        Carpeta dir;
        const std::string pdf = Imprimir(dir, guion);
        if (pdf.empty()) continue;
        const auto v = LeerPdf(pdf);
        int paginas = 0;
        for (const auto& t : v) paginas = std::max(paginas, t.pagina);
        for (int p = 1; p <= paginas; ++p) {
            SCOPED_TRACE("page " + std::to_string(p));
            const Marco m = MarcoDe(v, p);
            ASSERT_GT(m.derecha, 6 * kPulgada) << "no school year in the header";
            std::vector<double> columnas;  // where the body's rows start
            bool numero = false;
            for (const auto& t : v) {
                if (t.pagina != p) continue;
                if (t.y0 < kPieCabecera) {
                    numero = numero || (t.texto() == std::to_string(p) && t.x0 > m.derecha);
                    continue;
                }
                EXPECT_GE(t.x0, m.izquierda - 1) << t.texto();
                EXPECT_LE(t.x1, m.derecha + 1) << t.texto();
                if (std::none_of(columnas.begin(), columnas.end(), [&](double x) { return std::abs(x - t.x0) < 45; }))
                    columnas.push_back(t.x0);
            }
            EXPECT_TRUE(numero) << "no page number beside the frame";
            if (p == 1) {
                EXPECT_GE(columnas.size(), 3u) << "three columns on the first page";
            }
        }
    }
}
