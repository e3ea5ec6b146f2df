#include "informe.h"

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "fixture.h"

using namespace globales;

namespace {

const Hoja kA4{300, 300, 2480, 3508};  // A4 portrait at 300 ppi

class Informes : public prueba::ConEstado {
protected:
    TablaInforme& Llenar(int n, const std::string& titulo = "  Mi informe  ") {
        TablaInforme& t = Informe(1);
        t[0] = titulo;
        for (int i = 1; i <= kLineasInforme; ++i)
            t[static_cast<std::size_t>(i)] = i <= n ? "linea " + std::to_string(i) + "   " : "resto";
        return t;
    }
    // Body texts (not the header's) of a page, keyed by line number.
    static std::map<int, const Trazo*> Cuerpo(const Documento& d, int pagina) {
        std::map<int, const Trazo*> m;
        for (const Trazo* t : d.TextosDePagina(pagina))
            if (t->texto.rfind("linea ", 0) == 0) m[std::stoi(t->texto.substr(6))] = t;
        return m;
    }
    static std::set<int> Xs(const std::map<int, const Trazo*>& m) {
        std::set<int> s;
        for (auto& [i, t] : m) s.insert(t->x);
        return s;
    }
};

}  // namespace

TEST_F(Informes, UnaColumnaPasaDePaginaCadaSetentaLineas) {
    Documento d = MaquetarTresColumnas(Llenar(74), 74, false, kA4);
    EXPECT_FALSE(d.apaisado);
    EXPECT_EQ(d.paginas, 2);
    EXPECT_EQ(d.titulo, "el Tasmira");
    auto p1 = Cuerpo(d, 1), p2 = Cuerpo(d, 2);
    EXPECT_EQ(p1.size(), 70u);
    EXPECT_EQ(p2.size(), 4u);
    EXPECT_EQ(p2.begin()->first, 71);
    EXPECT_EQ(p1[1]->fuente, "Arial");
    EXPECT_EQ(p1[1]->puntos, 10);
    // Rows go down the page, one grid row each; page 2 starts at the top again.
    EXPECT_LT(p1[1]->y, p1[2]->y);
    EXPECT_EQ(p2[71]->y, p1[1]->y);
    EXPECT_EQ(p1[1]->x, static_cast<int>(std::lround(5.0 * 2480 / 50)));
    EXPECT_EQ(p1[1]->y, static_cast<int>(std::lround(6.0 * 3508 / 78)));
}

TEST_F(Informes, TamanoDoceCabenCincuenta) {
    Documento d = MaquetarUnaColumna(Llenar(60), 60, true, 12, kA4);
    EXPECT_EQ(Cuerpo(d, 1).size(), 50u);
    EXPECT_EQ(Cuerpo(d, 2).size(), 10u);
    EXPECT_EQ(Cuerpo(d, 1)[1]->fuente, "Courier New");
    EXPECT_EQ(Cuerpo(d, 1)[1]->puntos, 12);
    // One row more than a page: no page of its own, the rows a little closer.
    Documento una = MaquetarUnaColumna(Llenar(51), 51, true, 12, kA4);
    EXPECT_EQ(una.paginas, 1);
    EXPECT_EQ(Cuerpo(una, 1).size(), 51u);
    EXPECT_LT(Cuerpo(una, 1)[51]->y, 3508 - 2 * 300 / 10);  // above the sheet's last two tenths of an inch
}

TEST_F(Informes, TresColumnasSegunLineasYFuente) {
    struct Caso {
        int n;
        bool fijo;
        int paginas;
        std::vector<std::size_t> lineasPorPagina;
        int filas;
    } casos[] = {
        {75, false, 1, {75}, 25},
        {75, true, 1, {75}, 25},
        {150, true, 1, {150}, 50},
        {300, true, 2, {150, 150}, 50},
        {160, false, 2, {120, 40}, 40},
        {151, true, 1, {151}, 51},  // no lone line on a second page: 51 rows a column
        {152, true, 2, {150, 2}, 50},
        {1500, false, 10, {150}, 50},
    };
    for (const auto& c : casos) {
        Documento d = MaquetarTresColumnas(Llenar(c.n), c.n, c.fijo, kA4);
        SCOPED_TRACE(std::to_string(c.n) + (c.fijo ? " fixed" : " proportional"));
        EXPECT_TRUE(d.apaisado);
        EXPECT_EQ(d.paginas, c.paginas);
        for (std::size_t p = 0; p < c.lineasPorPagina.size(); ++p)
            EXPECT_EQ(Cuerpo(d, static_cast<int>(p + 1)).size(), c.lineasPorPagina[p]);
        auto p1 = Cuerpo(d, 1);
        // Line r and line r + rows share a row in neighbouring columns.
        EXPECT_EQ(p1[1]->y, p1[1 + c.filas]->y);
        EXPECT_LT(p1[1]->x, p1[1 + c.filas]->x);
        EXPECT_EQ(p1[c.filas]->x, p1[1]->x);
        EXPECT_EQ(p1[1]->texto, "linea 1");  // trailing blanks removed
        EXPECT_EQ(p1[1]->puntos, 8);
        EXPECT_EQ(p1[1]->fuente, c.fijo ? "Courier New" : "Arial");
    }
}

