// The assistant: its start panel, the two routes with their texts and
// arrows, the helicopter's flights and what each reveals, the information
// panels; and, on the shipped data with every screen made, each route button
// reaching its screen and that screen's way back.
#include <filesystem>

#include "aviso.h"
#include "creacion.h"
#include "hub/asistente.h"
#include "hub/principal.h"
#include "programa.h"
#include "registro.h"

namespace g = globales;
namespace as = asistente;

namespace {

// The hub, the question box and the assistant, made by their own factories so
// that door 11 is wired as in the program.
class Asistente : public ::testing::Test {
protected:
    void SetUp() override {
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        // Topics 17 and 19 only: nothing on diversification.
        prog.Escribir("informa", "17Requisitos\n19GRADO SUPERIOR   \n19Dos cursos\n");
        ASSERT_TRUE(prog.Arrancar());
        avisos.clear();  // this folder has no maps: start-up says so
        auto fabricas = pantallas::TodasLasFabricas();
        for (const char* n : {"Tform0", "TForm4", "TForm5"}) fabricas[n](app);
        hub = app.Find<Tform0>();
        f5 = app.Find<TForm5>();
        ASSERT_TRUE(hub && f5);
        hub->piloto.Stop();
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    void Esperar(int ms) { static_cast<ui::HeadlessBackend&>(app.backend()).Advance(ms); }
    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }
    std::vector<std::string> Visibles() {
        std::vector<std::string> v;
        for (int paso = 2; paso <= 8; ++paso)
            for (ui::Button* b : f5->BotonesDePaso(paso))
                if (b->Visible) v.push_back(b->Name);
        return v;
    }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    Tform0* hub = nullptr;
    TForm5* f5 = nullptr;
    std::ostringstream salida;
};

}  // namespace

TEST(AsistenteFilas, TemasDeLaTablaDeInformacion) {
    g::Tabla75 t;
    t[1] = "34PROGRAMAS  ";
    t[2] = "19Grado superior";
    t[3] = "34";
    t[4] = "3";  // too short to carry a topic
    t[5] = "134 not a topic";
    t.cuenta = 5;
    EXPECT_EQ(as::LineasDeTema(t, 34), (std::vector<std::string>{"PROGRAMAS", ""}));
    EXPECT_EQ(as::LineasDeTema(t, 19), (std::vector<std::string>{"Grado superior"}));
    EXPECT_TRUE(as::LineasDeTema(t, 7).empty());
    EXPECT_TRUE(as::LineasDeTema(t, 134).empty());
    g::Tabla75 vacia;
    EXPECT_TRUE(as::ListaDiversificacion(vacia).empty());
}

TEST_F(Asistente, LaPuertaOnceLoAbreConLaIntroduccion) {
    hub->Show();
    hub->PuertaClick(11);
    Esperar(200 * 5 + 100 * 11);
    EXPECT_TRUE(f5->Visible);
    EXPECT_FALSE(hub->Visible);
    EXPECT_TRUE(hub->DesdeAsistente);
    EXPECT_EQ(f5->Caption, "t338  " + g::NombreCentro);
    EXPECT_TRUE(f5->PInicio.Visible);
    EXPECT_EQ(f5->Paso, 9);
    EXPECT_EQ(f5->Fase, 6);
    EXPECT_EQ(f5->Textoinicio.Caption, "t457\nt458\nt459\nt460\nt461\nt462\nt463\nt464\nt465");
    EXPECT_EQ(f5->BtGM.Hint, "t494\nt495\nt496\nt497");
    EXPECT_EQ(f5->Image3.Hint, "t113\nt21\nt103");
    EXPECT_EQ(f5->Image7.Hint, "t46\nt47\nt21\nt103");
    EXPECT_EQ(f5->BotFP.Caption, "t908");
    EXPECT_EQ(Visibles(), std::vector<std::string>{});

    // The introduction climbs 2 pixels every 70 ms and starts again once it
    // has left the panel.
    const int arriba = f5->Panel9.Height;
    f5->Textoinicio.Top = arriba;
    Esperar(70 * 10);
    EXPECT_EQ(f5->Textoinicio.Top, arriba - 20);
    const int vueltaEntera = (arriba + f5->Textoinicio.Height) / 2 + 1;
    Esperar(70 * (vueltaEntera - 10));
    EXPECT_EQ(f5->Textoinicio.Top, arriba);

    // Leaving and coming back: the introduction is not replayed once a route
    // has been chosen.
    f5->L41Click();
    f5->BotRetroAsisClick();
    EXPECT_FALSE(f5->Visible);
    EXPECT_TRUE(hub->Visible);
    EXPECT_FALSE(hub->DesdeAsistente);
    EXPECT_FALSE(f5->TimerComienzo.Enabled());
    f5->Show();
    EXPECT_FALSE(f5->PInicio.Visible);
    EXPECT_FALSE(f5->TimerMueTexBotBACHI.Enabled());
}

