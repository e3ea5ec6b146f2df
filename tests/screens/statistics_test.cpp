// The statistics charts: their geometry as tables, the screen's own loader
// and the screen itself on small files the test writes.
#include <climits>
#include <memory>

#include "catalogo.h"
#include "programa.h"
#include "registro.h"
#include "registros.h"
#include "statistics/estadistica.h"
#include "statistics/estadistica_filas.h"

namespace g = globales;
using namespace estad;

namespace {

// ---- geometry ---------------------------------------------------------------

TEST(EstadGeometria, LargosTextosYPosicionesDeLasBarras) {
    struct Caso {
        Modo m;
        int v, largo;
        const char *texto, *creciendo;
        int xTexto;  // from the bar end
    };
    const Caso casos[] = {
        {Modo::Cuenta, 0, 12, "----", "0", 21},     // 40 / 3.4 = 11.8
        {Modo::Cuenta, 3, 13, "3", "3", 21},        // 12.6
        {Modo::Cuenta, 10, 15, "10", "10", 21},     // 14.7
        {Modo::Cuenta, 100, 41, "100", "100", 21},  // 41.2
        {Modo::Cuenta, 500, 159, "500", "500", 21}, // 158.8
        {Modo::Porcentaje, 0, 11, "0.0%", "0.0%", 18},
        {Modo::Porcentaje, 3, 14, "0.3%", "0.3%", 18},
        {Modo::Porcentaje, 125, 136, "12.5%", "12.5%", 18},
        {Modo::Porcentaje, 247, 258, "24.7%", "24.7%", 18},
        {Modo::Porcentaje, -5, 6, "-0.5%", "-0.5%", 18},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(LargoBarra(c.m, c.v), c.largo);
        EXPECT_EQ(TextoValor(c.m, c.v, false), c.texto);
        EXPECT_EQ(TextoValor(c.m, c.v, true), c.creciendo);
        EXPECT_EQ(XTexto(c.m, 400), 400 + c.xTexto);
    }
}

TEST(EstadGeometria, DesplazamientoYFilaDelElegido) {
    struct Caso {
        bool par;
        int items, elegido, maximo, posicion, fila;
    };
    const Caso casos[] = {
        {false, 170, 3, 156, 1, 3},     // the position stays at 1, row 3 grows
        {false, 170, 100, 156, 92, 9},
        {false, 170, 170, 156, 156, 15},
        {false, 5, 3, 1, 1, 3},         // fewer items than rows: the maximum stays 1
        {false, 26, 0, 12, 1, 0},       // nothing chosen: nothing grows
        {true, 26, 26, 18, 18, 9},      // the last family: rows show 18 to 26
        {true, 26, 1, 18, 1, 1},
        {true, 26, 12, 18, 7, 6},
        {true, 4, 4, 1, 1, 4},
        // Chosen numbers from another screen's data at the ends of an int.
        {false, 170, INT_MIN, 156, 1, 0},
        {false, 170, INT_MAX, 156, 156, 0},
        {true, 26, INT_MIN, 18, 1, 0},
        {true, 26, INT_MAX, 18, 18, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.items) + "/" + std::to_string(c.elegido));
        const Desplazamiento d = c.par ? DesplazarPar(c.items, c.elegido) : DesplazarUna(c.items, c.elegido);
        EXPECT_EQ(d.maximo, c.maximo);
        EXPECT_EQ(d.posicion, c.posicion);
        EXPECT_EQ(FilaDe(c.elegido, d.posicion, c.par ? kFilasPar : kFilasUna, c.items), c.fila);
    }
}

