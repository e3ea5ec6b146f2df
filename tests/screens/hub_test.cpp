/*
 * Exercises the hub screen (Tform0) and the question box (TForm4) on a headless backend whose
 * clock moves only when a test advances it. The fixture starts a test program, collects its
 * notices, builds both forms and shows the hub. Tests then drive the hub by calling its handlers,
 * advancing time with Esperar or running automation scripts, and read back its fields, timers and
 * sprite layer. Tests outside the fixture build their own program and application and call
 * LiberarGlobales before the next start-up. Guide steps and door rises tick every 200 ms, and zoom
 * frames every 100 ms.
 */
#include <cmath>

#include "ajustes.h"
#include "aviso.h"
#include "hub/principal.h"
#include "manifiesto.h"
#include "programa.h"
#include "textos.h"

namespace g = globales;

namespace {

// Each test gets a fresh program, application and pair of forms; a failed start-up assertion in
// SetUp stops the test before its body runs.
class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        // The notice hook is set before start-up so that notices raised while the program starts
        // also land in avisos.
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        ASSERT_TRUE(prog.Arrancar());
        // Both forms are created by app; form4 and hub only point at them and stay valid while app
        // lives.
        form4 = &app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        hub->Show();
    }
    void TearDown() override {
        // The hook captures this, so it is cleared before the fixture goes away; the shared data
        // is then released so the next test starts up again.
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    // The cast holds because app is built on CreateHeadlessBackend.
    ui::HeadlessBackend& reloj() { return static_cast<ui::HeadlessBackend&>(app.backend()); }
    // Moves the headless clock forward by ms, so timers due within that span run as if the time
    // had passed.
    void Esperar(int ms) { reloj().Advance(ms); }
    // Runs an automation script against app; its output goes to salida, which some tests print
    // when a script fails.
    bool Guion(const std::string& s) {
        ui::Automation a(app, salida);
        return a.RunText(s);
    }
    // Is anything drawn on the room's sprite layer at (x, y)?
    bool Pintado(int x, int y) { return hub->Layer().Alpha(x, y) != 0; }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    TForm4* form4 = nullptr;
    Tform0* hub = nullptr;
    std::ostringstream salida;
};

}  // namespace

// Joined captions keep their separators: LabelCarreras' hint is two texts, each followed by a
// newline, and the year 2013/14 shows both alone and inside the first bubble.
TEST_F(Hub, PuertasConSusTextosYLaSalaDeFondo) {
    EXPECT_EQ(hub->Width, 1024);
    EXPECT_EQ(hub->Height, 768);
    EXPECT_EQ(hub->LabelCarreras.Caption, "t84");
    EXPECT_EQ(hub->LabelCarreras.Hint, "t306\nt551\n");
    EXPECT_EQ(hub->LabelProfe.Caption, "t860");
    EXPECT_EQ(hub->LabelCuesB.Caption, "t861");
    EXPECT_EQ(hub->LabelCuesE.Caption, "t862");
    EXPECT_EQ(hub->LabelCuesE.Hint, "t305\nt509 t510");
    EXPECT_EQ(hub->LabelFPip.Caption, "t514\nt172\n");
    EXPECT_EQ(hub->LabelDejar.Caption, "t587\nt588");
    EXPECT_EQ(hub->BotRetroce.Caption, "t222");
    EXPECT_EQ(hub->LabelAno.Caption, "2013/14");
    EXPECT_EQ(hub->LabelBocadillo1.Caption, "t264\nTasmira.\nt175 2013/14.");
    EXPECT_EQ(hub->labelBocadillo2.Caption, "t16\nt265\nt266\nt267");
    EXPECT_EQ(hub->LabelProfe.font.size, 9);
    EXPECT_TRUE(hub->LabelCat.font.bold);
    // Hints stay up for 30000 ms, that is 30 s.
    EXPECT_EQ(app.HintHidePause, 30000);
    EXPECT_FALSE(hub->PanelConfig.Visible);
}

