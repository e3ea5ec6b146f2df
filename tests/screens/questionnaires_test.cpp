// The advice and professions questionnaires: their scoring and sharing out
// against worked examples, and both screens run end to end on a small
// catalogue the test writes itself.
#include <fstream>
#include <memory>

#include "ajustes.h"
#include "aviso.h"
#include "catalogo.h"
#include "hub/principal.h"
#include "informe.h"
#include "programa.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/profeU.h"
#include "registros.h"

namespace g = globales;

namespace {

std::vector<std::string> LineasDe(const std::string& ruta) {
    std::ifstream f(ruta);
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
}

std::string Espacios(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// ---- advice questionnaire: pure rows ----------------------------------

consejo::Listas ListasEjemplo() {
    consejo::Listas l;
    l[1] = {1, 2, 3};
    l[2] = {4, 5};
    l[3] = {1};
    for (int it = 4; it <= 11; ++it) l[static_cast<std::size_t>(it)] = {6, 7, 8};
    // Itinerary 12 has an empty list.
    return l;
}

TEST(ConsejoFilas, PuntosYRankingContraEjemplosHechosAMano) {
    struct Caso {
        const char* nombre;
        std::vector<int> elegidos;
        std::vector<int> orden;  // itineraries best first
        std::vector<std::string> cifras;  // in row order
    } casos[] = {
        // Nothing ticked: 0.1 / n; shortest lists first, ties in order, the
        // empty list last with 0.0.
        {"ninguno", {}, {3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {" 0.1", " 0.1", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0"}},
        // Items 1-3: itinerary 1 complete (10 + 0.1/3), itinerary 3 complete (10.1).
        {"uno a tres", {1, 2, 3}, {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {"10.1", "10.0", " 0.1", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0", " 0.0"}},
        // One hit of two, two hits of three.
        {"mitades", {4, 6, 7}, {4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 1, 12}, {}},
    };
    const auto listas = ListasEjemplo();
    for (const auto& c : casos) {
        const auto puntos = consejo::Puntuar(c.elegidos, listas, 12);
        EXPECT_EQ(puntos[12], 0.0) << c.nombre;
        const auto r = consejo::Clasificar(puntos, 12);
        std::vector<std::string> cifras;
        for (const auto& l : r.lineas) {
            ASSERT_EQ(l.size(), 54u) << c.nombre;
            cifras.push_back(l.substr(50));
        }
        EXPECT_EQ(r.orden, c.orden) << c.nombre;
        if (!c.cifras.empty()) {
            EXPECT_EQ(cifras, c.cifras) << c.nombre;
        }
    }
    // Two hits of three (6.7) rank above one of two (5.05).
    const auto m = consejo::Clasificar(consejo::Puntuar({4, 6, 7}, listas, 12), 12);
    EXPECT_EQ(m.lineas.front().substr(50), " 6.7");
    EXPECT_NEAR(m.puntos[8], 5.05, 1e-9);
}

TEST(ConsejoFilas, LasCualidadesGraduadasMarcanLasDeAbajo) {
    struct Caso {
        std::vector<int> clics;      // 0-based items clicked in turn
        std::vector<int> marcados;   // 0-based items ticked after them
    } casos[] = {
        {{2}, {0, 1, 2}},
        {{2, 2}, {0, 1}},         // clicking item 3 again leaves 1 and 2
        {{1}, {0, 1}},
        {{5}, {3, 4, 5}},
        {{4, 4}, {3}},
        {{2, 0}, {1, 2}},         // the lowest item can still be cleared
        {{7}, {7}},               // other items force nothing
    };
    for (const auto& c : casos) {
        std::vector<bool> m(8, false);
        for (int i : c.clics) consejo::MarcarCualidad(m, i);
        std::vector<int> v;
        for (int i = 0; i < 8; ++i)
            if (m[static_cast<std::size_t>(i)]) v.push_back(i);
        EXPECT_EQ(v, c.marcados);
    }
    std::vector<bool> pocas(2, false);
    consejo::MarcarCualidad(pocas, 5);  // forced items past the list are left alone
    consejo::MarcarCualidad(pocas, -1);
    EXPECT_EQ(pocas, std::vector<bool>(2, false));
}

// ---- professions questionnaire: pure rows ------------------------------

TEST(ProfeFilas, CandidatasRepartidasEnPaginas) {
    struct Caso {
        int k;
        int paginas, porPagina;
        std::vector<std::vector<int>> pagina;  // pages 1..
    } casos[] = {
        {0, 0, 4, {}},
        {3, 1, 4, {{1, 2, 3}}},
        {10, 3, 4, {{1, 4, 7, 10}, {2, 5, 8}, {3, 6, 9}}},
        {16, 4, 4, {{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}}},
        {20, 4, 5, {{1, 5, 9, 13, 17}, {2, 6, 10, 14, 18}, {3, 7, 11, 15, 19}, {4, 8, 12, 16, 20}}},
    };
    for (const auto& c : casos) {
        std::vector<int> cand;
        for (int i = 1; i <= c.k; ++i) cand.push_back(i);
        const auto r = profe::Repartir(cand);
        EXPECT_EQ(r.paginas, c.paginas) << c.k;
        EXPECT_EQ(r.porPagina, c.porPagina) << c.k;
        for (std::size_t p = 0; p < c.pagina.size(); ++p) EXPECT_EQ(r.Pagina(static_cast<int>(p + 1)), c.pagina[p]) << c.k;
    }
    // More than 44: eleven places a page, the rest left out, never past the table.
    std::vector<int> muchas;
    for (int i = 1; i <= 60; ++i) muchas.push_back(i);
    const auto r = profe::Repartir(muchas);
    EXPECT_EQ(r.porPagina, profe::kPlazas);
    EXPECT_EQ(r.Pagina(4).size(), 11u);
    EXPECT_EQ(r.Pagina(4).back(), 44);
}

TEST(ProfeFilas, DosEleccionesPorPaginaYUnaEnLaLista) {
    struct Caso {
        bool final;
        std::vector<int> clics;
        std::vector<bool> marcas;
    } casos[] = {
        {false, {0, 2}, {true, false, true, false}},
        {false, {0, 2, 3}, {false, false, false, true}},  // a third pick starts again
        {false, {0, 2, 2}, {true, false, false, false}},   // unpicking
        {true, {0, 2}, {false, false, true, false}},
        {true, {1, 1}, {false, true, false, false}},       // the final list keeps the clicked one
    };
    for (const auto& c : casos) {
        std::vector<bool> m(4, false);
        for (int i : c.clics) profe::Elegir(m, i, c.final);
        EXPECT_EQ(m, c.marcas);
    }
}

profe::Datos DatosEjemplo() {
    profe::Datos d;
    d.largas = {{"Curar", "SANI CIEN          "}, {"Vender", "COME                "}, {"Nada", "ZZZZ"}};
    d.cortas = {{"SANI", "CIEN", "Diagnosticar"},    // 1
                {"CIEN", "    ", "Investigar"},      // 2
                {"COME", "SANI", "Vender salud"},    // 3
                {"SANI", "    ", "Cuidar"}};         // 4
    d.actividades = {{"SANI", "Sanidad"}, {"CIEN", "Ciencias"}, {"COME", "Comercio"}, {"ARTE", "Arte"}};
    d.profesiones = {{"SANI", "CIEN", "Medica", 1, 2},
                     {"CIEN", "    ", "Quimica", 2, 0},
                     {"COME", "SANI", "Farmaceutica", 3, 4},
                     {"SANI", "    ", "Medica", 1, 0},  // the same name again
                     {"ARTE", "    ", "Pintora", 0, 0},
                     {"SANI", "    ", "Cirujana", 99, 0}};  // points past the sentences
    return d;
}

TEST(ProfeFilas, CodigosYCandidatasEnCuatroPasadas) {
    const auto d = DatosEjemplo();
    EXPECT_EQ(profe::Codigos(d, {0, 1, 0}), (std::vector<std::string>{"SANI", "CIEN", "COME"}));
    // SANI: A of 1 and 4 (pass 1), B of 1 (pass 2, 2), A of 3 by code B (pass 3), B of 3 (pass 4).
    EXPECT_EQ(profe::Candidatas(d, {"SANI"}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(profe::Candidatas(d, {"CIEN"}), (std::vector<int>{2, 1}));
    EXPECT_TRUE(profe::Candidatas(d, profe::Codigos(d, {2})).empty());  // no candidate at all
}

TEST(ProfeFilas, PuntosDeActividadYDeDondeVienen) {
    const auto d = DatosEjemplo();
    struct Caso {
        const char* nombre;
        std::vector<int> finales;
        std::vector<bool> elegidas;
        std::vector<std::pair<int, double>> esperado;  // activity, points, best first
    } casos[] = {
        // No line picked: base points only; SANI only through code B of an unpicked line.
        {"sin eleccion", {3}, {false}, {{3, 1.0}, {1, 0.5}}},
        {"solo por B", {3, 3}, {false, false}, {{3, 2.0}, {1, 1.0}}},
        // The picked line: 2.5 by code A, 1.25 by code B.
        {"elegida", {1, 2}, {true, false}, {{1, 2.5}, {2, 2.25}}},
        // Ties keep the activities' order.
        {"empate", {2, 4}, {false, false}, {{1, 1.0}, {2, 1.0}}},
        {"vacia", {}, {}, {}},
    };
    for (const auto& c : casos) {
        const auto r = profe::PuntuarActividades(d, c.finales, c.elegidas);
        std::vector<std::pair<int, double>> v;
        for (const auto& p : r) v.push_back({p.actividad, p.puntos});
        EXPECT_EQ(v, c.esperado) << c.nombre;
    }
    // The reasons name each sentence with the points it gave.
    const auto r = profe::PuntuarActividades(d, {1, 2}, {true, false});
    EXPECT_EQ(profe::LineasPorque(d, r[1]),
              (std::vector<std::string>{"Ciencias: 2.25", "  +1.25  Diagnosticar", "  +1.00  Investigar"}));
}

TEST(ProfeFilas, ProfesionesDeUnaFraseYDeUnaActividad) {
    const auto d = DatosEjemplo();
    EXPECT_EQ(profe::ProfesionesDeFrase(d, 1), (std::vector<int>{1}));  // "Medica" once
    EXPECT_EQ(profe::ProfesionesDeFrase(d, 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(profe::ProfesionesDeFrase(d, 0).empty());
    EXPECT_EQ(profe::ProfesionesDeActividad(d, 1), (std::vector<int>{1, 3, 4, 6}));
    EXPECT_TRUE(profe::ProfesionesDeActividad(d, 9).empty());
}

// ---- both screens on a small catalogue ---------------------------------

class Cuestionarios : public ::testing::Test {
protected:
    void SetUp() override {
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        EscribirFicheros();
        ASSERT_TRUE(prog.Arrancar());
        LlenarCatalogo();
        app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        con = &app.CreateForm<TFormCon>();
        pro = &app.CreateForm<Tprofe>();
        ASSERT_TRUE(avisos.empty()) << avisos[0];
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }

    static std::string Linea(std::initializer_list<std::pair<registros::Columnas, std::string>> campos) {
        std::string l;
        for (const auto& [c, t] : campos) registros::PonerColumnas(l, c, g::ConvertirLatin1(t), c.desde >= 51);
        return l + "\n";
    }

    void EscribirFicheros() {
        // The count and the end messages carry the number of ticked sentences.
        std::string textos;
        for (int i = 1; i <= g::kUltimoSlotCopiado; ++i)
            textos += "t" + std::to_string(i) + (i == 840 || i == 841 ? " %n" : "") + "\n";
        prog.Escribir("textos", textos);
        std::string cua, inte;
        for (int i = 1; i <= 8; ++i) cua += "Cualidad " + std::to_string(i) + "\n";
        for (int i = 1; i <= 6; ++i) inte += "Interes " + std::to_string(i) + "\n";
        prog.Escribir("cualidad", cua);
        prog.Escribir("interes", inte);
        namespace col = registros::col;
        prog.Escribir("fralargas", Linea({{col::fraseLarga, "Me gusta curar"}, {col::fraseLargaCola, "SANI CIEN"}}) +
                                       Linea({{col::fraseLarga, "Me gusta vender"}, {col::fraseLargaCola, "COME"}}) +
                                       Linea({{col::fraseLarga, "Me gusta el arte"}, {col::fraseLargaCola, "ARTE"}}) +
                                       Linea({{col::fraseLarga, "Me gusta nada"}, {col::fraseLargaCola, "ZZZZ"}}));
        prog.Escribir("fracortas", Linea({{col::fraseA, "SANI"}, {col::fraseB, "CIEN"}, {col::fraseTexto, "Diagnosticar"}}) +
                                       Linea({{col::fraseA, "CIEN"}, {col::fraseTexto, "Investigar"}}) +
                                       Linea({{col::fraseA, "COME"}, {col::fraseB, "SANI"}, {col::fraseTexto, "Vender salud"}}) +
                                       Linea({{col::fraseA, "SANI"}, {col::fraseTexto, "Cuidar"}}) +
                                       Linea({{col::fraseA, "ARTE"}, {col::fraseTexto, "Pintar"}}));
        prog.Escribir("activida", "SANI Sanidad\nCIEN Ciencias\nCOME Comercio\nARTE Arte\n");
        prog.Escribir("profesio",
                      Linea({{col::profesionA, "SANI"}, {col::profesionB, "CIEN"}, {col::profesionNombre, "Médica"},
                             {col::profesionFraseA, "1"}, {col::profesionFraseB, "2"}}) +
                          Linea({{col::profesionA, "CIEN"}, {col::profesionNombre, "Química"}, {col::profesionFraseA, "2"}}) +
                          Linea({{col::profesionA, "COME"}, {col::profesionB, "SANI"}, {col::profesionNombre, "Farmacéutica"},
                                 {col::profesionFraseA, "3"}, {col::profesionFraseB, "4"}}) +
                          Linea({{col::profesionA, "ARTE"}, {col::profesionNombre, "Pintora"}, {col::profesionFraseA, "5"}}));
        // The shared pictures start-up reads.
        for (const char* m : {"mapa", "mapac", "mapam"}) prog.Imagen(m, 281, 220, ui::Color(200, 220, 240));
        for (const char* m : {"chica.bmp", "heli.bmp", "suelo", "marcode", "marcoiz", "marcoar"})
            prog.Imagen(m, 40, 40, ui::Color(90, 60, 30));
        Binario("puntos3", registros::Escribir(*std::make_unique<registros::Puntos3>()));
        prog.Escribir("fp2", g::ConvertirLatin1("-Familia\nCuidados de enfermería\n"));
        registros::DatFpm fpm;
        fpm.r.poner(2, 1, 1);
        Binario("datfpm", registros::Escribir(fpm));
    }
    void Binario(const std::string& n, const std::vector<std::uint8_t>& b) { prog.Binario(n, b); }

    void LlenarCatalogo() {
        auto& c = g::Cat();
        c.itinerar.limpiar();
        for (int i = 1; i <= 12; ++i) c.itinerar[static_cast<std::size_t>(i)] = "Itinerario " + std::to_string(i);
        c.itinerar.cuenta = 12;
        const auto listas = ListasEjemplo();
        for (int it = 1; it <= 12; ++it) {
            std::string q, in;
            for (int x : listas[static_cast<std::size_t>(it)]) q.push_back(static_cast<char>(x));
            c.datgrub.b[0][static_cast<std::size_t>(it)] = q;
            in.push_back(static_cast<char>(it <= 6 ? it : 1));
            c.datgrub.b[1][static_cast<std::size_t>(it)] = in;
        }
        // Degrees: A leads from itineraries 3 and 11, B from 1; B leads to profession 1.
        c.carreran.limpiar();
        c.carreran[1] = "Grado A";
        c.carreran[2] = "Grado B";
        c.carreran.cuenta = 2;
        c.datgrados.r.poner(1, 3, 3);
        c.datgrados.r.poner(1, 4, 11);
        c.datgrados.r.poner(2, 3, 1);
        c.datgrados.r.poner(2, 5, 1);
        c.fp.limpiar();
        c.fp[1] = "-Familia";
        c.fp[2] = "Titulo GS";
        c.fp.cuenta = 2;
        c.datfps.r.poner(2, 1, 3);
        c.datfps.r.poner(2, 2, 11);
        c.datfps.r.poner(2, 18, 1);
    }

    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }

    void Marcar(ui::ListBox& l, int i) {
        l.ItemIndex = i;
        if (&l == &con->ListCua) con->ListCuaMouseUp();
        else con->ListintMouseUp();
    }

    std::vector<std::string> Columna(int c) {
        std::vector<std::string> v;
        for (int r = 0; r < con->ListResul.RowCount(); ++r) v.push_back(con->ListResul.Cell(c, r));
        return v;
    }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    Tform0* hub = nullptr;
    TFormCon* con = nullptr;
    Tprofe* pro = nullptr;
    std::ostringstream salida;
};

// The keyboard alone: a part by Tab and Enter; in its list the arrows move
// the cursor without ticking and Space ticks as a click does. Escape on the
// menu leaves, as its back button does.
TEST_F(Cuestionarios, TecladoMarcaYVuelve) {
    hub->AbrirPuerta[8] = [this] {
        con->Show();
        return true;
    };
    ASSERT_TRUE(hub->AbrirPuerta[8]());
    ASSERT_TRUE(Guion("key Escape\nexpect TFormCon.visible = false\nexpect Tform0.visible = true\n"));
    ASSERT_TRUE(hub->AbrirPuerta[8]());
    ASSERT_TRUE(prueba::TabHasta(app, salida, *con, "Menucua"));
    ASSERT_TRUE(Guion("key Return\nexpect TFormCon.ListCua.visible = true\n"));
    ASSERT_TRUE(prueba::TabHasta(app, salida, *con, "ListCua"));
    ASSERT_TRUE(Guion("key Down\nkey Down\nkey Down\nexpect TFormCon.ListCua.itemindex = 2\n"
                      "expect TFormCon.ListCua.selected = \"\"\nkey Space\n"
                      "expect TFormCon.ListCua.selected = \"0,1,2\"\n"));  // item 3 ticks 1 and 2, as clicked
}

TEST_F(Cuestionarios, ConsejoDeLaPuertaAlRanking) {
    hub->AbrirPuerta[8] = [this] {  // as the area registers it
        con->Show();
        return true;
    };
    ASSERT_TRUE(hub->AbrirPuerta[8]());
    EXPECT_EQ(con->VistaActual(), TFormCon::Vista::Menu);
    con->MenucuaClick();
    EXPECT_EQ(con->ListCua.Items.size(), 8u);
    EXPECT_TRUE(con->ListCua.Visible);
    EXPECT_FALSE(con->MenuGus.Visible);
    EXPECT_TRUE(con->Menucua.font.italic);
    Marcar(con->ListCua, 2);  // item 3 ticks 1 and 2
    EXPECT_EQ(con->ListCua.Selected, (std::vector<bool>{true, true, true, false, false, false, false, false}));
    con->VerResulClick();
    EXPECT_EQ(con->VistaActual(), TFormCon::Vista::Ranking);
    EXPECT_EQ(con->PanelResCon.Caption, "t286    t279");
    EXPECT_EQ(Columna(1)[0], "10.1");
    EXPECT_EQ(Columna(0)[0], "Itinerario 3");
    EXPECT_EQ(Columna(0)[11], "Itinerario 12");  // the empty list, last
    EXPECT_EQ(Columna(1)[11], " 0.0");
    EXPECT_EQ(con->OrdenConsejo.front(), 3);

    // Averages before the interests were opened: the help topic and no ranking.
    con->acabarCuaClick();
    con->MenuMediaClick();
    EXPECT_EQ(con->TemaAyuda, 18);
    EXPECT_EQ(con->VistaActual(), TFormCon::Vista::Menu);

    // Interests opened but never scored: they count with 0.
    con->MenuGusClick();
    con->acabarCuaClick();
    con->MenuMediaClick();
    EXPECT_EQ(con->VistaActual(), TFormCon::Vista::Medias);
    EXPECT_EQ(con->OrdenConsejo.front(), 3);  // (10.1 + 0) / 2 still leads
    EXPECT_EQ(con->LineasMedia.size(), 12u);
}

TEST_F(Cuestionarios, ConsejoEstudiosYPorQueDeUnaFila) {
    con->MenucuaClick();
    Marcar(con->ListCua, 2);
    con->VerResulClick();
    con->ListResul.Row = 0;  // itinerary 3
    con->ListResulClick();
    EXPECT_EQ(con->VistaActual(), TFormCon::Vista::Estudios);
    EXPECT_EQ(con->ListCarreras.Items,
              (std::vector<std::string>{"Itinerario 3", "", "t327", "Grado A", "", "t326", "Titulo GS"}));
    con->ListCarrerasClick();
    EXPECT_EQ(con->VistaActual(), TFormCon::Vista::Ranking);

    con->ListResul.Row = 1;  // itinerary 1: all three of its items ticked
    con->BotPorqueClick();
    EXPECT_EQ(con->VistaActual(), TFormCon::Vista::Porque);
    EXPECT_EQ(con->ListPorque.Items, (std::vector<std::string>{"Itinerario 1   10.0", "t279: 3 / 3", " + Cualidad 1",
                                                               " + Cualidad 2", " + Cualidad 3"}));
    con->ListResul.Row = 2;  // itinerary 2: none of its two
    con->acabarCuaClick();
    con->BotPorqueClick();
    EXPECT_EQ(con->ListPorque.Items,
              (std::vector<std::string>{"Itinerario 2   0.1", "t279: 0 / 2", " - Cualidad 4", " - Cualidad 5"}));
    con->acabarCuaClick();
    con->acabarCuaClick();
    EXPECT_EQ(con->VistaActual(), TFormCon::Vista::Menu);

    // Itinerary 11: the artistic studies stand where the FP heading was.
    const auto once = consejo::EstudiosDelItinerario(11);
    EXPECT_EQ(once, (std::vector<std::string>{"Itinerario 11", "", "t327", "Grado A", "", "t386", "", "t387", "t388",
                                              "t389", "Titulo GS"}));
}

TEST_F(Cuestionarios, ConsejoGuardadoLineaALinea) {
    con->MenucuaClick();
    Marcar(con->ListCua, 2);
    con->VerResulClick();
    con->MenuGusClick();
    Marcar(con->Listint, 0);
    con->VerResulClick();
    con->acabarCuaClick();
    con->MenuMediaClick();
    const std::string ruta = prog.dir() + "Ana";
    app.QueueAnswer({ui::Answer::Kind::Name, ""});     // an empty name is asked again
    app.QueueAnswer({ui::Answer::Kind::Name, "Ana"});
    app.QueueAnswer({ui::Answer::Kind::Name, ruta});   // the save dialog
    con->grabarClick();
    EXPECT_EQ(con->NombreConsejo, "Ana");
    EXPECT_EQ(con->TemaAyuda, 19);
    const auto l = LineasDe(ruta + ".TXT");
    ASSERT_GE(l.size(), 60u);
    auto fila = [](const std::string& nombre, const char* cifra) { return Espacios(8) + g::AjustarAncho(nombre, 50) + cifra; };
    EXPECT_EQ(l[0], "t596 t597");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], Espacios(26) + "t279");
    EXPECT_EQ(l[4], fila("Itinerario 3", "10.1"));
    EXPECT_EQ(l[5], fila("Itinerario 1", "10.0"));
    EXPECT_EQ(l[15], fila("Itinerario 12", " 0.0"));
    EXPECT_EQ(l[16], "");
    EXPECT_EQ(l[18], Espacios(26) + "t280");
    // Interest 1 is the whole list of itineraries 1 and 7-12.
    EXPECT_EQ(l[20], fila("Itinerario 1", "10.1"));
    EXPECT_EQ(l[27], fila("Itinerario 2", " 0.1"));
    EXPECT_EQ(l[34], Espacios(11) + "t285");
    EXPECT_EQ(l[36], fila("Itinerario 1", "10.1"));  // (10.03 + 10.1) / 2
    EXPECT_EQ(l[37], fila("Itinerario 3", " 5.1"));
    EXPECT_EQ(l[48], "");
    EXPECT_EQ(l[49], Espacios(44) + "t598");
    EXPECT_EQ(l[50], "t340");
    EXPECT_EQ(l[51], "");
    const std::vector<std::string> bloque = {"Itinerario 1", "", "t327", " Grado B", "", "t326", "",
                                             "t279: 3 / 3", " + Cualidad 1", " + Cualidad 2", " + Cualidad 3",
                                             "t280: 1 / 1", " + Interes 1", "", std::string(29, '_'), ""};
    EXPECT_EQ(std::vector<std::string>(l.begin() + 52, l.begin() + 52 + static_cast<long>(bloque.size())), bloque);
    for (const auto& x : l) EXPECT_EQ(x.find("Ana"), std::string::npos) << x;
    EXPECT_FALSE(con->ListResul.Visible);

    // A file that cannot be written is told, and nothing half-written stays.
    const std::string mala = prog.dir() + "no/existe/Ana.TXT";
    app.QueueAnswer({ui::Answer::Kind::Name, "Ana"});
    app.QueueAnswer({ui::Answer::Kind::Name, mala});
    con->grabarClick();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], "t901");  // said in the student's language
    EXPECT_FALSE(std::ifstream(mala).good());
    // A cancelled name prompt saves nothing and gives no help topic.
    con->TemaAyuda = 0;
    app.QueueAnswer({ui::Answer::Kind::No, {}});
    con->grabarClick();
    EXPECT_EQ(con->TemaAyuda, 0);
}

TEST_F(Cuestionarios, ConsejoSeReiniciaSoloSiSeQuiere) {
    con->Show();
    con->MenucuaClick();
    Marcar(con->ListCua, 4);
    con->acabarCuaClick();
    con->MenuRetroConClick();
    EXPECT_TRUE(hub->Visible);
    app.QueueAnswer({ui::Answer::Kind::No, {}});
    con->Show();
    con->MenucuaClick();
    EXPECT_TRUE(con->ListCua.IsSelected(3));  // kept
    con->Hide();
    app.QueueAnswer({ui::Answer::Kind::Yes, {}});
    con->Show();
    con->MenucuaClick();
    EXPECT_EQ(con->ListCua.Selected, std::vector<bool>(8, false));
}

TEST_F(Cuestionarios, ProfesionesDeExtremoAExtremo) {
    pro->BotCuestioClick();
    pro->Show();
    EXPECT_EQ(pro->LabelFrase0.Caption, "t631");
    EXPECT_FALSE(pro->ListCues.Enabled);
    for (int i = 0; i < 5; ++i) pro->botSiClick();  // past the introduction, yes to every statement
    EXPECT_EQ(pro->LabelFrase0.Caption, "t639");
    EXPECT_EQ(pro->LabelFrase.Caption, "t841 4 t843");
    EXPECT_TRUE(pro->ListCues.Enabled);
    EXPECT_EQ(pro->ListCues.Selected, std::vector<bool>(4, true));
    pro->BotFraSigClick();  // four kept: the end message again
    EXPECT_EQ(pro->PaginaActual, 0);
    EXPECT_EQ(pro->LabelFrase0.Caption, "t639");
    for (int i : {1, 2, 3}) {  // keep only the first
        pro->ListCues.ItemIndex = i;
        pro->ListCuesMouseUp();
    }
    pro->BotFraSigClick();
    EXPECT_EQ(pro->CortasCandidatas, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(pro->NumPaginas(), 1);
    EXPECT_EQ(pro->ListSel.Items, (std::vector<std::string>{"Diagnosticar", "Investigar", "Vender salud", "Cuidar"}));
    for (int i : {0, 2}) {
        pro->ListSel.ItemIndex = i;
        pro->ListSelMouseUp();
    }
    pro->BotFraSigClick();
    EXPECT_TRUE(pro->ListaFinal);
    EXPECT_EQ(pro->ListSel.Items, (std::vector<std::string>{"Diagnosticar", "Vender salud"}));
    pro->ListSel.ItemIndex = 0;
    pro->ListSelMouseUp();
    pro->BotFraSigClick();
    EXPECT_TRUE(pro->PanelResul.Visible);
    EXPECT_EQ(pro->ListResulAct.Items, (std::vector<std::string>{Espacios(9) + "t625", "1. Sanidad", "2. Ciencias"}));
    EXPECT_EQ(pro->ListResulProf.Items, (std::vector<std::string>{"", "- Médica"}));
    // The pointer over the profession shows its studies.
    pro->ListResulProfMouseMove(pro->ListResulProf.ItemHeight + 2);
    EXPECT_EQ(pro->LabelTit3.Caption, "- Médica");
    EXPECT_EQ(pro->ListTit.Text(), "      t627:\nGrado B\n      t47:\nTitulo GS\n      t113:\nCuidados de enfermería");
    pro->BotPorqueClick();
    EXPECT_EQ(pro->ListPorque.Items,
              (std::vector<std::string>{"Sanidad: 3.00", "  +2.50  Diagnosticar  t752", "  +0.50  Vender salud",
                                        "Ciencias: 1.25", "  +1.25  Diagnosticar  t752"}));
    // Printed with the reasons, under the name asked for.
    app.GetPrinter().PdfPath = prog.dir() + "profe.pdf";
    app.QueueAnswer({ui::Answer::Kind::Name, "Ana"});
    pro->BotImpClick();
    EXPECT_EQ(g::NombreAlumno, "Ana");
    EXPECT_TRUE(avisos.empty()) << avisos[0];
    // A click on a study asks to leave with the notice's second line.
    TForm4* caja = app.Find<TForm4>();
    app.QueueAnswer({ui::Answer::Kind::No, {}});
    pro->ListTitMouseDown(pro->ListTit.ScrollRowHeight(0) + 4);
    EXPECT_EQ(caja->LabelNombre.Caption, "t649");
    EXPECT_EQ(caja->LabelNombre2.Caption, "t650");
    EXPECT_FALSE(pro->SalidaConAviso);
    // Leaving asks; no keeps the screen.
    pro->Show();
    app.QueueAnswer({ui::Answer::Kind::No, {}});
    pro->BotAcabarClick();
    EXPECT_TRUE(pro->Visible);
    app.QueueAnswer({ui::Answer::Kind::Yes, {}});
    pro->BotAcabarClick();
    EXPECT_FALSE(pro->Visible);
    EXPECT_TRUE(hub->Visible);
}

// The end of the statements says how many sentences are ticked and, when
// next cannot go on, plainly how many to keep; it follows the ticks as they
// change, and it stands under the list, which stays free to click.
TEST_F(Cuestionarios, ProfesionesCuantasFrasesDejar) {
    const struct {
        std::vector<bool> si;  // the answers to the four statements
        const char* cuenta;
        const char* mensaje;
        bool sigue;  // next goes on to the pages
    } casos[] = {
        {{true, true, true, true}, "t840 4", "t841 4 t843", false},
        {{false, false, false, false}, "t840 0", "t842 t843", false},
        {{true, false, true, false}, "t840 2", "t637 t636", true},
    };
    for (const auto& c : casos) {
        pro->BotCuestioClick();
        pro->Show();
        pro->botSiClick();  // past the introduction
        for (bool si : c.si) si ? pro->botSiClick() : pro->BotNoClick();
        EXPECT_TRUE(pro->LabelCuenta.Visible) << c.cuenta;
        EXPECT_EQ(pro->LabelCuenta.Caption, c.cuenta);
        EXPECT_EQ(pro->LabelFrase.Caption, c.mensaje);
        EXPECT_FALSE(pro->BotSi.Visible) << "the list answers the end message, not a yes";
        EXPECT_GE(pro->PanelFrase.Top, pro->ListCues.Top + pro->ListCues.Height) << c.cuenta;
        pro->BotFraSigClick();
        EXPECT_EQ(pro->PaginaActual, c.sigue ? 1 : 0) << c.cuenta;
        if (!c.sigue) {
            EXPECT_TRUE(pro->PanelFrase.Visible);
            EXPECT_EQ(pro->LabelFrase.Caption, c.mensaje) << "asked again, it says the same plainly";
        }
    }
    // Ticking and unticking on the list changes the count and the message.
    pro->BotCuestioClick();
    pro->botSiClick();
    for (int i = 0; i < 4; ++i) pro->botSiClick();
    pro->ListCues.ItemIndex = 0;
    pro->ListCuesMouseUp();
    EXPECT_EQ(pro->LabelCuenta.Caption, "t840 3");
    EXPECT_EQ(pro->LabelFrase.Caption, "t637 t636");
    for (int i : {1, 2, 3}) {
        pro->ListCues.ItemIndex = i;
        pro->ListCuesMouseUp();
    }
    EXPECT_EQ(pro->LabelCuenta.Caption, "t840 0");
    EXPECT_EQ(pro->LabelFrase.Caption, "t842 t843");
    // Back from the first page to the list: the count shows again.
    pro->ListCues.ItemIndex = 0;
    pro->ListCuesMouseUp();
    pro->BotFraSigClick();
    ASSERT_EQ(pro->PaginaActual, 1);
    EXPECT_FALSE(pro->PanelFrase.Visible);
    pro->BotFraRetClick();
    EXPECT_TRUE(pro->ListCues.Visible);
    EXPECT_TRUE(pro->LabelCuenta.Visible);
    EXPECT_EQ(pro->LabelCuenta.Caption, "t840 1");
}

// Each line of a profession's studies box names what a click on it opens:
// headings open nothing.
TEST_F(Cuestionarios, ProfesionesCadaLineaDeEstudiosSuEstudio) {
    using profe::Clase;
    const struct {
        int linea;
        Clase clase;
        int numero;
        const char* nombre;
    } casos[] = {
        {0, Clase::Ninguna, 0, "      t627:"}, {1, Clase::Grado, 2, "Grado B"},
        {2, Clase::Ninguna, 0, "      t47:"},  {3, Clase::Superior, 2, "Titulo GS"},
        {4, Clase::Ninguna, 0, "      t113:"}, {5, Clase::Medio, 2, "Cuidados de enfermería"},
        {6, Clase::Ninguna, 0, ""},            {-1, Clase::Ninguna, 0, ""},
    };
    for (const auto& c : casos) {
        const profe::EstudioEnLinea e = profe::EstudioDeLinea(pro->indice, 1, c.linea);
        EXPECT_EQ(e.clase, c.clase) << c.linea;
        EXPECT_EQ(e.numero, c.numero) << c.linea;
        EXPECT_EQ(e.nombre, c.nombre) << c.linea;
    }
}

// Leaving through the studies box: a heading asks nothing; a study asks,
// and yes leaves the questionnaire for that study's screen, or for the main
// screen when the study cannot be opened (no study screens here).
TEST_F(Cuestionarios, ProfesionesSalidaPorLosEstudios) {
    pro->BotCuestioClick();
    pro->Show();
    pro->botSiClick();
    for (bool si : {true, false, false, false}) si ? pro->botSiClick() : pro->BotNoClick();
    pro->BotFraSigClick();
    pro->ListSel.ItemIndex = 0;
    pro->ListSelMouseUp();
    pro->BotFraSigClick();
    pro->ListSel.ItemIndex = 0;
    pro->ListSelMouseUp();
    pro->BotFraSigClick();
    pro->ListResulProfMouseMove(pro->ListResulProf.ItemHeight + 2);
    ASSERT_EQ(pro->ListTit.Text(), "      t627:\nGrado B\n      t47:\nTitulo GS\n      t113:\nCuidados de enfermería");
    TForm4* caja = app.Find<TForm4>();
    caja->LabelNombre.Caption.clear();
    pro->ListTitMouseDown(4);  // the heading
    EXPECT_TRUE(caja->LabelNombre.Caption.empty()) << "a heading asks nothing";
    EXPECT_TRUE(pro->Visible);
    app.QueueAnswer({ui::Answer::Kind::Yes, {}});
    pro->ListTitMouseDown(pro->ListTit.ScrollRowHeight(0) + 4);
    EXPECT_EQ(caja->LabelNombre.Caption, "t649");
    EXPECT_EQ(caja->LabelNombre2.Caption, "t650");
    EXPECT_FALSE(pro->Visible);
    EXPECT_TRUE(hub->Visible);
}

TEST_F(Cuestionarios, ProfesionesSinCandidataNiEleccion) {
    pro->BotCuestioClick();
    pro->botSiClick();
    for (bool si : {false, false, false, true}) si ? pro->botSiClick() : pro->BotNoClick();
    EXPECT_EQ(pro->LabelFrase.Caption, "t637 t636");
    pro->BotFraSigClick();
    EXPECT_TRUE(pro->ListSel.Items.empty());  // "nada" points nowhere
    pro->BotFraSigClick();
    EXPECT_TRUE(pro->ListSel.Visible);
    EXPECT_TRUE(pro->ListSel.Items.empty());
    EXPECT_FALSE(pro->ListaFinal);
    pro->BotFraRetClick();
    EXPECT_TRUE(pro->ListCues.Visible);
    EXPECT_FALSE(pro->ListSel.Visible);

    // A final list with nothing picked: base points, no professions.
    pro->BotCuestioClick();
    pro->botSiClick();
    for (bool si : {true, false, false, false}) si ? pro->botSiClick() : pro->BotNoClick();
    pro->BotFraSigClick();
    pro->ListSel.ItemIndex = 1;
    pro->ListSelMouseUp();
    pro->BotFraSigClick();
    ASSERT_TRUE(pro->ListaFinal);
    pro->BotFraSigClick();
    EXPECT_EQ(pro->ListResulAct.Items, (std::vector<std::string>{Espacios(9) + "t625", "1. Ciencias"}));
    EXPECT_TRUE(pro->ListResulProf.Items.empty());
}

// Every file the two questionnaires read is named when it is missing, as
// every other screen's files are, instead of a questionnaire that runs empty.
TEST_F(Cuestionarios, CadaFicheroQueFaltaSeNombra) {
    for (const std::string f : {"fralargas", "fracortas", "activida", "profesio", "fp2", "datfpm", "cualidad",
                                "interes"}) {
        SCOPED_TRACE(f);
        EscribirFicheros();
        std::filesystem::remove(prog.dir() + f);
        avisos.clear();
        ui::Application otra{ui::CreateHeadlessBackend()};
        otra.CreateForm<Tprofe>();
        otra.CreateForm<TFormCon>();
        const std::string ruta = f == "datfpm" ? f : g::RutaIdioma(f);
        EXPECT_EQ(avisos, std::vector<std::string>{g::MensajeFaltaFichero(ruta)});
    }
}

}  // namespace