TEST(EstadGeometria, FilasDeUnaBarraYDeLaComparacion) {
    Grafico una;
    una.modo = Modo::Cuenta;
    for (int i = 1; i <= 20; ++i) una.items.push_back({i == 2 ? "-Familia" : "T" + std::to_string(i), i == 2 ? 0 : i});
    const auto filas = FilasUna(una, 6);  // items 6..20
    ASSERT_EQ(filas.size(), 15u);
    EXPECT_EQ(filas[0].item, 6);
    EXPECT_EQ(filas[0].barra.arriba, 30);
    EXPECT_EQ(filas[0].barra.abajo, 50);
    EXPECT_EQ(filas[14].barra.arriba, 450);
    EXPECT_EQ(filas[14].item, 20);
    EXPECT_EQ(filas[14].barra.fin, 350 + 18);  // (20 + 40) / 3.4 = 17.6
    const auto cabecera = FilasUna(una, 1)[1];
    EXPECT_TRUE(cabecera.roja);
    EXPECT_EQ(cabecera.etiqueta, "Familia");  // red, without the list's "-"
    una.items[2].etiqueta = "-|Extra";
    EXPECT_EQ(FilasUna(una, 1)[2].etiqueta, "Extra");
    EXPECT_TRUE(FilasUna(una, 1)[2].roja);
    una.items[2].etiqueta = "-";
    EXPECT_EQ(FilasUna(una, 1)[2].etiqueta, "");
    EXPECT_EQ(cabecera.texto, "----");
    EXPECT_EQ(FilasUna(una, 18).size(), 3u);  // as far as items exist

    Grafico par;
    par.modo = Modo::Porcentaje;
    par.items = {{"A", 44, 20}, {"B", 135, 144}};
    const auto p = FilasPar(par, 1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].centro, 80);  // 50 r - 20
    EXPECT_EQ(p[1].estudios.arriba, 70);
    EXPECT_EQ(p[1].estudios.abajo, 90);
    EXPECT_EQ(p[1].estudios.fin, 350 + 135 + 11);
    EXPECT_EQ(p[1].empleo.arriba, 90);
    EXPECT_EQ(p[1].empleo.abajo, 110);
    EXPECT_EQ(p[1].empleo.fin, 350 + 144 + 11);
}

TEST(EstadGeometria, LaBarraCreceEnPasosDeUnDecimo) {
    struct Caso {
        int fin;
        std::vector<int> fines;  // the end after each step; the last one stops the timer
    };
    const Caso casos[] = {
        {362, {362}},  // a short bar grows by 3 at least: one step
        {380, {363, 366, 369, 372, 375, 378, 380}},  // 20 pixels: still 3 a step
        {400, {364, 368, 372, 376, 380, 384, 388, 392, 396, 400, 400}},
        {460, {370, 380, 390, 400, 410, 420, 430, 440, 450, 460, 460}},
        {505, {374, 388, 402, 416, 430, 444, 458, 472, 486, 500, 505}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fin);
        std::vector<int> fines;
        int progreso = 0;
        for (int i = 0; i < 50; ++i) {
            const Paso p = Avanzar(progreso, c.fin);
            progreso = p.progreso;
            fines.push_back(p.fin);
            if (p.acabado) break;
        }
        EXPECT_EQ(fines, c.fines);
    }
}

// ---- numbers and the loader ---------------------------------------------------------

TEST(EstadNumeros, LasMitadesVanAlPar) {
    struct Caso {
        const char* campo;
        int decimas;
    };
    const Caso buenos[] = {{"0.25", 2}, {"0.35", 4}, {"0.15", 2}, {"0.45", 4}, {"0.05", 0},
                           {"2.45", 24}, {"0.251", 3}, {"0.249", 2}, {"12.5", 125}, {" 4.4 ", 44},
                           {"3", 30}, {".5", 5}, {"7.", 70}, {"-0.25", -2}, {"+1.0", 10}};
    for (const auto& c : buenos) {
        int n = -99;
        EXPECT_TRUE(DecimasDe(c.campo, n)) << c.campo;
        EXPECT_EQ(n, c.decimas) << c.campo;
    }
    for (const char* malo : {"", "   ", "4,4", "abc", "1e1", "1.2.3", "-", ".", "4 4"}) {
        int n = 7;
        EXPECT_FALSE(DecimasDe(malo, n)) << malo;
        EXPECT_EQ(n, 7) << malo;  // left alone
    }
    EXPECT_EQ(DividirAlPar(5, 2), 2);
    EXPECT_EQ(DividirAlPar(7, 2), 4);
    EXPECT_EQ(DividirAlPar(-5, 2), -2);
    EXPECT_EQ(DividirAlPar(410, 34), 12);
}