// Each case gives a total count of 200 ms guide ticks with the left edge and frame expected then;
// the edge moves 10 pixels a tick, from -100 at tick 1 to -100 + 10 * 25 = 150 at tick 26.
TEST_F(Hub, ElGuiaEntraYSeParaEnCientoCincuenta) {
    struct Caso {
        int ticks, x, fotogramaSiguiente;
    } casos[] = {{1, -100, 1}, {6, -50, 0}, {7, -40, 1}, {24, 130, 6}, {25, 140, 7}};
    int hechos = 0;
    for (const auto& c : casos) {
        // Only the ticks since the previous case are waited, so the clock totals 200 * c.ticks ms;
        // the second case waits 200 * (6 - 1) = 1000 ms.
        Esperar(200 * (c.ticks - hechos));
        hechos = c.ticks;
        EXPECT_EQ(hub->RectGuia.left, c.x) << c.ticks;
        EXPECT_EQ(hub->Fotograma, c.fotogramaSiguiente) << c.ticks;
        EXPECT_TRUE(hub->piloto.Enabled());
    }
    Esperar(200);  // tick 26: frame 7 at x = 150, the walk ends
    EXPECT_EQ(hub->RectGuia.left, 150);
    EXPECT_EQ(hub->Paso, 26);
    EXPECT_FALSE(hub->piloto.Enabled());
    EXPECT_TRUE(hub->TimerTexto.Enabled());
    EXPECT_TRUE(hub->Bocadillo1.Visible);
    EXPECT_TRUE(hub->LabelBocadillo1.Visible);
    EXPECT_FALSE(hub->labelBocadillo2.Visible);
    EXPECT_TRUE(hub->LabelCarreras.ShowHint);
    // The guide is drawn at its final place, and its earlier position has been erased.
    EXPECT_TRUE(Pintado(160, 300));   // the guide stands there
    EXPECT_FALSE(Pintado(100, 300));  // and left nothing behind
    // The language panel would stand under the bubble: the bubble waits,
    // and the second speech comes while it waits.
    hub->LabelConfigClick();
    EXPECT_FALSE(hub->Bocadillo1.Visible);
    EXPECT_FALSE(hub->LabelBocadillo1.Visible);
    Esperar(3000);
    EXPECT_FALSE(hub->labelBocadillo2.Visible);
    // Closing the panel brings the bubble back already on its second speech, with the text timer
    // stopped.
    hub->ButtonRetroConfClick();
    EXPECT_TRUE(hub->Bocadillo1.Visible);
    EXPECT_TRUE(hub->labelBocadillo2.Visible);
    EXPECT_FALSE(hub->LabelBocadillo1.Visible);
    EXPECT_FALSE(hub->TimerTexto.Enabled());
}

// Door 3 has no AbrirPuerta entry here, yet it still plays its rise and zoom; afterwards the hub
// stays put and the guide stays stopped.
TEST_F(Hub, PuertaSinPantallaAnimaYVuelveALaSala) {
    Esperar(200 * 10);  // the guide is still walking
    // The click lands mid-walk, at tick 10, so the door must also stop the guide and erase it at
    // once.
    ASSERT_TRUE(Guion("click Tform0.LabelFpS\nwait 200\n"));
    EXPECT_EQ(hub->Puerta, 3);
    EXPECT_FALSE(hub->piloto.Enabled());
    EXPECT_FALSE(Pintado(hub->RectGuia.left + 20, 300));  // the guide is gone at once
    // The rise takes five 200 ms ticks: the 200 ms waited by the script plus these 800.
    Esperar(800);
    EXPECT_EQ(hub->PuertaX, 394 + 10);
    EXPECT_EQ(hub->PuertaUltimaY, 130);
    EXPECT_FALSE(hub->TimerPuerta.Enabled());
    EXPECT_TRUE(hub->TimerZoom.Enabled());
    Esperar(1000);  // ten zoom frames
    EXPECT_EQ(hub->Paso, 105);
    EXPECT_TRUE(hub->TimerZoom.Enabled());
    // Paso was 105 after ten frames with the zoom still running; the eleventh 100 ms frame is the
    // one that acts.
    Esperar(100);  // the eleventh tick navigates: nothing there yet
    EXPECT_FALSE(hub->TimerZoom.Enabled());
    EXPECT_TRUE(hub->Visible);
    EXPECT_TRUE(hub->LabelFpS.ShowHint);
    EXPECT_FALSE(Pintado(hub->PuertaX + 5, 200));  // the room is clean again
    Esperar(200 * 30);
    EXPECT_FALSE(hub->piloto.Enabled());  // the walk does not resume
}