TEST_F(Informes, CientoSesentaProporcionalUsaUnaColumnaEnLaSegundaPagina) {
    Documento d = MaquetarTresColumnas(Llenar(160), 160, false, kA4);
    EXPECT_EQ(Xs(Cuerpo(d, 1)).size(), 3u);
    EXPECT_EQ(Xs(Cuerpo(d, 2)).size(), 1u);
    EXPECT_EQ(Cuerpo(d, 2).begin()->first, 121);
}

TEST_F(Informes, NegritasSeAplicanYSeVacian) {
    Negritas().Anadir(2);
    Negritas().Anadir(500);  // beyond n: ignored
    TablaInforme& t = Llenar(10);
    Documento d = MaquetarUnaColumna(t, 10, false, 10, kA4);
    auto p = Cuerpo(d, 1);
    EXPECT_TRUE(p[2]->negrita);
    EXPECT_FALSE(p[3]->negrita);
    EXPECT_EQ(Negritas().cuenta, 0);
    EXPECT_EQ(t.linea(11), "");  // entries after n are emptied
    EXPECT_EQ(t.linea(1500), "");
}

TEST_F(Informes, CabeceraConCentroTituloYNumeroDePagina) {
    NombreCentro = "IES Ejemplo";
    Documento d = MaquetarTresColumnas(Llenar(300), 300, true, kA4);
    for (int p = 1; p <= 2; ++p) {
        std::set<std::string> textos;
        for (const Trazo* t : d.TextosDePagina(p)) textos.insert(t->texto);
        EXPECT_TRUE(textos.count("IES Ejemplo"));
        EXPECT_TRUE(textos.count("Mi informe"));
        EXPECT_TRUE(textos.count("2013/14"));
        EXPECT_TRUE(textos.count(std::to_string(p)));
    }
    // One page of three columns is numbered too.
    Documento una = MaquetarTresColumnas(Llenar(75), 75, false, kA4);
    std::set<std::string> textosUna;
    for (const Trazo* t : una.TextosDePagina(1)) textosUna.insert(t->texto);
    EXPECT_TRUE(textosUna.count("1"));
    // A single-column report that runs onto a second page repeats its header
    // and title there, and numbers its pages; one page stays unnumbered.
    Documento u = MaquetarUnaColumna(Llenar(74), 74, false, 10, kA4);
    ASSERT_EQ(u.paginas, 2);
    for (int p = 1; p <= 2; ++p) {
        std::set<std::string> textos;
        for (const Trazo* t : u.TextosDePagina(p)) textos.insert(t->texto);
        EXPECT_TRUE(textos.count("Mi informe")) << p;
        EXPECT_TRUE(textos.count("2013/14")) << p;
        EXPECT_TRUE(textos.count(std::to_string(p))) << p;
    }
    Documento corto = MaquetarUnaColumna(Llenar(10), 10, false, 10, kA4);
    int cabeceras = 0, numeros = 0;
    for (const Trazo& t : corto.trazos) cabeceras += t.texto == "2013/14", numeros += t.texto == "1";
    EXPECT_EQ(cabeceras, 1);
    EXPECT_EQ(numeros, 0);
}

// Every character 40 pixels wide: the single column (from x 248 to the
// frame's edge at 2175 on A4 at 300 ppi) holds 48 of them.
int Cuarenta(std::string_view s, const std::string&, int, bool) { return 40 * static_cast<int>(ContarCaracteres(s)); }

