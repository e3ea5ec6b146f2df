// The itineraries screen and the school questionnaire on small tables the
// test writes itself.
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "aviso.h"
#include "catalogo.h"
#include "ui/headless/headless.h"
#include "hub/principal.h"
#include "itineraries/itinerarios.h"
#include "programa.h"
#include "registro.h"
#include "registros.h"

namespace g = globales;
namespace it = itinerarios;

namespace {

// Statements: 1 weight 9 yes/no; 2 weight 8 on five answers; 3 to 6 one of
// each other weight; 7 to 35 weight 2 on four answers; 36 to 48 one per
// itinerary (weight 5 on four answers). Maxima of 1..35: 75 + 29 x 3 = 162.
std::string Cuestion() {
    std::string s = "92Uno\n85Dos\n53Tres\n44Cuatro\n34Cinco\n23Seis\n";
    for (int r = 7; r <= 35; ++r) s += "24Fila " + std::to_string(r) + "\n";
    for (int r = 36; r <= 48; ++r) s += "53Fila " + std::to_string(r) + "\n";
    return s;
}

std::string Itinerar() {
    std::string s;
    for (int i = 1; i <= 13; ++i) s += "Itinerario " + std::to_string(i) + "\n";
    for (int i = 14; i <= 20; ++i) s += "\n";
    s += "Resultado\n";
    for (int i = 22; i <= 27; ++i) s += "Estudios " + std::to_string(i) + "\n";
    s += "\n\n";
    for (int k = 1; k <= 23; ++k) s += "Consejo " + std::to_string(k) + "\n";
    return s;
}

// Itinerary g is statement 35 + g; the checks 14..19 are statements 1..7.
it::Grupos GruposPrueba() {
    it::Grupos gr;
    for (int k = 1; k <= 13; ++k) gr[static_cast<std::size_t>(k)] = {35 + k};
    gr[14] = {1, 2};
    gr[15] = {3};
    gr[16] = {4};
    gr[17] = {5};
    gr[18] = {6};
    gr[19] = {7};
    return gr;
}

class Itinerarios : public ::testing::Test {
protected:
    void SetUp() override {
        g::NombreAlumno.clear();
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        prog.Escribir("cuestion", Cuestion());
        prog.Escribir("itinerar", Itinerar());
        prog.Escribir("materias", "11Comun 1\n12Artes 1\n30Comun 3\n50Ciclo a\n51Ciclo b\n52Ciclo c\n");
        prog.Escribir("informa", "23uno\n20dos\n23tres\n41cuatro\n 5cinco\n");
        prog.Escribir("fps", "1      Titulo uno\n 2     Titulo dos\n");
        // The course after the student's name comes from the text table, "#"
        // standing for its number (the file is Latin-1: \xBA is the ordinal sign).
        std::string textos;
        for (int i = 1; i <= g::kUltimoSlotCopiado; ++i) textos += i == 911 ? "#\xBA de ESO\n" : "t" + std::to_string(i) + "\n";
        prog.Escribir("textos", textos);
        for (const char* m : {"mapa", "mapac", "mapam"}) prog.Imagen(m, 281, 220, ui::Color(200, 220, 240));
        for (const char* m : {"chica.bmp", "heli.bmp", "suelo", "marcode", "marcoiz", "marcoar"})
            prog.Imagen(m, 40, 40, ui::Color(90, 60, 30));
        const auto puntos = registros::Escribir(*std::make_unique<registros::Puntos3>());
        ASSERT_TRUE(registros::GrabarFichero(prog.dir() + "puntos3", std::span<const std::uint8_t>(puntos)));
        ASSERT_TRUE(prog.Arrancar());
        app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        pantallas::Fabricas fab;
        pantallas::RegistrarItinerarios(fab);
        f2 = static_cast<TForm2*>(&fab["TForm2"](app));
        ASSERT_TRUE(avisos.empty()) << avisos[0];
        auto& cat = g::Cat();
        cat.carreran[1] = "Historia";
        cat.carreran[2] = "Fisica";
        cat.carreran.cuenta = 2;
        cat.datgrados.r.poner(1, registros::GradoCampo::rama, 1);
        cat.datgrados.r.poner(1, registros::GradoCampo::itinerario1, 5);
        cat.datgrados.r.poner(2, registros::GradoCampo::rama, 2);
        cat.datgrados.r.poner(2, registros::GradoCampo::itinerario2, 5);
        cat.fp[1] = "Ciclo de arte";
        cat.fp.cuenta = 1;
        cat.datfps.r.poner(1, 3, 5);
        const auto gr = GruposPrueba();
        for (int k = 1; k <= 19; ++k) {
            std::string b;
            for (int q : gr[static_cast<std::size_t>(k)]) b.push_back(static_cast<char>(q));
            cat.datgrub.b[2][static_cast<std::size_t>(k)] = b;
        }
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }
    // Clicks row r of the grid n times.
    void Responder(int r, int n) {
        for (int i = 0; i < n; ++i) {
            f2->Gcuestio.Row = r;
            f2->GcuestioClick();
        }
    }
    static it::Respuestas Filas(std::initializer_list<std::pair<int, int>> estados) {
        it::Respuestas r;
        std::istringstream in(Cuestion());
        std::string l;
        while (std::getline(in, l)) r.filas.push_back(it::LeerPregunta(l));
        for (auto [fila, estado] : estados) r.filas[static_cast<std::size_t>(fila)].estado = estado;
        return r;
    }