TEST_F(Asistente, LaRutaDesliza_LosTextosSubenYLasFlechasParpadean) {
    f5->Show();
    ASSERT_TRUE(Guion("click TForm5.BotEso\n"));
    EXPECT_TRUE(f5->PanelEso.Visible);
    EXPECT_FALSE(f5->PanelBachi.Visible);
    EXPECT_FALSE(f5->PInicio.Visible);
    EXPECT_FALSE(f5->TimerMueTexBotBACHI.Enabled());
    EXPECT_TRUE(f5->DeslizaEso);
    // The text panel slides in from the text panel's right edge, 4 pixels
    // every 50 ms, until it passes its place.
    const int desde = f5->p4.Width, destino = f5->DestinoDeslizar;
    const int ticks = (desde - destino) / 4 + 1;
    Esperar(50 * (ticks - 1));
    EXPECT_TRUE(f5->TimerComienzo.Enabled());
    EXPECT_TRUE(f5->p4.Visible);
    Esperar(50);
    EXPECT_FALSE(f5->TimerComienzo.Enabled());
    EXPECT_FALSE(f5->DeslizaEso);
    EXPECT_EQ(f5->Fase, 1);
    EXPECT_TRUE(f5->TimerMueTexFleESO.Enabled());

    // Phase 1: ESO text 1 over LabelT1, Image4 blinking; still for five ticks.
    Esperar(100 * 5);
    EXPECT_EQ(f5->texto4.Caption, "t498\nt499");
    EXPECT_EQ(f5->Panel1.Top, f5->LabelT1.Top);
    EXPECT_EQ(f5->texto4.Top, f5->Panel1.Height);
    EXPECT_FALSE(f5->Image4.Visible);  // hidden at tick 3
    Esperar(100);
    EXPECT_EQ(f5->texto4.Top, f5->Panel1.Height - 2);
    EXPECT_TRUE(f5->Image4.Visible);  // and back at tick 6
    // The text goes above the top after height/2 + 1 moving ticks.
    const int porFase = 5 + f5->Panel1.Height / 2 + 1;
    Esperar(100 * (porFase - 6));
    EXPECT_EQ(f5->Fase, 2);
    EXPECT_TRUE(f5->Image4.Visible);
    Esperar(100);
    EXPECT_EQ(f5->texto4.Caption, "t492");
    EXPECT_EQ(f5->Panel1.Top, f5->LabelT2.Top);
    Esperar(100 * (2 * porFase - 1));
    EXPECT_EQ(f5->Fase, 0);
    EXPECT_FALSE(f5->TimerMueTexFleESO.Enabled());
    EXPECT_FALSE(f5->Panel1.Visible);
    for (ui::Image* f : {&f5->Image2, &f5->Image3, &f5->Image4}) EXPECT_TRUE(f->Visible);
    EXPECT_EQ(f5->LabelT3.Caption, "t485\nt486");

    // The Bachillerato route: its own texts.
    f5->Lb1Click();
    EXPECT_FALSE(f5->PanelEso.Visible);
    Esperar(50 * ticks + 100);
    EXPECT_EQ(f5->TextoBa.Caption, "t498\nt499");
    EXPECT_EQ(f5->LabelT7.Caption, "t484");
}