TEST_F(Hub, PuertaConPantallaLaAbreTrasElZoom) {
    int abiertas = 0;
    // The comma expression counts the call and still returns true to the hub.
    hub->AbrirPuerta[11] = [&] { return ++abiertas, true; };
    hub->PuertaClick(11);
    Esperar(200 * 5);
    EXPECT_EQ(hub->PuertaBaseY, 510);
    EXPECT_EQ(hub->PuertaUltimaY, 470);
    EXPECT_EQ(hub->PuertaX, 925);
    // After five rise ticks and ten zoom frames the door is still unopened; the eleventh frame
    // opens it, exactly once.
    Esperar(100 * 10);
    EXPECT_EQ(abiertas, 0);
    Esperar(100);
    EXPECT_EQ(abiertas, 1);
    EXPECT_FALSE(hub->Visible);
    EXPECT_TRUE(hub->DesdeAsistente);
}

// While door 2 animates, clicks on door 1 and on LabelDejar do not open door 1; door 2 opens once
// and both timers end stopped.
TEST_F(Hub, OtraPuertaDuranteLaAnimacionNoSeAbre) {
    int abiertas1 = 0, abiertas2 = 0;
    hub->AbrirPuerta[1] = [&] { return ++abiertas1, true; };
    hub->AbrirPuerta[2] = [&] { return ++abiertas2, true; };
    hub->PuertaClick(2);
    Esperar(1100);  // rising done, zooming
    hub->PuertaClick(1);
    hub->LabelDejarClick();
    // These 2100 ms reach well past the end of door 2's zoom, so a second opening would have time
    // to show.
    Esperar(200 * 5 + 100 * 11);
    EXPECT_EQ(abiertas2, 1);
    EXPECT_EQ(abiertas1, 0);
    EXPECT_FALSE(hub->TimerPuerta.Enabled());
    EXPECT_FALSE(hub->TimerZoom.Enabled());
}

// Escape asks t49 once. A no keeps the program running and lets the walk finish; a yes followed by
// BotRetroce ends the program and releases the shared data.
TEST_F(Hub, EscapeYNoDejaLaSalaQuieta) {
    // The answer is queued before the key so that the question the key raises takes it.
    ASSERT_TRUE(Guion("answer no\nkey Escape\n"));
    ASSERT_EQ(app.Messages.size(), 1u);
    EXPECT_EQ(app.Messages[0], "t49");
    EXPECT_TRUE(hub->Visible);
    EXPECT_FALSE(app.Terminated());
    // "No": the guide goes on with its walk and speaks, never frozen half way in.
    EXPECT_TRUE(hub->piloto.Enabled());
    const int paso = hub->Paso;
    Esperar(26 * 200);  // the whole walk
    EXPECT_GT(hub->Paso, paso);
    EXPECT_FALSE(hub->piloto.Enabled());
    EXPECT_TRUE(hub->Bocadillo1.Visible);

    ASSERT_TRUE(Guion("answer yes\nclick Tform0.BotRetroce\n"));
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(g::Texto(1), "");  // shared data released
}