    prueba::Programa prog;
    ui::Application app{ui::CreateHeadlessBackend()};
    Tform0* hub = nullptr;
    TForm2* f2 = nullptr;
    std::vector<std::string> avisos;
    std::ostringstream salida;
};

// ---- scoring -----------------------------------------------------------------

TEST_F(Itinerarios, PuntosYEscalasSegunLasTablas) {
    struct Caso { int peso, escala, estado; double puntos; };
    const Caso casos[] = {
        {9, 2, 2, 30}, {9, 2, 1, 0}, {9, 2, 3, 0}, {8, 5, 5, 20}, {8, 5, 4, 15}, {9, 5, 3, 16},
        {5, 3, 4, 10}, {5, 3, 5, 0}, {2, 4, 3, 2}, {3, 4, 3, 3}, {4, 2, 2, 7}, {6, 2, 2, 0}, {0, 4, 4, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(it::Puntos(c.peso, c.escala, c.estado), c.puntos) << c.peso << "/" << c.escala << "/" << c.estado;
    for (auto [peso, maximo] : {std::pair{2, 3}, {3, 5}, {4, 7}, {5, 10}, {8, 20}, {9, 30}, {0, 7}, {6, 7}})
        EXPECT_EQ(it::Maximo(peso), maximo) << peso;
    // Scales wrap after their last state; 6 stays; an unknown scale changes nothing.
    struct Paso { int escala, estado, siguiente; };
    for (const Paso p : {Paso{2, 2, 1}, {3, 4, 1}, {4, 3, 4}, {5, 5, 1}, {5, 4, 5}, {6, 3, 1}, {0, 3, 3}})
        EXPECT_EQ(it::SiguienteEstado(p.escala, p.estado), p.siguiente) << p.escala << "/" << p.estado;
    int slot = 0;
    std::string marca;
    ASSERT_TRUE(it::EtiquetaDe(5, 3, slot, marca));
    EXPECT_EQ(slot, 129);
    EXPECT_EQ(marca, "*");
    ASSERT_TRUE(it::EtiquetaDe(4, 4, slot, marca));
    EXPECT_EQ(slot, 135);
    EXPECT_EQ(marca, "***");
    EXPECT_FALSE(it::EtiquetaDe(7, 1, slot, marca));
}

TEST_F(Itinerarios, NotaSobreDiezDeLasTreintaYCincoPrimeras) {
    struct Caso { const char* que; it::Respuestas r; const char* nota; };
    it::Respuestas lleno = Filas({});
    for (std::size_t i = 1; i < lleno.filas.size(); ++i) {
        auto& p = lleno.filas[i];
        p.estado = p.escala == 2 ? 2 : p.escala == 5 ? 5 : 4;
    }
    const Caso casos[] = {
        {"nada", Filas({}), " 0.0"},
        {"un si de peso 9", Filas({{1, 2}}), " 1.9"},                             // 300 / 162.01
        {"cinco veces vuelve a nada", Filas({{2, 1}}), " 0.0"},
        {"81 puntos", Filas({{1, 2}, {2, 5}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}), " 5.0"},
        {"72 puntos", Filas({{1, 2}, {2, 5}, {3, 4}, {4, 4}, {5, 4}}), " 4.4"},
        // The second part adds nothing to the mark: all at the top is a 10.
        {"todo arriba", lleno, "10.0"},
    };
    for (const auto& c : casos) EXPECT_EQ(it::Cifra(it::Nota(c.r)), c.nota) << c.que;
}

TEST_F(Itinerarios, ClicsYEnterEnLaRejilla) {
    f2->BotCuestio1Click();
    ASSERT_EQ(f2->Gcuestio.RowCount(), 49);
    EXPECT_EQ(f2->Gcuestio.CellText(0, 1), "Uno");
    Responder(1, 1);
    EXPECT_EQ(f2->Gcuestio.CellText(1, 1), "t141");
    EXPECT_EQ(f2->Gcuestio.CellText(2, 1), "***");
    EXPECT_EQ(f2->Respuestas.Fila(1).estado, 2);
    Responder(2, 5);  // a five-answer row comes back to nothing
    EXPECT_EQ(f2->Gcuestio.CellText(1, 2), "t127");
    EXPECT_EQ(f2->Gcuestio.CellText(2, 2), "");
    Responder(2, 3);
    f2->Gcuestio.Row = 2;
    int enter = ui::key::Return;
    f2->onKeyDown(enter, {});
    EXPECT_EQ(f2->Gcuestio.CellText(1, 2), "t131");
    EXPECT_EQ(f2->Gcuestio.CellText(2, 2), "**");  // the mark waits for the next click
}

TEST_F(Itinerarios, PrimeraParteVeredictosYAvisoDeLimiteUnaVez) {
    auto resultado = [&](std::initializer_list<std::pair<int, int>> respuestas) {
        f2->BotCuestio3Click();
        for (auto [fila, veces] : respuestas) Responder(fila, veces);
        f2->BotResCuesClick();
        return f2->ListresCues.Items;
    };
    // 72 points: 4.4, the borderline text the first time only.
    auto l = resultado({{1, 1}, {2, 4}, {3, 3}, {4, 3}, {5, 3}});
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.begin() + 7),
              (std::vector<std::string>{"t124", "t146", "t147", "t148", "t149"}));
    EXPECT_EQ(l[11], "");
    EXPECT_FALSE(f2->SegundaParte);
    f2->BotResCuesClick();  // back to the grid
    f2->BotResCuesClick();
    l = f2->ListresCues.Items;
    EXPECT_EQ(l[3], "t150");
    EXPECT_EQ(l[4], "t151");
    EXPECT_EQ(l[12], "t202");
    EXPECT_TRUE(f2->BotContinuar.Visible);
    EXPECT_FALSE(f2->grabar.Visible);

    // Three more statements: 81 points, shown as 5.0, goes on to the second part.
    f2->BotResCuesClick();
    for (int fila : {7, 8, 9}) Responder(fila, 3);
    f2->BotResCuesClick();
    l = f2->ListresCues.Items;
    EXPECT_EQ(f2->NotaFinal, 5.0);
    EXPECT_EQ(l[3], "t144");
    EXPECT_EQ(l[4], "t145");  // check group 18 (statement 6) is below 6
    EXPECT_EQ(l[11], "   t125");
    EXPECT_EQ(l[12], "t201");
    ASSERT_TRUE(f2->SegundaParte);
    f2->BotContinuarClick();
    EXPECT_EQ(f2->Gcuestio.RowCount(), 49);
    EXPECT_EQ(f2->Gcuestio.CellText(1, 1), "t141");  // answers kept
    EXPECT_EQ(f2->Gcuestio.CellText(0, 36), "Fila 36");
    EXPECT_FALSE(f2->SoloPrimeraParte);
}

TEST_F(Itinerarios, EmpatesYRecomendaciones) {
    const auto gr = GruposPrueba();
    // Nothing answered: no swaps, itinerary 1 first, one recommendation.
    auto a = it::AnalizarCompleto(Filas({}), gr);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(a.orden[static_cast<std::size_t>(k)], k);
    EXPECT_EQ(g::QuitarBlancosFinales(a.recomendacion1), "Estudios 27 o Estudios 26");
    EXPECT_EQ(a.recomendacion2, "");
    // Itineraries 9 and 4 tied at the top: 4 stays before 9.
    a = it::AnalizarCompleto(Filas({{35 + 9, 3}, {35 + 4, 3}}), gr);
    EXPECT_EQ(a.orden[1], 4);
    EXPECT_EQ(a.orden[2], 9);
    EXPECT_EQ(a.segundo, 4);
    // 5 first on the whole questionnaire, 6 first on its second part: both
    // lead to line 24, so there is no second recommendation.
    auto gr5 = gr;
    gr5[5] = {3};
    a = it::AnalizarCompleto(Filas({{3, 4}, {35 + 6, 3}}), gr5);
    EXPECT_EQ(a.primero, 5);
    EXPECT_EQ(a.segundo, 6);
    EXPECT_EQ(a.recomendacion2, "");
    EXPECT_EQ(a.segunda, 0);
    // 2 first, 9 first on the second part: two recommendations.
    auto gr2 = gr;
    gr2[2] = {3, 37};
    a = it::AnalizarCompleto(Filas({{3, 4}, {35 + 9, 2}}), gr2);
    EXPECT_EQ(a.primero, 2);
    EXPECT_EQ(a.segundo, 9);
    EXPECT_EQ(g::QuitarBlancosFinales(a.recomendacion2), "t123 Estudios 23");
    EXPECT_EQ(a.segunda, 9);
}

// ---- results, details, report ---------------------------------------------------

TEST_F(Itinerarios, ResultadosLineaALineaYFicheroGuardado) {
    f2->BotCuestio1Click();
    Responder(40, 2);  // itinerary 5: 7 of 10
    Responder(41, 1);  // itinerary 6: 4 of 10
    f2->BotResCuesClick();
    const std::string sub(56, '_');
    auto it = [](int k, const char* nota) { return g::AjustarAncho("Itinerario " + std::to_string(k), 45) + nota; };
    const std::vector<std::string> esperado = {
        "       Resultado", "", "t124", "t146", "t147", "t152  0.0", sub, "", "t153", "      Estudios 24", "", sub, "",
        "        Consejo 1", "Consejo 4" + std::string(9, ' ') + "Consejo 3", "  t240", it(5, " 7.0"), it(6, " 4.0"), it(1, " 0.0"),
        it(2, " 0.0"), it(3, " 0.0"), it(4, " 0.0"), "", "  t394", it(5, " 7.0"), it(6, " 4.0"), sub, "", "Consejo 5", "",
        "Consejo 6", "Consejo 7", "Consejo 8", "Consejo 9", "Consejo 10", "Consejo 11", "Consejo 12", "Consejo 13",
        "Consejo 14", "Consejo 15", "Consejo 16", "Consejo 17", "Consejo 18", "", "Consejo 21", "", "Consejo 22",
        "Consejo 23"};
    EXPECT_EQ(f2->ListresCues.Items, esperado);
    EXPECT_TRUE(f2->grabar.Visible);

    // Details of the first ranked line: itinerary 5's cycle and degrees.
    f2->ListresCues.ItemIndex = 16;
    f2->ListresCuesClick();
    EXPECT_TRUE(f2->PanelCar.Visible);
    EXPECT_EQ(f2->ListCar.Items, (std::vector<std::string>{"   Itinerario 5", "", "- t80", "Ciclo de arte", "",
                                                           "- t84 t46", "Historia", "Fisica"}));

    // Saving: an empty name asks again, then the file is written whole.
    const std::string ruta = prog.dir() + "Ana.TXT";
    app.QueueAnswer({ui::Answer::Kind::Name, ""});
    app.QueueAnswer({ui::Answer::Kind::Name, "Ana"});
    app.QueueAnswer({ui::Answer::Kind::Name, ruta});
    f2->grabarClick();
    EXPECT_EQ(g::NombreAlumno, "Ana-4º de ESO");
    std::ifstream in(ruta, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string todo = "Ana-4º de ESO\n\n";
    for (const auto& l : esperado) todo += l + "\n";
    EXPECT_EQ(s.str(), todo);
}

TEST_F(Itinerarios, GuardarSinNombreNoEscribeNada) {
    f2->BotCuestio1Click();
    f2->BotResCuesClick();
    app.QueueAnswer({ui::Answer::Kind::No, ""});
    f2->grabarClick();
    EXPECT_EQ(g::NombreAlumno, "");
    for (const auto& e : std::filesystem::directory_iterator(prog.dir()))
        EXPECT_NE(e.path().extension(), ".TXT") << e.path();
}

TEST_F(Itinerarios, AcabarYVolverPreguntaSiEmpezarDeNuevo) {
    f2->BotCuestio3Click();
    Responder(1, 1);
    f2->acabarCuesClick();
    EXPECT_TRUE(f2->botCuestio.Enabled);
    // No: the answers stay and the whole questionnaire goes on.
    app.QueueAnswer({ui::Answer::Kind::No, ""});
    f2->BotCuestio3Click();
    EXPECT_EQ(f2->Gcuestio.RowCount(), 49);
    EXPECT_EQ(f2->Gcuestio.CellText(1, 1), "t141");
    EXPECT_EQ(f2->Gcuestio.CellText(0, 40), "Fila 40");
    Responder(40, 1);
    EXPECT_EQ(f2->Respuestas.Fila(40).estado, 2);
    f2->acabarCuesClick();
    // Yes: a fresh questionnaire.
    g::NombreAlumno = "Ana";
    app.QueueAnswer({ui::Answer::Kind::Yes, ""});
    f2->BotCuestio1Click();
    EXPECT_EQ(f2->Gcuestio.CellText(1, 1), "");
    EXPECT_EQ(f2->Respuestas.Fila(1).estado, 1);
    EXPECT_EQ(g::NombreAlumno, "");
}

// ---- the chart ----------------------------------------------------------------------

TEST_F(Itinerarios, NodosYListasDelGrafico) {
    EXPECT_EQ(it::Informacion(23), (std::vector<std::string>{"uno", "dos", "tres"}));
    EXPECT_EQ(it::Informacion(5), (std::vector<std::string>{"cinco"}));
    EXPECT_EQ(it::PistaDe(17), "t83 t113 ");
    hub->Show();
    ASSERT_TRUE(Guion(
        "click Tform0.LabelIti\n"
        "wait 3000\n"
        "expect TForm2.visible = true\n"
        "expect TForm2.botCuestio.visible = false\n"
        "click TForm2.BotItinerarios\n"
        "key Return TForm2\nkey Return TForm2\nkey Return TForm2\nkey Return TForm2\n"
        "key Return TForm2\nkey Return TForm2\nkey Return TForm2\n"
        "expect TForm2.BitBtn3.showing = false\n"
        "key Return TForm2\n"
        "expect TForm2.BitBtn3.showing = true\n"
        "expect TForm2.PanelNodo4.left = \"360\"\n"
        "expect TForm2.PanelNodo4.top = \"180\"\n"
        // node 4: topic 23 with the lines of topic 20
        "click TForm2.BitBtn3\n"
        "expect TForm2.List_Sel.items = \"uno|dos|tres\"\n"
        "wait 1000\n"
        "expect TForm2.List_Sel.width = \"340\"\n"
        // a click while a list is open only closes it
        "click TForm2.BitBtn40\n"
        "expect TForm2.List_Sel.showing = false\n"
        "click TForm2.BitBtn40\n"
        "expect TForm2.List_Sel.items = \"t118||Ciclo a|Ciclo b\"\n"
        "click TForm2.BotCerrarV\n"
        // node 3 arms the contextual button: the studies of branch 0
        "click TForm2.B2\n"
        "expect TForm2.List_Sel.items = \"cuatro\"\n"
        "expect TForm2.botContextual.visible = true\n"
        "click TForm2.botContextual\n"
        "expect TForm2.List_Sel.items = \"t58|-t65|t168|t169||t170||Historia||------------||t171||Titulo uno\"\n"
        "click TForm2.BitAcabarLogse\n"
        "expect TForm2.visible = false\n"
        "expect Tform0.visible = true\n"));
}

TEST_F(Itinerarios, PlanImpresoConSusSecciones) {
    const it::Plan p = it::PlanImpreso(8);
    EXPECT_EQ(p.titulo, "t64");
    const std::string guiones = std::string(5, ' ') + std::string(18, '-');
    const std::vector<std::string> inicio = {g::NombreCentro, "", "t66", "", "t71", "", "t64", "", guiones, "",
                                             "t56", "t73", std::string(32, ' '), "Comun 1", "Artes 1", "Comun 3"};
    ASSERT_GE(p.lineas.size(), inicio.size());
    EXPECT_EQ(std::vector<std::string>(p.lineas.begin(), p.lineas.begin() + static_cast<long>(inicio.size())), inicio);
}

}  // namespace

// Every stage of the education diagram can be uncovered from 2º ESO, and an
// arrow lowers the cover of the stage it points to.
TEST(DiagramaEducativo, CadaEtapaSeDescubreDesdeSegundoDeEso) {
    std::vector<bool> vista(it::kEtapas, false);
    vista[0] = true;
    for (bool cambio = true; cambio;) {
        cambio = false;
        for (const it::Flecha& f : it::Flechas()) {
            const auto tapas = it::TapasDe(f.codigo);
            ASSERT_FALSE(tapas.empty()) << f.imagen;
            EXPECT_EQ(tapas.front(), f.hasta - 1) << f.imagen;
            if (vista[static_cast<std::size_t>(f.desde)] && !vista[static_cast<std::size_t>(f.hasta)])
                vista[static_cast<std::size_t>(f.hasta)] = cambio = true;
        }
    }
    EXPECT_EQ(std::count(vista.begin(), vista.end(), true), it::kEtapas);
    EXPECT_TRUE(it::TapasDe(99).empty());
}

TEST_F(Itinerarios, DiagramaSeDescubrePorSusFlechas) {
    hub->Show();
    ASSERT_TRUE(Guion(
        "click Tform0.LabelIti\n"
        "wait 3000\n"
        "click TForm2.BotExplica\n"
        "expect TForm2.PanelExplica.visible = true\n"
        "expect TForm2.PanelT0.visible = true\n"
        // only the arrows out of 2º ESO can be taken
        "expect TForm2.Image1.visible = true\n"
        "expect TForm2.Image10.visible = true\n"
        "expect TForm2.Image2.visible = false\n"
        "click TForm2.Image1\n"
        "wait 200\n"
        "expect TForm2.PanelT0.visible = true\n"
        "wait 400\n"
        "expect TForm2.PanelT0.visible = false\n"
        "expect TForm2.Image2.visible = true\n"
        // a second arrow on the same side ends the first reveal at once
        "click TForm2.Image2\n"
        "click TForm2.Image3\n"
        "expect TForm2.PanelT1i.visible = false\n"
        "expect TForm2.PanelT1d.visible = true\n"
        // 2º ESO also leads straight to Diversificación
        "click TForm2.Image10\n"
        "wait 600\n"
        "expect TForm2.PanelT1d.visible = false\n"
        "expect TForm2.Image11.visible = true\n"
        // an icon opens its topic; leaving and coming back covers it all again
        "click TForm2.Image16\n"
        "expect TForm2.PanelEx.visible = true\n"
        "click TForm2.BotCerrarExplica\n"
        "click Tform0.LabelIti\n"
        "wait 3000\n"
        "click TForm2.BotExplica\n"
        "expect TForm2.PanelT0.visible = true\n"
        "expect TForm2.Image2.visible = false\n"));
}

namespace {

// ---- what the student sees: the education panel and the chart ----------------------

class ItinerariosVistos : public Itinerarios {
protected:
    ui::HeadlessBackend& Reloj() { return static_cast<ui::HeadlessBackend&>(app.backend()); }
    // The panel opened and every stage uncovered by its arrows, as a student would.
    void DescubrirTodo() {
        f2->AbrirGrafico();
        f2->Show();
        f2->BotExplicaClick();
        for (int vuelta = 0; vuelta < it::kEtapas; ++vuelta)
            for (ui::Image* flecha : f2->FlechasExplica)
                if (flecha->Showing()) {
                    flecha->Click({16, 16});
                    Reloj().Advance(1000);
                }
    }
    ui::Control& Componente(const std::string& nombre) {
        auto* c = dynamic_cast<ui::Control*>(f2->Find(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return *c;
    }
    static ui::Rect EnElPanel(const ui::Control& c) { return ui::Rect::Bounds(c.Left, c.Top, c.Width, c.Height); }
};

// Each information icon stands inside the box its topic explains.
TEST_F(ItinerariosVistos, CadaIconoDelPanelEstaEnLaCajaQueExplica) {
    DescubrirTodo();
    const std::pair<const char*, const char*> kCasos[] = {
        {"Image25", "LabelEx12"},  // the Bachillerato
        {"Image23", "LabelEx11"},  // finishing ESO: 4º ESO
        {"Image16", "LabelEx4"},   // Diversificación
        {"Image19", "LabelEx13"},  // access to grado medio: FP Medio
        {"Image18", "LabelEx17"},  // grado superior: FP Sup.
        {"Image31", "LabelEx19"},  // the degrees: Grado
        {"Image32", "LabelEx14"},  // into university without the PAU: +PAU
        {"Image20", "LabelEx10"},  // entering a PCPI: its first course
        {"Image17", "LabelEx9"},   // going on after it: its second course
        {"Image15", "LabelEx5"},   // the PCPI
    };
    for (auto [icono, caja] : kCasos) {
        const ui::Control& i = Componente(icono);
        const ui::Control& c = Componente(caja);
        EXPECT_TRUE(i.Showing()) << icono;
        EXPECT_TRUE(c.Showing()) << caja;
        const ui::Rect ri = EnElPanel(i), rc = EnElPanel(c);
        EXPECT_TRUE(ri.left >= rc.left && ri.right <= rc.right && ri.top >= rc.top && ri.bottom <= rc.bottom)
            << icono << " is not inside " << caja;
    }
    // The PAU box explains nothing of the PCPI: no icon lies on it.
    const ui::Rect pau = EnElPanel(Componente("LabelEx15"));
    for (ui::Image* i : f2->IconosExplica)
        if (i) {
            const ui::Rect r = EnElPanel(*i);
            EXPECT_FALSE(r.left < pau.right && pau.left < r.right && r.top < pau.bottom && pau.top < r.bottom) << i->Name;
        }
}

// Every caption of the diagram shows once uncovered, the PCPI branch too.
TEST_F(ItinerariosVistos, ElPanelMuestraTodosSusRotulos) {
    DescubrirTodo();
    const std::pair<const char*, const char*> kRotulos[] = {
        {"LabelG3", "2º t2"},          {"LabelEx3", "3º t2"},       {"LabelEx11", "4º t2"},
        {"LabelEx12", "t88"},          {"LabelEx19", "t522"},       {"LabelEx13", "t512"},
        {"LabelEx17", "t513"},         {"LabelEx21", "t92"},        {"LabelEx18", "t92"},
        {"LabelEx15", "t111"},         {"LabelEx16", "t111 t140"},  {"LabelEx20", "4 t308"},
        {"LabelEx22", "2 t308"},       {"LabelEx23", "+t536"},      {"LabelEx14", "+t536"},
        {"LabelEx8", "4º t555"},       {"LabelEx4", "t555"},        {"LabelEx10", "t172 1 t175"},
        {"LabelEx5", "t172 2 t308"},   {"LabelEx9", "t172 2 t175"}, {"LabelEx1", "t537"},
        {"LabelEx2", "t538"},          {"LabelEx6r", "t537"},       {"LabelEx7r", "t538"},
        {"LabelNota", "t672 t125"},
    };
    for (auto [nombre, texto] : kRotulos) {
        const ui::Control& c = Componente(nombre);
        EXPECT_EQ(c.Caption, texto) << nombre;
        EXPECT_TRUE(c.Showing()) << nombre;
    }
    // Before the arrows, only 2º ESO and what leads out of it show.
    f2->BotExplicaClick();
    EXPECT_TRUE(Componente("LabelG3").Showing());
    EXPECT_FALSE(Componente("LabelEx10").Showing());
    EXPECT_FALSE(Componente("LabelEx2").Showing());
}

// The Bachillerato icon lists the lines common to every modality once, not
// again under each modality.
TEST_F(ItinerariosVistos, LasLineasComunesDelBachilleratoSalenUnaVez) {
    DescubrirTodo();
    Componente("Image25").Click({7, 7});
    ASSERT_TRUE(f2->PanelEx.Showing());
    EXPECT_EQ(f2->ListBoxEx.Items, (std::vector<std::string>{"dos", "uno", "tres"}));
    // The chart's node for topic 23 keeps the common lines with its own.
    EXPECT_EQ(it::Informacion(23), (std::vector<std::string>{"uno", "dos", "tres"}));
}

// A click anywhere on the chart, or on the bubble's text, takes the
// presentation on; with a node's list open, it closes the list.
TEST_F(ItinerariosVistos, UnClicEnElGraficoOEnLaAyudaAvanza) {
    f2->AbrirGrafico();
    f2->Show();
    f2->BotItinerariosClick();
    ASSERT_EQ(f2->Paso, 0);
    // What lies under the pointer on the chart takes the click and advances.
    for (ui::Point p : {ui::Point{600, 400}, ui::Point{900, 700}, ui::Point{500, 100}}) {
        const int antes = f2->Paso;
        ui::Control* bajo = f2->ControlAt(p);
        ASSERT_NE(bajo, nullptr);
        bajo->Click(p);
        EXPECT_EQ(f2->Paso, antes + 1) << "a click at " << p.x << "," << p.y << " fell on " << bajo->Name;
    }
    Reloj().Advance(2000);
    f2->LabelAyu[1]->Click({5, 5});
    EXPECT_EQ(f2->Paso, 4);
    f2->chica.Click({5, 5});
    EXPECT_EQ(f2->Paso, 5);
    for (int i = 0; i < 3; ++i) f2->ControlAt({600, 400})->Click({600, 400});
    EXPECT_FALSE(f2->Presentando);
    ui::Control& nodo = Componente("BitBtn3");
    ASSERT_TRUE(nodo.Showing());
    // Shown above the chart: what lies under its middle is the node itself.
    const ui::Point medio{nodo.Parent()->Left + 7, nodo.Parent()->Top + 7};
    EXPECT_EQ(f2->ControlAt(medio), &nodo);
    nodo.Click({7, 7});
    ASSERT_TRUE(f2->List_Sel.Showing());
    f2->ControlAt({950, 20})->Click({950, 20});
    EXPECT_FALSE(f2->List_Sel.Showing());
    EXPECT_TRUE(f2->ListaCerrada);
}

// After the first part, "Continuar" (not "Universidad") lies inside the
// window; the statements take the keyboard as the questionnaire opens.
TEST_F(ItinerariosVistos, ContinuarDentroYLaRejillaConElTeclado) {
    f2->AbrirCuestionario();
    f2->Show();
    f2->BotCuestio3Click();
    EXPECT_EQ(f2->Focused(), &f2->Gcuestio);
    f2->BotResCuesClick();
    ASSERT_TRUE(f2->BotContinuar.Showing());
    EXPECT_EQ(f2->BotContinuar.Caption, "t44");
    const ui::Control& b = f2->BotContinuar;
    EXPECT_LE(b.Left + b.Width, f2->PanelCuestio.Width);
    EXPECT_LE(f2->PanelCuestio.Left + b.Left + b.Width, f2->Width);
    // It does not touch the buttons beside it.
    for (const ui::Control* o : {&f2->BotResCues, &f2->AcabarCues})
        EXPECT_TRUE(b.Left >= o->Left + o->Width || o->Left >= b.Left + b.Width) << o->Name;
}

}  // namespace