// Figures at the ends of their range: held to a whole share either way, so
// that bars, boxes and the growing bar stay finite and on their side.
TEST(EstadNumeros, LosExtremosSeSujetan) {
    const struct {
        const char* campo;
        int decimas;
    } casos[] = {{"100.0", 1000}, {"99999", 1000}, {"-99999", -1000}, {"2147483648", 1000},
                 {"-2147483648", -1000}, {"999999999999999", 1000}, {"-.99999999999999", -10}};
    for (const auto& c : casos) {
        int n = 0;
        EXPECT_TRUE(DecimasDe(c.campo, n)) << c.campo;
        EXPECT_EQ(n, c.decimas) << c.campo;
    }
    for (const Modo m : {Modo::Cuenta, Modo::Porcentaje})
        for (const int v : {INT_MIN, INT_MIN + 1, -1000, 1000, INT_MAX}) {
            SCOPED_TRACE(v);
            const int largo = LargoBarra(m, v);
            EXPECT_LE(std::abs(largo), kLargoMaximo);
            EXPECT_EQ(largo < 0, v < -40);  // never flips to the other side
            // The growing bar ends, at its end, in a few steps.
            int progreso = 0, pasos = 0;
            Paso p;
            do p = Avanzar(progreso, kOrigen + largo), progreso = p.progreso;
            while (!p.acabado && ++pasos < 100);
            EXPECT_TRUE(p.acabado);
            EXPECT_EQ(p.fin, kOrigen + largo);
        }
    EXPECT_EQ(Porcentaje(INT_MIN), "-214748364.8%");
    Grafico g;
    g.modo = Modo::Porcentaje;
    g.items = {{"A", INT_MIN, INT_MAX}};
    const auto filas = FilasPar(g, 1);
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].estudios.fin, kOrigen - kLargoMaximo);
    EXPECT_EQ(filas[0].empleo.fin, kOrigen + kLargoMaximo);
}