TEST_F(Asistente, VuelosDeCadaFlechaYLosBotonesQueMuestran) {
    f5->Show();
    const int anchoTexto = f5->p4.Width, arribaTexto = f5->p4.Top, altoTexto = f5->p4.Height;
    struct Caso {
        int flecha;
        ui::Image* heli;
        int x, y;  // after 26 ticks
        std::vector<std::string> botones;
    } casos[] = {
        {2, &f5->he, anchoTexto + 104, arribaTexto, {"BGarantia", "BDejar", "BotDiversi"}},
        {3, &f5->he, anchoTexto + 104, arribaTexto + altoTexto / 2, {"BtGM", "Biti", "CatTit"}},
        {4, &f5->he, anchoTexto + 104, arribaTexto + altoTexto - 25 + 52, {"BcBachi", "BotProfe"}},
        {5, &f5->HeB, 10, arribaTexto - 104, {}},
        {6, &f5->HeB, anchoTexto + 104, f5->Image6.Top + 10, {"BotFP", "BotFP2"}},
        {7, &f5->HeB, anchoTexto + 104, f5->Image7.Top + 52, {"BFpTitGsAsis", "BiCar", "CatTitB", "BitiB"}},
        {8, &f5->HeB, anchoTexto + 104, f5->Image8.Top + 52, {"BConsejoAsis", "BotProfeB"}},
    };
    for (const auto& c : casos) {
        for (int paso = 2; paso <= 8; ++paso)
            for (ui::Button* b : f5->BotonesDePaso(paso)) b->Hide();
        if (c.flecha <= 4) f5->L41Click();
        else f5->Lb1Click();
        Esperar(1500);  // texts scrolling: the click stops them
        ASSERT_TRUE(Guion("click TForm5.Image" + std::to_string(c.flecha) + "\n"));
        EXPECT_FALSE(f5->TimerMueTexFleESO.Enabled() || f5->TimerMueTexFleBACHI.Enabled()) << c.flecha;
        EXPECT_FALSE(f5->Panel1.Visible || f5->Panel5.Visible) << c.flecha;
        EXPECT_EQ(f5->Paso, c.flecha);
        Esperar(100 * 25);
        EXPECT_TRUE(c.heli->Visible) << c.flecha;
        EXPECT_EQ(Visibles(), std::vector<std::string>{}) << c.flecha;
        Esperar(100);
        EXPECT_EQ(c.heli->Left, c.x) << c.flecha;
        EXPECT_EQ(c.heli->Top, c.y) << c.flecha;
        EXPECT_EQ(Visibles(), c.botones) << c.flecha;
        EXPECT_FALSE(f5->TimerVuela.Enabled() || f5->TimerVuela2.Enabled()) << c.flecha;
        EXPECT_EQ(f5->Cuenta, 0);
    }
}

TEST_F(Asistente, PanelesDeInformacion) {
    // An open panel covers no button that shows: it takes the place of its
    // route's texts, which come back when it closes; its list has the keys.
    auto tapaBotones = [this](const ui::Panel& p) {
        std::vector<std::string> tapados;
        const ui::Rect r = p.BoundsRect();
        for (const auto& c : f5->Components())
            if (auto* b = dynamic_cast<ui::Button*>(c.get()); b && b->Showing() && b->Parent() != &p) {
                const ui::Rect rb = ui::Rect::Bounds(b->ToForm({0, 0}).x, b->ToForm({0, 0}).y, b->Width, b->Height);
                if (rb.left < r.right && r.left < rb.right && rb.top < r.bottom && r.top < rb.bottom)
                    tapados.push_back(b->Name);
            }
        return tapados;
    };
    f5->Show();
    f5->L41Click();
    Esperar(100 * 200);
    f5->ImageClick(2);
    Esperar(100 * 26);
    f5->BotDiversiClick();
    // No topic 34 in this table: the panel opens on an empty list.
    EXPECT_TRUE(f5->PanelDiversifi.Visible);
    EXPECT_EQ(f5->ListBox1.Count(), 0);
    EXPECT_FALSE(f5->p4.Visible);
    EXPECT_EQ(tapaBotones(f5->PanelDiversifi), std::vector<std::string>{});
    EXPECT_EQ(f5->Focused(), &f5->ListBox1);
    EXPECT_FALSE(f5->TimerComienzo.Enabled());
    f5->BotCerrarClick();
    EXPECT_FALSE(f5->PanelDiversifi.Visible);
    EXPECT_TRUE(f5->p4.Visible);

    f5->Lb1Click();
    Esperar(100 * 200);
    f5->ImageClick(6);
    Esperar(100 * 26);
    f5->BotFPClick();
    EXPECT_EQ(f5->ListFP2.Items, (std::vector<std::string>{"t711", "t712", "t713", "t714", "t715"}));
    EXPECT_EQ(tapaBotones(f5->PanelFP2), std::vector<std::string>{});
    EXPECT_FALSE(f5->Pb.Visible);
    f5->BotFP2Click();
    EXPECT_EQ(f5->ListFP2.Items,
              (std::vector<std::string>{"t480", "t481", "t482", "", "t483", "GRADO SUPERIOR", "Dos cursos"}));
    EXPECT_EQ(tapaBotones(f5->PanelFP2), std::vector<std::string>{});
    EXPECT_EQ(f5->Focused(), &f5->ListFP2);
    f5->BotCerrar2Click();
    EXPECT_FALSE(f5->PanelFP2.Visible);
    EXPECT_TRUE(f5->Pb.Visible);
    EXPECT_EQ(avisos, std::vector<std::string>{});
}