struct Fila {
    std::string texto, cifra;
    bool operator==(const Fila&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Fila& f) { return o << '"' << f.texto << "\" | \"" << f.cifra << '"'; }

// The body rows of page 1 of a single-column report, top to bottom, with the
// figure printed on each row.
std::vector<Fila> FilasDe(const Documento& d, int izquierda, int derecha) {
    std::map<int, Fila> porY;
    for (const Trazo* t : d.TextosDePagina(1)) {
        if (t->y < 200) continue;  // the header
        if (t->x == izquierda && t->alineacion == Alineacion::Izquierda) porY[t->y].texto = t->texto;
        else if (t->x == derecha && t->alineacion == Alineacion::Derecha) porY[t->y].cifra = t->texto;
        else ADD_FAILURE() << "text out of its column: " << t->texto << " at " << t->x;
    }
    std::vector<Fila> v;
    for (auto& [y, f] : porY) v.push_back(f);
    return v;
}

TEST_F(Informes, LineaMasAnchaQueSuColumnaSigueEnLaFilaSiguiente) {
    const std::string q60(60, 'q');
    struct Caso {
        std::vector<std::string> lineas;
        std::vector<Fila> filas;
    } casos[] = {
        {{"Grado en Economía"}, {{"Grado en Economía", ""}}},
        {{std::string(48, 'x')}, {{std::string(48, 'x'), ""}}},
        // 58 characters: two rows, evened out (never "... la Universidad" over
        // "de Santiago" alone), the second indented.
        {{"Grado en Ingeniería Química por la Universidad de Santiago"},
         {{"Grado en Ingeniería Química por", ""}, {"    la Universidad de Santiago", ""}}},
        // The continuation keeps the line's own indent and adds four blanks.
        {{"   Ciencias Jurídicas de las Administraciones Públicas y más"},
         {{"   Ciencias Jurídicas de las", ""}, {"       Administraciones Públicas y más", ""}}},
        // One word more than a row: it does not go on alone.
        {{std::string(41, 'x') + " Grado Medio"}, {{std::string(41, 'x'), ""}, {"    Grado Medio", ""}}},
        // A word wider than the column is cut where the column ends.
        {{q60}, {{q60.substr(0, 48), ""}, {"    " + q60.substr(48), ""}}},
        // A name and its figure: the figure in its own column, the heading's
        // title over it; a long name wraps before the widest figure, here the
        // heading's title.
        {{"    Universidad\tNota de corte", "Universidad de Granada\t7.9",
          "Universidad Politécnica de Madrid y sus escuelas\t10.5"},
         {{"    Universidad", "Nota de corte"},
          {"Universidad de Granada", "7.9"},
          {"Universidad Politécnica de", ""},
          {"    Madrid y sus escuelas", "10.5"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lineas[0]);
        TablaInforme& t = Informe(1);
        t[0] = "Informe";
        for (std::size_t i = 0; i < c.lineas.size(); ++i) t[i + 1] = c.lineas[i];
        const int n = static_cast<int>(c.lineas.size());
        Documento d = MaquetarUnaColumna(t, n, false, 10, kA4, Cuarenta);
        EXPECT_EQ(FilasDe(d, 248, 2175), c.filas);
    }
}

// A title is never cut: a smaller size, then two rows, always clear of the
// school year; a long school name takes a smaller size clear of "Curso".
// (Estimated widths, as without a printer: half an em a letter.)
TEST_F(Informes, TituloYCentroLargosSinCortarYSinPisarElCurso) {
    const std::string centro = "Instituto de Educación Secundaria " + std::string(46, 'c');  // 80 letters
    NombreCentro = centro;
    std::string largo = "Oferta de estudios:";
    while (ContarCaracteres(largo) < 130) largo += " Palmas de Gran Canaria";
    auto ancho = [](const Trazo* x) { return static_cast<int>(ContarCaracteres(x->texto)) * x->puntos * 300 / 72 / 2; };
    for (const std::string& titulo : {std::string("Grado: Derecho"),
                                      std::string("Fabricación de Productos Farmacéuticos y Biotecnológicos (FP Grado Superior)"),
                                      largo}) {
        SCOPED_TRACE(titulo);
        for (bool tres : {false, true}) {
            TablaInforme& t = Llenar(tres ? 80 : 10, titulo);
            Documento d = tres ? MaquetarTresColumnas(t, 80, false, kA4) : MaquetarUnaColumna(t, 10, false, 10, kA4);
            const Trazo *curso = nullptr, *anyo = nullptr, *nombre = nullptr;
            std::vector<const Trazo*> filas;
            for (const Trazo* x : d.TextosDePagina(1)) {
                if (x->y >= 240) continue;  // the body, below the frame (0.8 inch)
                if (x->texto == "2013/14") anyo = x;
                else if (x->texto == centro) nombre = x;
                else if (x->alineacion == Alineacion::Derecha) curso = x;
                else if (x->texto != "1") filas.push_back(x);
            }
            ASSERT_TRUE(anyo && curso && nombre);
            std::string junto;
            for (const Trazo* f : filas) {
                junto += (junto.empty() ? "" : " ") + f->texto;
                EXPECT_GE(f->puntos, 7);
                EXPECT_LT(f->x + ancho(f), anyo->x - ancho(anyo)) << f->texto << " at " << f->puntos;
            }
            EXPECT_EQ(junto, titulo);  // whole
            EXPECT_EQ(filas.size(), !tres && ContarCaracteres(titulo) > 100 ? 2u : 1u);
            EXPECT_LT(nombre->x + ancho(nombre) / 2, curso->x - ancho(curso)) << nombre->puntos;
            EXPECT_GT(nombre->x - ancho(nombre) / 2, 300);  // clear of the guide girl
        }
    }
}

// Bullet rows print without their mark; "<<" is no mark.
TEST_F(Informes, LaMarcaDeVinetaNoSeImprime) {
    TablaInforme& t = Informe(1);
    t[0] = "Informe";
    t[1] = " < Universidad de Almería";
    t[2] = "<Música (composición)";
    t[3] = "<<123";
    t[4] = "a < b";
    Documento d = MaquetarUnaColumna(t, 4, false, 10, kA4, Cuarenta);
    EXPECT_EQ(FilasDe(d, 248, 2175), (std::vector<Fila>{{"   Universidad de Almería", ""}, {" Música (composición)", ""},
                                                        {"<<123", ""}, {"a < b", ""}}));
}

TEST_F(Informes, TresColumnasCuentanLasFilasDeLasLineasPartidas) {
    TablaInforme& t = Llenar(75);
    t[1] = "linea 1 " + std::string(40, 'a') + " fin";  // 24 characters fit a column
    Negritas().Anadir(1);
    Documento d = MaquetarTresColumnas(t, 75, false, kA4, Cuarenta);
    // Line 1 takes four rows, 78 in all: 26 to a column, so line 24 opens the second.
    auto p1 = Cuerpo(d, 1);
    EXPECT_EQ(p1[24]->y, p1[1]->y);
    EXPECT_GT(p1[24]->x, p1[1]->x);
    EXPECT_EQ(p1[23]->x, p1[1]->x);
    EXPECT_EQ(p1[1]->texto, "linea 1");
    std::vector<const Trazo*> siguen;
    for (const Trazo* x : d.TextosDePagina(1))
        if (x->texto.rfind("    a", 0) == 0 || x->texto == "    fin") siguen.push_back(x);
    ASSERT_EQ(siguen.size(), 3u);  // 20 + 20 a's, then "fin"
    for (const Trazo* x : siguen) {
        EXPECT_TRUE(x->negrita);
        EXPECT_EQ(x->x, p1[1]->x);
    }
}

TEST(LineasDeInforme, PartidasEntrePalabrasSinPasarDelAncho) {
    struct Caso {
        std::string texto;
        std::size_t ancho;
        std::vector<std::string> lineas;
    } casos[] = {
        {"Grado en Química", 65, {"Grado en Química"}},
        // Letters, not bytes: "Administración de Empresas" and its indent are 30.
        {"Doble grado en Derecho y Administración de Empresas", 30,
         {"Doble grado en Derecho y", "    Administración de Empresas"}},
        {"  - Ciencias Jurídicas   ", 16, {"  - Ciencias", "      Jurídicas"}},
        {"http://www.universidad-ejemplo.es", 20, {"http://www.universid", "    ad-ejemplo.es"}},
        {"ééééé", 5, {"ééééé"}},
        {"éééééé", 5, {"ééééé", "    é"}},  // a word longer than a line: cut between letters
        // The rows evened out: no word left alone on the last one.
        {"Las notas de ejemplo no son oficiales cada año", 40,
         {"Las notas de ejemplo no", "    son oficiales cada año"}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LineasDeInforme(c.texto, c.ancho), c.lineas) << c.texto;
        for (const auto& l : LineasDeInforme(c.texto, c.ancho)) EXPECT_LE(ContarCaracteres(l), std::max<std::size_t>(c.ancho, 6));
    }
}

TEST(Gradiente, DeBlancoAGranate) {
    const Color blanco{255, 255, 255}, granate{0x80, 0, 0};
    EXPECT_EQ(ColorGradiente(blanco, granate, 0, 100), blanco);
    EXPECT_EQ(ColorGradiente(blanco, granate, 50, 100), (Color{191, 127, 127}));
    EXPECT_EQ(ColorGradiente(blanco, granate, 99, 100), (Color{129, 3, 3}));
    EXPECT_EQ(ColorGradiente(blanco, granate, 5, 0), blanco);
}