TEST(EstadCargador, PelaConvierteYAcabaEnLaLineaEnBlanco) {
    bool desborde = true;
    EXPECT_EQ(LineasEstad({"  a  ", "\tb\r", std::string("Electr\xF3nica\x01"), " \t ", "d"}, 10, desborde),
              (std::vector<std::string>{"a", "b", "Electrónica"}));
    EXPECT_FALSE(desborde);
    EXPECT_EQ(LineasEstad({"1", "2", "3"}, 2, desborde), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(desborde);
    EXPECT_EQ(LineasEstad({"1", "2", ""}, 2, desborde).size(), 2u);
    EXPECT_FALSE(desborde);  // a blank line ends it before the table is full
}

// ---- the screen -------------------------------------------------------------------------

class Estadisticas : public ::testing::Test {
protected:
    void SetUp() override {
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        std::string fp = "-Familia uno\n";
        for (int i = 2; i <= 170; ++i) fp += "Titulo " + std::to_string(i) + "\n";
        prog.Escribir("fp", fp);
        const char* codigos = "123456789ABCDEFGHIJKLMNOPQ";
        std::string familias, cifras;
        for (int i = 0; i < 26; ++i) {
            familias += std::string(1, codigos[i]) + "Familia " + std::to_string(i + 1) + "\n";
            cifras += Cifras(std::to_string(i / 10) + "." + std::to_string(i % 10), "1.5", 'E');
        }
        prog.Escribir("familias", familias + "\n\n");
        prog.Escribir("fami_estad.txt", cifras);
        ASSERT_TRUE(prog.Arrancar());
        // The places, as the degree screen loads them: title 3 at two places
        // of list 1 (twice at the second), at one of list 4; a place of list
        // 2 past the list's line count is not counted, nor titles out of range.
        auto& cat = g::Cat();
        cat.lu[1].cuenta = 2;
        cat.lu[2].cuenta = 1;
        cat.lu[4].cuenta = 1;
        Lugar(1, 1, {3, 5});
        Lugar(1, 2, {3, 3, 999, -1});
        Lugar(4, 1, {3});
        Lugar(2, 2, {3});
        f = &static_cast<TEstadisticas&>(pantallas::TodasLasFabricas()["TEstadisticas"](app));
        f->AlVolver = [this] { ++vueltas; };
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    // A line of fami_estad.txt: studies in 1-4, jobs in 6-10, source in 12.
    static std::string Cifras(const std::string& estudios, const std::string& empleo, char fuente) {
        return g::AjustarAncho(estudios, 4) + " " + g::AjustarAncho(empleo, 5) + " " + fuente + "\n";
    }
    static void Lugar(int lista, int p, std::vector<int> titulos) {
        auto& m = g::Cat().datluggs.r[static_cast<std::size_t>(lista - 1)];
        m.poner(static_cast<std::size_t>(p), 1, static_cast<int>(titulos.size()));
        for (std::size_t j = 0; j < titulos.size(); ++j) m.poner(static_cast<std::size_t>(p), j + 2, titulos[j]);
    }
    void Avanzar(int ms) { static_cast<ui::HeadlessBackend&>(app.backend()).Advance(ms); }
    bool Guion(const std::string& g) { return prueba::EjecutarGuion(app, salida, g); }

    std::vector<std::string> avisos;
    prueba::Programa prog;
    ui::Application app{ui::CreateHeadlessBackend()};
    TEstadisticas* f = nullptr;
    int vueltas = 0;
    std::ostringstream salida;
};

TEST_F(Estadisticas, LugaresPorTituloDelTercerTitulo) {
    f->TituloElegidoGS = 3;
    f->labelEstad1Click();
    f->Show();
    const auto& d = f->Datos();
    ASSERT_EQ(d.items.size(), 170u);
    EXPECT_EQ(d.items[2].valor, 4);  // a title listed twice at a place counts twice
    EXPECT_EQ(d.items[4].valor, 1);
    EXPECT_EQ(d.items[0].valor, 0);  // the heading row
    EXPECT_TRUE(f->PanelEst1.Visible);
    EXPECT_FALSE(f->PanelEst2.Visible);
    EXPECT_EQ(f->ScrollBar1.Max, 156);
    EXPECT_EQ(f->ScrollBar1.Position, 1);
    EXPECT_EQ(f->FilaElegida(), 3);
    EXPECT_EQ(f->BarraAnimada().arriba, 90);
    EXPECT_EQ(f->BarraAnimada().fin, 350 + 13);  // (4 + 40) / 3.4 = 12.9
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_NE(f->LabelFuente.Caption.find("t758 t759"), std::string::npos);
    EXPECT_TRUE(f->LabelFuente.Visible && f->LabelExplica1.Visible && !f->LabelExplica2.Visible);
    // 3 pixels a step on a bar of 3: the second tick passes the end and stops.
    Avanzar(200);
    EXPECT_EQ(f->Progreso(), 3);
    EXPECT_TRUE(f->Timer1.Enabled());
    Avanzar(200);
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_TRUE(app.Messages.empty());
}

TEST_F(Estadisticas, ElUltimoDeLosTitulosYLaRueda) {
    f->TituloElegidoGS = 170;
    f->labelEstad1Click();
    f->Show();
    EXPECT_EQ(f->ScrollBar1.Position, 156);
    EXPECT_EQ(f->FilaElegida(), 15);
    ASSERT_TRUE(Guion("wheel TEstadisticas.chart1 120\n"
                      "expect TEstadisticas.ScrollBar1.position = 155\n"
                      "wheel TEstadisticas.chart1 -240\n"
                      "expect TEstadisticas.ScrollBar1.position = 156\n"));
    // Scrolled so that the chosen title is out of view: another bar never grows in its place.
    f->ScrollBar1.SetPosition(1);
    EXPECT_EQ(f->FilaElegida(), 0);
    Avanzar(200);
    EXPECT_FALSE(f->Timer1.Enabled());
}

TEST_F(Estadisticas, LaUltimaFamiliaEnLaComparacion) {
    f->FormMouseWheel(120);  // nothing drawn yet: nothing moves
    EXPECT_EQ(f->ScrollBar2.Position, 1);
    f->FamiliaEstadistica = 26;
    f->labelEstad4Click();
    f->Show();
    EXPECT_TRUE(f->PanelEst2.Visible);
    EXPECT_FALSE(f->PanelEst1.Visible);
    EXPECT_EQ(f->ScrollBar2.Max, 18);
    EXPECT_EQ(f->ScrollBar2.Position, 18);
    EXPECT_EQ(f->FilaElegida(), 9);
    const auto& d = f->Datos();
    ASSERT_EQ(d.items.size(), 26u);
    EXPECT_EQ(d.items[25].valor, 25);
    EXPECT_EQ(d.items[25].valor2, 15);
    EXPECT_EQ(d.items[25].etiqueta, "Familia 26");  // characters 2 to 56: no code
    // The red bar of row 9 grows: centre 430, end 350 + 15 + 11.
    EXPECT_EQ(f->BarraAnimada().arriba, 440);
    EXPECT_EQ(f->BarraAnimada().abajo, 460);
    EXPECT_EQ(f->BarraAnimada().fin, 376);
    EXPECT_TRUE(f->Timer2.Enabled());
    Avanzar(100);
    EXPECT_EQ(f->Progreso(), 3);
    EXPECT_TRUE(f->Timer2.Enabled());
    Avanzar(500);
    EXPECT_FALSE(f->Timer2.Enabled());
    // One notch up: one family towards the first, redrawn.
    ASSERT_TRUE(Guion("wheel TEstadisticas.Chart2 120\n"
                      "expect TEstadisticas.ScrollBar2.position = 17\n"));
    EXPECT_EQ(f->FilaElegida(), 0);  // family 26 is now below the last row
    EXPECT_TRUE(f->LabelExplica2.Visible && f->LabelExplica3.Visible && !f->LabelExplica1.Visible);
    // Back: timers stopped, hidden, the caller's screen comes back.
    f->labelEstad4Click();
    ASSERT_TRUE(Guion("click TEstadisticas.ButtonRetroEsta\n"));
    EXPECT_FALSE(f->Visible);
    EXPECT_FALSE(f->Timer2.Enabled());
    EXPECT_EQ(vueltas, 1);
}

TEST_F(Estadisticas, FamiliasEnPorcentaje) {
    f->FamiliaEstadistica = 5;
    f->labelEstad3Click();
    const auto& d = f->Datos();
    EXPECT_EQ(d.modo, Modo::Porcentaje);
    ASSERT_EQ(d.items.size(), 26u);
    EXPECT_EQ(d.items[4].valor, 4);
    EXPECT_EQ(f->ScrollBar1.Max, 12);
    EXPECT_EQ(f->ScrollBar1.Position, 1);
    EXPECT_EQ(f->FilaElegida(), 5);
    EXPECT_EQ(f->BarraAnimada().fin, 350 + 4 + 11);
    EXPECT_FALSE(f->LabelExplica1.Visible);
    EXPECT_NE(f->LabelFuente.Caption.find("t754 t755"), std::string::npos);
}

// A student of another language reads the names and the legend in it; the
// figures are the same for all, and a name file the language lacks is the
// Castilian one.
TEST_F(Estadisticas, NombresYLeyendaEnLaLenguaDelAlumno) {
    EXPECT_EQ(f->LabelVerde.Caption, "t870");
    EXPECT_EQ(f->LabelRojo.Caption, "t871");
    EXPECT_EQ(f->LabelExplica3.Caption, "t872");
    std::string familias;
    for (int i = 0; i < 26; ++i) familias += std::string(1, "123456789ABCDEFGHIJKLMNOPQ"[i]) + "Familia galega " + std::to_string(i + 1) + "\n";
    prog.Escribir("galego/familias", familias);
    g::UsarCarpetaIdioma = true;
    g::CarpetaIdioma = "galego/";
    Tablas t;
    EXPECT_TRUE(CargarTablas(g::DirPrograma, t).empty());
    const Grafico familiasGr = FamiliasEnPorcentaje(t);
    ASSERT_EQ(familiasGr.items.size(), 26u);
    EXPECT_EQ(familiasGr.items[0].etiqueta, "Familia galega 1");
    EXPECT_EQ(familiasGr.items[25].valor, 25);
    EXPECT_EQ(PlazasPorTitulo(t).items[1].etiqueta, "Titulo 2");
    g::UsarCarpetaIdioma = false;
    g::CarpetaIdioma.clear();
}

// A blank third line ends the file: two families; a bad number is told once
// and charted as nothing, never as a figure left from another chart.
TEST_F(Estadisticas, CifrasConLineaEnBlancoYUnDecimalMalo) {
    prog.Escribir("fami_estad.txt", "\t4.4  2.0   O\r\n13,5 14.4  E\n   \n2.0  3.2   E\n");
    auto& otra = *f;
    otra.FamiliaEstadistica = 2;
    otra.labelEstad4Click();
    const auto& d = otra.Datos();
    ASSERT_EQ(d.items.size(), 2u);
    EXPECT_EQ(d.items[0].valor, 44);
    EXPECT_EQ(d.items[0].valor2, 20);
    EXPECT_EQ(d.items[1].valor, 0);
    EXPECT_EQ(d.items[1].valor2, 144);
    EXPECT_EQ(app.Messages, std::vector<std::string>{"problema decimales"});
    EXPECT_EQ(otra.ScrollBar2.Max, 1);
    EXPECT_EQ(otra.FilaElegida(), 2);
    // Published and made-up figures mixed: the made-up ones are marked.
    EXPECT_EQ(d.items[0].etiqueta, "Familia 1");
    EXPECT_EQ(d.items[1].etiqueta, "Familia 2 *");
    EXPECT_NE(otra.LabelFuente.Caption.find("t756 t757"), std::string::npos);
}

TEST_F(Estadisticas, SinFicherosSeAvisaYNoSeDibujaNada) {
    std::filesystem::remove(prog.dir() + "fami_estad.txt");
    f->FamiliaEstadistica = 3;
    const bool fallo = pantallas::FalloAlArrancar();
    f->labelEstad4Click();
    EXPECT_EQ(app.Messages, std::vector<std::string>{g::MensajeFaltaFichero("fami_estad.txt")});
    EXPECT_TRUE(f->Datos().items.empty());
    EXPECT_EQ(f->FilaElegida(), 0);
    Avanzar(100);
    EXPECT_FALSE(f->Timer2.Enabled());
    EXPECT_EQ(pantallas::FalloAlArrancar(), fallo);  // told, not a failed start-up
}

}  // namespace