// The keyboard alone: Tab reaches a door and Enter opens it as a click does;
// the settings open the same way and Escape closes them before it asks to leave.
TEST_F(Hub, TecladoPuertaAjustesYSalida) {
    int abiertas = 0;
    hub->AbrirPuerta[1] = [&] { return ++abiertas, true; };
    ASSERT_TRUE(prueba::TabHasta(app, salida, *hub, "LabelConfig"));
    ASSERT_TRUE(Guion("key Return\nexpect Tform0.PanelConfig.visible = true\n"
                      "key Escape\nexpect Tform0.PanelConfig.visible = false\n"));
    EXPECT_TRUE(app.Messages.empty());  // no question: the settings were the step back
    ASSERT_TRUE(prueba::TabHasta(app, salida, *hub, "LabelCarreras"));
    // Space on LabelCarreras is expected to open door 1, just as a click would.
    ASSERT_TRUE(Guion("key Space\n"));
    // The full rise plus zoom is 200 * 5 + 100 * 11 = 2100 ms.
    Esperar(200 * 5 + 100 * 11);
    EXPECT_EQ(abiertas, 1);
    // Opening a door hides the hub, so it is shown again before Escape is sent to it.
    hub->Show();
    ASSERT_TRUE(Guion("answer no\nkey Escape Tform0\n"));
    // t49 is the only message, so neither the panel nor the door asked anything.
    EXPECT_EQ(app.Messages, (std::vector<std::string>{"t49"}));
}

