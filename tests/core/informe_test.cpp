#include "informe.h"

#include <cmath>
#include <map>
#include <set>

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
    Documento d = MaquetarUnaColumna(Llenar(51), 51, true, 12, kA4);
    EXPECT_EQ(Cuerpo(d, 1).size(), 50u);
    EXPECT_EQ(Cuerpo(d, 2).size(), 1u);
    EXPECT_EQ(Cuerpo(d, 1)[1]->fuente, "Courier New");
    EXPECT_EQ(Cuerpo(d, 1)[1]->puntos, 12);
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
        {151, true, 2, {150, 1}, 50},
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
    // A single-column report has its header on page 1 only, unnumbered.
    Documento u = MaquetarUnaColumna(Llenar(74), 74, false, 10, kA4);
    int cabeceras = 0;
    for (const Trazo& t : u.trazos) cabeceras += t.texto == "2013/14";
    EXPECT_EQ(cabeceras, 1);
}

TEST(Gradiente, DeBlancoAGranate) {
    const Color blanco{255, 255, 255}, granate{0x80, 0, 0};
    EXPECT_EQ(ColorGradiente(blanco, granate, 0, 100), blanco);
    EXPECT_EQ(ColorGradiente(blanco, granate, 50, 100), (Color{191, 127, 127}));
    EXPECT_EQ(ColorGradiente(blanco, granate, 99, 100), (Color{129, 3, 3}));
    EXPECT_EQ(ColorGradiente(blanco, granate, 5, 0), blanco);
}