// After a route is chosen the start panel is gone for good: the other
// route's button stays in sight and takes the student there.
TEST_F(Asistente, LaOtraRutaSigueAlAlcance) {
    f5->Show();
    f5->L41Click();
    Esperar(100 * 200);
    for (ui::Button* b : {&f5->BotEso, &f5->BotBachi}) {
        EXPECT_TRUE(b->Showing()) << b->Name;
        const ui::Rect rp = f5->PanelEso.BoundsRect();
        EXPECT_GE(b->Top, rp.bottom) << b->Name;  // not under the route's panel
    }
    ASSERT_TRUE(Guion("click TForm5.BotBachi\n"));
    EXPECT_TRUE(f5->PanelBachi.Visible);
    EXPECT_FALSE(f5->PanelEso.Visible);
}

TEST_F(Asistente, BotonesDePantallasQueAunNoEstan) {
    f5->Show();
    f5->Lb1Click();
    // Screens this test did not make: the button stops the animations, nothing opens.
    f5->BFpTitGsAsisClick();
    EXPECT_TRUE(f5->Visible);
    EXPECT_FALSE(f5->TimerComienzo.Enabled());
    EXPECT_FALSE(hub->DesdeAsistente);
    f5->BiCarClick();
    EXPECT_TRUE(f5->Visible);
    EXPECT_FALSE(hub->DesdeAsistente);
}

// ---- on the shipped data, with every screen made ---------------------------------

namespace {

class AsistenteConTodo : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = std::string(TASMIRA_DATA) + "/";
        if (!std::filesystem::exists(dir + "textos")) GTEST_SKIP() << "no shipped data in " << dir;
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        g::LiberarGlobales();
        g::OpcionesArranque op;
        op.dirPrograma = dir;
        ASSERT_TRUE(g::IniciarGlobales(op));
        arranque::CrearPantallas(app, [](int) {});
        ASSERT_FALSE(pantallas::FalloAlArrancar());
        app.Find<Tform0>()->Show();
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    std::ostringstream salida;
};

}  // namespace