// A caption under the pointer reads on the picture behind it: a contrast of
// at least 4.5 to 1 against the picture's average colour there.
TEST_F(Hub, ResalteLegibleSobreSuDibujo) {
    // luz is the sRGB relative luminance: each channel is scaled to 0..1, linearised by the
    // piecewise curve and weighted; white gives 1.0 and black gives 0.
    auto luz = [](ui::Color c) {
        auto canal = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
    };
    // media averages the pixels of r that fall inside the bitmap and are not marked none,
    // truncating each channel; if no pixel counts, it returns white.
    auto media = [](const ui::Bitmap& b, ui::Rect r) {
        double s[3] = {0, 0, 0};
        int n = 0;
        for (int y = std::max(0, r.top); y < std::min(b.Height(), r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(b.Width(), r.right); ++x) {
                const ui::Color c = b.Pixel(x, y);
                if (c.none) continue;
                s[0] += c.r, s[1] += c.g, s[2] += c.b, ++n;
            }
        return n ? ui::Color(static_cast<std::uint8_t>(s[0] / n), static_cast<std::uint8_t>(s[1] / n),
                             static_cast<std::uint8_t>(s[2] / n))
                 : ui::colores::White;
    };
    // The lighter luminance is always on top, so argument order does not matter and the ratio runs
    // from 1 to 21: black on white gives 1.05 / 0.05 = 21.
    auto contraste = [&](ui::Color a, ui::Color b) {
        const double la = luz(a), lb = luz(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    // The program's own pictures (the fixture's are plain stand-ins).
    const ui::Bitmap pared = ui::Bitmap::LoadFromFile(TASMIRA_PICTURES_DIR "/parte");
    const ui::Bitmap cartel = ui::Bitmap::LoadFromFile(TASMIRA_PICTURES_DIR "/rotulon.bmp");
    ASSERT_FALSE(pared.Empty());
    ASSERT_FALSE(cartel.Empty());
    std::vector<ui::Label*> puertas;
    // Each door's caption and the settings label are measured against the wall; LabelDejar is
    // measured against the sign picture instead.
    for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) puertas.push_back(hub->LabelDePuerta(p));
    puertas.push_back(&hub->LabelConfig);
    for (ui::Label* l : puertas) {
        // Moving the pointer onto the label switches it to its highlight colour before that colour
        // is read.
        l->onMouseMove(ui::Shift{}, 1, 1);
        // The room repeats its tile: the caption's place within it.
        const ui::Rect r = l->BoundsRect();
        // The label's corner is folded into the tile by modulo: a left edge of 700 over a 256-wide
        // tile starts at 188. Any part past the tile's edge is clipped away by media.
        const int x = r.left % pared.Width(), y = r.top % pared.Height();
        const ui::Color fondo = media(pared, ui::Rect::Bounds(x, y, r.width(), r.height()));
        EXPECT_GE(contraste(l->font.color, fondo), 4.5) << l->Name;
    }
    hub->LabelDejar.onMouseMove(ui::Shift{}, 1, 1);
    // The sign's central half, starting a quarter of its size in on each axis, is averaged as the
    // wood behind the caption.
    const ui::Color madera = media(cartel, ui::Rect::Bounds(cartel.Width() / 4, cartel.Height() / 4, cartel.Width() / 2,
                                                            cartel.Height() / 2));
    EXPECT_GE(contraste(hub->LabelDejar.font.color, madera), 4.5);
}

// Saving writes the chosen language to the settings file, and the reminder t900 appears only when
// that language differs from the one in use.
TEST_F(Hub, ConfiguracionGrabaElIdiomaYAvisaSoloSiCambia) {
    // A second click on LabelConfig leaves the panel open rather than closing it.
    ASSERT_TRUE(Guion(R"(click Tform0.LabelConfig
click Tform0.LabelConfig
expect Tform0.PanelConfig.visible = true
click Tform0.ButtonRetroConf
expect Tform0.PanelConfig.visible = false
click Tform0.LabelConfig
click Tform0.gal
click Tform0.ButtonGrabar
expect Tform0.PanelConfig.visible = false
)")) << salida.str();
    ASSERT_EQ(app.Messages.size(), 1u);
    EXPECT_EQ(app.Messages[0], "t900");  // the text table's, in the language in use
    // gal is stored as language 2, matching the radio order cas, cat, gal, eus used below.
    EXPECT_EQ(ajustes::LeerAjustes(prog.dir() + ajustes::kFicheroAjustes).idioma, 2);
    hub->LabelConfigClick();
    hub->ButtonGrabarClick();  // Galician again: rewritten, no reminder
    EXPECT_EQ(app.Messages.size(), 1u);
}

// The panel opens on the language the student sees (from the settings or
// the command line): "Grabar cambios" with nothing changed keeps it and
// asks for no restart.
TEST(HubIdioma, ElPanelAbreEnElIdiomaEnUsoYGrabarSinCambiosLoConserva) {
    const char* radios[] = {"cas", "cat", "gal", "eus"};
    struct Caso {
        int ajustes;             // the settings' language
        std::vector<std::string> args;
        int enUso;               // the language on screen
    } casos[] = {{0, {}, 0}, {1, {}, 1}, {2, {}, 2}, {3, {}, 3}, {0, {"x", "x", "1"}, 1}, {3, {"x", "x", "3"}, 3}};
    for (const auto& c : casos) {
        prueba::Programa prog;
        std::string textos;
        // Every language folder gets a text file whose line i reads t followed by i, up to the
        // last copied slot, so start-up finds each slot filled whichever language is chosen.
        for (int i = 1; i <= g::kUltimoSlotCopiado; ++i) textos += "t" + std::to_string(i) + "\n";
        for (const char* carpeta : {"catVal/", "galego/", "euskera/"}) prog.Escribir(std::string(carpeta) + "textos", textos);
        prog.Escribir(ajustes::kFicheroAjustes, "idioma=" + std::to_string(c.ajustes) + "\n");
        ASSERT_TRUE(prog.Arrancar(c.args));
        ui::Application app{ui::CreateHeadlessBackend()};
        auto& hub = app.CreateForm<Tform0>();
        hub.Show();
        std::ostringstream salida;
        ui::Automation a(app, salida);
        ASSERT_TRUE(a.RunText("click Tform0.LabelConfig\nexpect Tform0." + std::string(radios[c.enUso]) +
                              ".checked = true\nclick Tform0.ButtonGrabar\n"))
            << salida.str();
        EXPECT_EQ(ajustes::LeerAjustes(prog.dir() + ajustes::kFicheroAjustes).idioma, c.enUso) << c.enUso;
        // Silence is checked only where settings and screen agree; in the other case a language
        // the settings did not hold is being saved.
        if (c.ajustes == c.enUso) {
            EXPECT_TRUE(app.Messages.empty()) << c.enUso;
        }
        // Each case starts its own program, so the shared data is released before the next
        // start-up.
        g::LiberarGlobales();
    }
}

TEST_F(Hub, FalloDeArranqueOfreceCerrar) {
    pantallas::FalloPantallas = true;  // a screen's data could not be read
    app.QueueAnswer({ui::Answer::Kind::Yes, ""});
    // Hiding and showing again re-runs the hub's show handling, now with the failure flag set, so
    // it asks t49 and the queued yes ends the program.
    hub->Hide();
    hub->Show();
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(app.Messages.back(), "t49");
}

TEST_F(Hub, CajaDePreguntaSiNoYNombre) {
    EXPECT_EQ(form4->ShadowSi.Caption, "t141");
    EXPECT_EQ(form4->ShadowNo.Caption, "t140");
    EXPECT_EQ(form4->Caption, "");

    app.QueueAnswer({ui::Answer::Kind::Yes, ""});
    EXPECT_TRUE(form4->Preguntar("¿Seguro?"));
    app.QueueAnswer({ui::Answer::Kind::No, ""});
    EXPECT_FALSE(form4->Preguntar("¿Seguro?"));

    const std::string largo = "Ana María de los Ángeles Fernández-Villaverde Castro";
    app.QueueAnswer({ui::Answer::Kind::Name, largo});
    ASSERT_TRUE(form4->PedirNombreAlumno());
    // The long name is cut to 45 characters, which here ends right after Villaverde and drops "
    // Castro".
    EXPECT_EQ(g::ContarCaracteres(g::NombreAlumno), 45u);
    EXPECT_EQ(g::NombreAlumno, "Ana María de los Ángeles Fernández-Villaverde");

    // What each use shows while it is up: after a name prompt and a notice,
    // the next question is the plain one again.
    struct Visto {
        bool edit, segunda, no;
        bool operator==(const Visto&) const = default;
    } visto{};
    // Each time the box appears, the handler records whether the name field, the second label and
    // the No button are visible, so each call below can be checked for what it showed.
    form4->onShow = [&] { visto = {form4->EditNombre.Visible, form4->LabelNombre2.Visible, form4->ShadowNo.Visible}; };
    app.QueueAnswer({ui::Answer::Kind::Name, "Ana"});
    ASSERT_TRUE(form4->PedirNombreAlumno());
    EXPECT_EQ(visto, (Visto{true, false, true}));
    app.QueueAnswer({ui::Answer::Kind::Yes, ""});
    form4->Preguntar("t49");
    EXPECT_EQ(visto, (Visto{false, false, true}));
    app.QueueAnswer({ui::Answer::Kind::No, ""});
    EXPECT_FALSE(form4->Avisar("t649", "t650"));
    EXPECT_EQ(visto, (Visto{false, true, true}));
    app.QueueAnswer({ui::Answer::Kind::Yes, ""});
    form4->Preguntar("t49");
    EXPECT_EQ(visto, (Visto{false, false, true}));
    // Cleared because the handler captures locals of this test.
    form4->onShow = nullptr;
}

TEST_F(Hub, CajaDePreguntaTeclasYCierre) {
    // Enter is the default button, Escape the cancel one; closing answers no.
    bool respondida = false;
    form4->onShow = [&] {
        // The flag makes each handler act only on the first show after the flag is reset.
        if (respondida) return;
        respondida = true;
        form4->Key(ui::key::Return, {});
    };
    EXPECT_EQ(form4->ShowModal(), ui::mr::Yes);
    respondida = false;
    form4->onShow = [&] {
        if (respondida) return;
        respondida = true;
        form4->Key(ui::key::Escape, {});
    };
    EXPECT_EQ(form4->ShowModal(), ui::mr::Cancel);
    respondida = false;
    form4->onShow = [&] {
        if (respondida) return;
        respondida = true;
        form4->Close();
    };
    EXPECT_EQ(form4->ShowModal(), ui::mr::Cancel);
}

TEST(HubArranque, TituloDeLaCajaEsElCentro) {
    prueba::Programa prog;
    prog.Escribir("tasmira.cfg", "idioma=0\ncentro=IES Ejemplo\n");
    ASSERT_TRUE(prog.Arrancar());
    ui::Application app{ui::CreateHeadlessBackend()};
    auto& f4 = app.CreateForm<TForm4>();
    EXPECT_EQ(f4.Caption, "IES Ejemplo");
    auto& hub = app.CreateForm<Tform0>();
    EXPECT_EQ(hub.LabelCentro.Caption, "IES Ejemplo");
    // Left plus half the width gives the label's centre, which must be 512, half of the 1024-wide
    // hub.
    EXPECT_EQ(hub.LabelCentro.Left + hub.LabelCentro.Width / 2, 512);
    EXPECT_EQ(hub.LabelAno.Left + hub.LabelAno.Width / 2, 512);  // the year under the name
    g::LiberarGlobales();
}

// Without the picture imagen, building the hub ends the program; the single notice sent afterwards
// names the file as missing or as damaged.
TEST(HubArranque, SinCartelNiGuiaLaAplicacionTermina) {
    // Missing is named as missing, a sign that is no picture as damaged.
    for (const bool danado : {false, true}) {
        prueba::Programa prog;
        std::filesystem::remove(prog.dir() + "imagen");
        // The file starts with a bitmap's BM mark but holds no picture, so it counts as damaged
        // rather than missing.
        if (danado) prog.Escribir("imagen", "BM, but no picture");
        std::vector<std::string> avisos;
        g::PonerAvisador([&avisos](const std::string& m) { avisos.push_back(m); });
        ASSERT_TRUE(prog.Arrancar());
        avisos.clear();  // the shared pictures and maps this folder lacks
        ui::Application app{ui::CreateHeadlessBackend()};
        app.CreateForm<Tform0>();
        EXPECT_TRUE(app.Terminated());
        g::AvisarDanados();  // start-up's one notice of damage
        // Exactly one notice is expected, so the file is reported neither twice nor both ways.
        EXPECT_EQ(avisos, std::vector<std::string>{danado ? g::MensajeFicheroDanado("imagen")
                                                           : g::MensajeFaltaFichero("imagen")});
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
}

// A screen height under 700 gives a sizeable window with scroll bars, and 700 or more a single
// border without them; either way the hub stays 1024 by 768.
TEST(HubArranque, EscritorioBajoDaVentanaRedimensionableConBarras) {
    prueba::Programa prog;
    struct Caso {
        int alto;
        ui::BorderStyle borde;
        bool barras;
    } casos[] = {{600, ui::BorderStyle::Sizeable, true}, {699, ui::BorderStyle::Sizeable, true},
                 {700, ui::BorderStyle::Single, false}, {1080, ui::BorderStyle::Single, false}};
    for (const auto& c : casos) {
        ASSERT_TRUE(prog.Arrancar());
        // The height is set after start-up and before the hub is built, so the hub built next sees
        // it.
        g::AltoPantalla = c.alto;
        ui::Application app{ui::CreateHeadlessBackend()};
        auto& hub = app.CreateForm<Tform0>();
        EXPECT_EQ(hub.borderStyle, c.borde) << c.alto;
        EXPECT_EQ(hub.Scrollable, c.barras) << c.alto;
        EXPECT_EQ(hub.Width, 1024);
        EXPECT_EQ(hub.Height, 768);
        g::LiberarGlobales();
    }
}