TEST_F(AsistenteConTodo, CadaBotonLlevaASuPantallaYSuVueltaTraeAqui) {
    struct Caso {
        const char* ruta;    // the start panel's button
        int flecha;
        const char* boton;
        const char* pantalla;
        const char* vuelta;  // what the opened screen's back button is
        const char* espera;  // what must show there first
    } casos[] = {
        {"BotEso", 2, "BDejar", "TCertifica", "BotRetrocederFP", "expect TCertifica.ListSelFp.visible = true"},
        {"BotEso", 2, "BGarantia", "TFIniPro", "BotRetrocederFP", "expect TFIniPro.ListSelFp.visible = true"},
        {"BotEso", 3, "BtGM", "TForm3", "botSalir", "wait 3000"},
        {"BotEso", 3, "Biti", "TForm2", "BitAcabarLogse", "expect TForm2.BotItinerarios.visible = true"},
        {"BotEso", 3, "CatTit", "TFormCat", "BotRetroceder", "expect TFormCat.ListFam.visible = true"},
        {"BotEso", 4, "BcBachi", "TForm2", "BitAcabarLogse", "expect TForm2.botCuestio.visible = true"},
        {"BotEso", 4, "BotProfe", "Tprofe", "BotAcabar", "wait 10"},
        {"BotBachi", 7, "BiCar", "TForm1", "menui5", "expect TForm1.PanelMenu.visible = true"},
        {"BotBachi", 7, "CatTitB", "TFormCat", "BotRetroceder", "wait 10"},
        {"BotBachi", 7, "BFpTitGsAsis", "TForm8", "menuFP3", "expect TForm8.PanelFP.visible = true"},
        {"BotBachi", 7, "BitiB", "TForm2", "BitAcabarLogse", "expect TForm2.botCuestio.visible = false"},
        {"BotBachi", 8, "BConsejoAsis", "TFormCon", "MenuRetroCon", "wait 10"},
        {"BotBachi", 8, "BotProfeB", "Tprofe", "BotAcabar", "wait 10"},
    };
    // Door 11 first, as a student would.
    ASSERT_TRUE(prueba::EjecutarGuion(app, salida, "click Tform0.LabelAsistente\nwait 3500\n"
                                                   "expect TForm5.visible = true\nexpect Tform0.visible = false\n"));
    for (const auto& c : casos) {
        const std::string p = c.pantalla;
        const std::string guion = std::string("click TForm5.") + c.ruta + "\nclick TForm5.Image" +
                                  std::to_string(c.flecha) + "\nwait 2600\nclick TForm5." + c.boton +
                                  "\nexpect " + p + ".visible = true\nexpect TForm5.visible = false\n" + c.espera +
                                  "\nclick " + p + "." + c.vuelta + "\nexpect TForm5.visible = true\nexpect " + p +
                                  ".visible = false\nexpect Tform0.visible = false\n";
        EXPECT_TRUE(prueba::EjecutarGuion(app, salida, guion)) << c.boton;
    }
    // Leaving the assistant: the screens go back to the room again.
    ASSERT_TRUE(prueba::EjecutarGuion(app, salida,
                                      "click TForm5.BotRetroAsis\nexpect Tform0.visible = true\n"
                                      "expect TForm5.visible = false\n"
                                      "click Tform0.LabelFPM\nwait 3500\nexpect TForm3.visible = true\n"
                                      "wait 3000\nclick TForm3.botSalir\nexpect Tform0.visible = true\n"
                                      "expect TForm5.visible = false\n"));
    EXPECT_TRUE(avisos.empty());
}

// The room's doors on the shipped texts of the four languages: a caption
// never splits a word ("Cuestio- nario"); its lines break between words.
TEST(SalaConTextos, LasPuertasLeenPalabrasEnterasEnLosCuatroIdiomas) {
    const std::string dir = std::string(TASMIRA_DATA) + "/";
    if (!std::filesystem::exists(dir + "textos")) GTEST_SKIP() << "no shipped data in " << dir;
    for (int idioma = 0; idioma <= 3; ++idioma) {
        g::LiberarGlobales();
        g::OpcionesArranque op;
        op.dirPrograma = dir;
        op.args = {"x", "x", std::to_string(idioma)};
        ASSERT_TRUE(g::IniciarGlobales(op));
        ui::Application app{ui::CreateHeadlessBackend()};
        auto& hub = app.CreateForm<Tform0>();
        std::vector<ui::Label*> puertas{&hub.LabelConfig, &hub.LabelDejar};
        for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) puertas.push_back(hub.LabelDePuerta(p));
        for (ui::Label* l : puertas) {
            const std::string& t = l->Caption;
            EXPECT_FALSE(t.empty()) << idioma << " " << l->Name;
            EXPECT_EQ(t.find("- "), std::string::npos) << idioma << " " << l->Name << ": " << t;
            EXPECT_EQ(t.find("-\n"), std::string::npos) << idioma << " " << l->Name << ": " << t;
        }
        // The ESO button of the assistant reads the stage's name alone.
        EXPECT_EQ(g::Texto(txt::BotonEso), idioma == 3 ? "DBH" : "ESO") << idioma;
    }
    g::LiberarGlobales();
}
