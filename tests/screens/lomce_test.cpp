// The education-law screen on the two small files the test writes itself.
#include <algorithm>
#include <cmath>

#include "aviso.h"
#include "hub/formlomce.h"
#include "hub/formlomce_filas.h"
#include "hub/principal.h"
#include "manifiesto.h"
#include "programa.h"
#include "registro.h"
#include "ui/render.h"

namespace g = globales;

namespace {

using V = std::vector<std::string>;

// informa_l: the forty hints "   Pista n", the captions of lines 41-53,
// two lines for every step (50-59), the explanation 12 with a bullet line,
// and the calendar, whose code 71 comes twice.
std::string InformaL() {
    std::string s;
    for (int i = 1; i <= 40; ++i) s += "   Pista " + std::to_string(i) + "\n";
    for (const char* r : {"Calendario", "La LOMCE", "Usa las flechas", "(Sigue)", "Materias LOMCE", "Grados",
                          "Hum y CCSS", "Evaluacion final", "Academicas", "Aplicadas", "PMAR 2", "PMAR 3",
                          "FP Basica"})
        s += std::string("    ") + r + "  \n";
    for (int p = 0; p <= 9; ++p) {
        const std::string c = std::to_string(50 + p);
        s += c + "  PASO " + std::to_string(p) + "\n" + c + "Texto del paso " + std::to_string(p) + "\n";
    }
    s += "12  HACIA EL BACHILLERATO\n12-Con las academicas\n";
    s += "70Curso\n71Primero\n722014/15\n71Segundo\n94 Previsto\n";
    return s;
}

const char* kMateriasL =
    " 3-Biologia\n"
    " 3  o aplicadas\n"
    "30  Opciones\n"
    "30-Latin\n"
    " 4-Historia\n";

class Lomce : public ::testing::Test {
protected:
    void SetUp() override {
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        prog.Escribir("informa_l", InformaL());
        prog.Escribir("materias_l", kMateriasL);
        ASSERT_TRUE(prog.Arrancar());
        avisos.clear();  // the shared pictures and maps this folder lacks
        app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        auto fabricas = pantallas::TodasLasFabricas();
        f = &static_cast<TFlomce&>(fabricas["TFlomce"](app));
        ASSERT_TRUE(avisos.empty()) << avisos[0];
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    void Esperar(int ms) { static_cast<ui::HeadlessBackend&>(app.backend()).Advance(ms); }
    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }
    void Abrir() {
        hub->Show();
        ASSERT_TRUE(Guion("click Tform0.Panellomce\n"));
    }
    void Derecha(int veces) {
        for (int i = 0; i < veces; ++i) ASSERT_TRUE(Guion("click TFlomce.BitFleDe\n"));
    }
    int BotonesVisibles() {
        int n = 0;
        for (ui::Image* b : f->Botones) n += b->Visible;
        return n;
    }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    Tform0* hub = nullptr;
    TFlomce* f = nullptr;
    std::ostringstream salida;
};

}  // namespace

TEST(LomceFilas, CodigosEnDosColumnasYListasDeMaterias) {
    lomce::Tabla t;
    const char* lineas[] = {" 5Cinco", "50Cincuenta", "5 No", "05Con cero", " 5Otra de cinco   ", "  Sin codigo"};
    for (const char* l : lineas) t[static_cast<std::size_t>(++t.cuenta)] = l;
    EXPECT_EQ(lomce::LineasDeCodigo(t, 5), (V{"Cinco", "Otra de cinco"}));
    EXPECT_EQ(lomce::LineasDeCodigo(t, 50), (V{"Cincuenta"}));
    EXPECT_EQ(lomce::LineasDeCodigo(t, 7), V{});
    // A subject list: heading, the first code, an empty line, the second;
    // with no lines for a code only what the list adds itself.
    EXPECT_EQ(lomce::ListaDeMaterias(t, " Cab", 5, 50), (V{" Cab", "Cinco", "Otra de cinco", "", "Cincuenta"}));
    EXPECT_EQ(lomce::ListaDeMaterias(t, " Cab", 8, 0), (V{" Cab"}));
    EXPECT_EQ(lomce::TextoDePaso(t, 8, false, "(Sigue)"), (V{"", "       (Sigue)"}));
    EXPECT_EQ(lomce::TextoDePaso(t, 50, true, "(Sigue)"), (V{"Cincuenta", ""}));
}

TEST(LomceFilas, EstiloDeCadaLinea) {
    const struct {
        const char* linea;
        lomce::Estilo estilo;
        const char* texto;
    } casos[] = {
        {"  LA NUEVA LEY", lomce::Estilo::Roja, "  LA NUEVA LEY"},
        {"-Biología y Geología", lomce::Estilo::Vineta, "Biología y Geología"},
        {" Bachillerato.", lomce::Estilo::Normal, " Bachillerato."},
        {"", lomce::Estilo::Normal, ""},
        {"Texto - con guion", lomce::Estilo::Normal, "Texto - con guion"},
    };
    for (const auto& c : casos) {
        const lomce::FilaLista f = lomce::LeerFila(c.linea);
        EXPECT_EQ(f.estilo, c.estilo) << c.linea;
        EXPECT_EQ(f.texto, c.texto) << c.linea;
    }
}

TEST(LomceFilas, CalendarioLaUltimaLineaDeUnCodigoGana) {
    lomce::Tabla t;
    for (const char* l : {"70Curso", "71Primero", "71Segundo", "95Ultima", "96Fuera", "69Antes"})
        t[static_cast<std::size_t>(++t.cuenta)] = l;
    const lomce::Calendario cal = lomce::HacerCalendario(t);
    EXPECT_EQ(cal[0][0], "Curso");
    EXPECT_EQ(cal[0][1], "Segundo");
    EXPECT_EQ(cal[12][1], "Ultima");
    EXPECT_EQ(cal[12][0], "");
}

TEST_F(Lomce, CreacionTomaRotulosAyudasYElPasoCero) {
    EXPECT_EQ(f->Width, 1024);
    EXPECT_EQ(f->Height, 768);
    // Start-up only makes the components; the texts come with the first visit.
    EXPECT_EQ(f->LabelLOMCE.Caption, "");
    f->Show();
    EXPECT_EQ(f->BitImplanta.Caption, "Calendario");
    EXPECT_EQ(f->LabelLOMCE.Caption, "La LOMCE");
    EXPECT_EQ(f->LabelEva1.Caption, "Evaluacion final");
    EXPECT_EQ(f->LabelFPB2.Caption, "FP Basica");
    EXPECT_EQ(f->Cabecera, " Materias LOMCE");
    EXPECT_EQ(f->LabelIti5.Caption, "t105");
    EXPECT_EQ(f->Ayudas[1], "Pista 1");
    EXPECT_EQ(f->Ayudas[40], "Pista 40");
    EXPECT_EQ(f->Ayudas[41], "");
    EXPECT_EQ(f->ListExplica.Items, (V{"  PASO 0", "Texto del paso 0", "", "       (Sigue)"}));
    EXPECT_FALSE(f->BitFleIz.Enabled);
    EXPECT_EQ(BotonesVisibles(), 0);
    EXPECT_FALSE(f->LabelEnsAca.Visible);
    EXPECT_TRUE(f->ImageMuro1.Visible);
}

TEST_F(Lomce, FlechasDelPasoCeroAlNueveYVuelta) {
    Abrir();
    EXPECT_TRUE(f->Visible);
    EXPECT_FALSE(hub->Visible);
    for (int paso = 1; paso <= 9; ++paso) {
        Derecha(1);
        EXPECT_EQ(f->Paso, paso);
        const V& l = f->ListExplica.Items;
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.front(), "  PASO " + std::to_string(paso));
        // The last step has no continuation line.
        EXPECT_EQ(l.back(), paso == 9 ? "" : "       (Sigue)") << paso;
        EXPECT_TRUE(f->BitFleIz.Enabled);
        EXPECT_EQ(f->BitFleDe.Enabled, paso != 9);
    }
    // Step 9 shows everything; the diagram buttons carry hints 1..40 in the
    // order of their lines, the other picture buttons empty ones.
    EXPECT_EQ(BotonesVisibles(), 40);
    for (std::size_t i = 0; i < f->Botones.size(); ++i)
        EXPECT_EQ(f->Botones[i]->Hint, "Pista " + std::to_string(i + 1)) << lomce::kBotonesDiagrama[i].nombre;
    EXPECT_EQ(f->Boton("BitCie3").Hint, "Pista 40");
    EXPECT_EQ(f->BitImplanta.Hint, "");
    EXPECT_TRUE(f->Barras[7]->Visible);
    EXPECT_TRUE(f->LabelIti6.Visible);

    for (int paso = 8; paso >= 0; --paso) {
        ASSERT_TRUE(Guion("click TFlomce.BitFleIz\n"));
        EXPECT_EQ(f->Paso, paso);
        EXPECT_EQ(f->ListExplica.Items.front(), "  PASO " + std::to_string(paso));
    }
    EXPECT_FALSE(f->BitFleIz.Enabled);
    EXPECT_TRUE(f->BitFleDe.Enabled);
    // Going back hides nothing.
    Esperar(5000);
    EXPECT_EQ(BotonesVisibles(), 40);
    EXPECT_TRUE(f->LabelEnsAca.Visible);
}

TEST_F(Lomce, ElPasoUnoParpadeaSeisTicksYSeQueda) {
    Abrir();
    Derecha(1);
    ui::Control& aca = f->LabelEnsAca;
    ui::Control& eso3 = f->Boton("BitESO3");
    ui::Control& fle = f->Boton("BitFleESO1");
    // Ticks of 500 ms: five turns of the blinking parts, then all shown.
    const struct {
        bool visible, flecha, enMarcha;
    } ticks[] = {{true, false, true}, {false, false, true}, {true, false, true},
                 {false, false, true}, {true, false, true}, {true, true, false}};
    int n = 0;
    for (const auto& t : ticks) {
        Esperar(500);
        ++n;
        EXPECT_EQ(aca.Visible, t.visible) << n;
        EXPECT_EQ(eso3.Visible, t.visible) << n;
        EXPECT_EQ(fle.Visible, t.flecha) << n;
        EXPECT_EQ(f->TimerPar.Enabled(), t.enMarcha) << n;
    }
    // Back to step 0: step 1's parts stay.
    ASSERT_TRUE(Guion("click TFlomce.BitFleIz\n"));
    Esperar(3000);
    EXPECT_TRUE(aca.Visible);
    EXPECT_TRUE(fle.Visible);
}

TEST_F(Lomce, LaInvitacionParpadeaUnaVezDesdeLaPrimeraVisita) {
    Esperar(3000);
    EXPECT_EQ(f->TicksFlecha, 0);
    Abrir();
    Esperar(300 * 20);
    EXPECT_TRUE(f->Timerfle.Enabled());
    EXPECT_EQ(f->TicksFlecha, 20);
    Esperar(300);
    EXPECT_EQ(f->TicksFlecha, 21);
    EXPECT_FALSE(f->Timerfle.Enabled());
    EXPECT_TRUE(f->LabelFle.Visible);
}

TEST_F(Lomce, LaFlechaDerechaParaLaInvitacion) {
    Abrir();
    Esperar(300);  // one tick: hidden
    EXPECT_FALSE(f->LabelFle.Visible);
    Derecha(1);
    EXPECT_TRUE(f->LabelFle.Visible);
    EXPECT_FALSE(f->Timerfle.Enabled());
}

TEST_F(Lomce, BotonDeMateriasConDosCodigosYExplicacion) {
    Abrir();
    Derecha(1);
    Esperar(3000);
    ASSERT_TRUE(Guion("click TFlomce.BitESO3\n"));
    EXPECT_TRUE(f->PanelEx.Visible);
    EXPECT_TRUE(f->ListBit.Visible);
    EXPECT_FALSE(f->grid.Visible);
    EXPECT_EQ(f->ListBit.Items, (V{" Materias LOMCE", "-Biologia", "  o aplicadas", "", "  Opciones", "-Latin"}));
    EXPECT_EQ(f->ListBit.TopIndex, 0);
    // An explanation has no heading.
    f->BitFleESO1Click(11);  // BitFleESO1: explanation 12
    EXPECT_EQ(f->ListBit.Items, (V{"  HACIA EL BACHILLERATO", "-Con las academicas"}));
    // A code with no lines: only the heading.
    f->BitFleESO1Click(0);  // BitESO1: subjects 1
    EXPECT_EQ(f->ListBit.Items, (V{" Materias LOMCE"}));
}

TEST_F(Lomce, CalendarioEnLaRejilla) {
    Abrir();
    ASSERT_TRUE(Guion("click TFlomce.BitImplanta\n"
                      "expect TFlomce.grid.rowcount = \"13\"\n"
                      "expect TFlomce.grid.colcount = \"2\"\n"
                      "expect TFlomce.grid.cells[1,0] = \"Segundo\"\n"
                      "expect TFlomce.grid.cells[0,1] = \"2014/15\"\n"
                      "expect TFlomce.grid.cells[0,12] = \" Previsto\"\n"
                      "expect TFlomce.ListBit.visible = false\n"));
    EXPECT_EQ(f->grid.ColWidths, (std::vector<int>{200, 170}));
}

TEST_F(Lomce, CerrarElPanelEnElPasoDosMuestraTodoElEsquema) {
    Abrir();
    Derecha(2);
    ASSERT_TRUE(Guion("click TFlomce.BitImplanta\n"
                      "click TFlomce.BotCerrar\n"));
    EXPECT_FALSE(f->PanelEx.Visible);
    EXPECT_TRUE(f->BitImplanta.Visible);
    EXPECT_EQ(BotonesVisibles(), 40);
    EXPECT_EQ(f->Boton("BitGS").Hint, "Pista 34");
    EXPECT_TRUE(f->LabelIti1.Visible);
    EXPECT_TRUE(f->Barras[0]->Visible);
    EXPECT_EQ(f->Paso, 2);
    EXPECT_EQ(f->ListExplica.Items.front(), "  PASO 2");
    // Step 2's blinking was under way: it goes on and ends with every part shown.
    Esperar(3000);
    EXPECT_EQ(BotonesVisibles(), 40);
    EXPECT_TRUE(f->LabelMej1.Visible);
    EXPECT_FALSE(f->TimerPar.Enabled());
    // Once over, closing the panel again blinks nothing.
    ASSERT_TRUE(Guion("click TFlomce.BitESO1\n"
                      "click TFlomce.BotCerrar\n"));
    Esperar(500);
    EXPECT_TRUE(f->LabelMej1.Visible);
    EXPECT_TRUE(f->Boton("BitMej1").Visible);
    EXPECT_FALSE(f->TimerPar.Enabled());
    Derecha(1);
    EXPECT_EQ(f->Paso, 3);
}

TEST_F(Lomce, VolverYSalir) {
    Abrir();
    Derecha(3);
    ASSERT_TRUE(Guion("click TFlomce.BitRetro\n"
                      "expect TFlomce.visible = false\n"
                      "expect Tform0.visible = true\n"
                      "click Tform0.Label1\n"
                      "expect TFlomce.visible = true\n"));
    // Back again: the step stays, the list shows step 0's text.
    EXPECT_EQ(f->Paso, 3);
    EXPECT_EQ(f->ListExplica.Items.front(), "  PASO 0");
    ASSERT_TRUE(Guion("answer no\n"
                      "close TFlomce\n"
                      "expect TFlomce.visible = true\n"));
}

TEST_F(Lomce, CajasConDegradadoDeBlancoAVerde) {
    ui::PaintBox& caja = *f->Cajas[0];  // 41 pixels high
    ui::Bitmap b(caja.Width, caja.Height, ui::colores::Black);
    ui::Canvas c = b.GetCanvas();
    f->PaintBoxPaint(caja, c);
    EXPECT_EQ(c.brush.style, ui::BrushStyle::Clear);
    // start + round(y * (end - start) / 41) for each of red, green, blue.
    const struct {
        int y;
        ui::Color color;
    } filas[] = {{0, ui::Color(255, 255, 255)}, {1, ui::Color(249, 252, 249)}, {20, ui::Color(131, 193, 131)},
                 {40, ui::Color(6, 131, 6)}};
    for (const auto& fila : filas)
        for (int x : {0, caja.Width - 1}) EXPECT_EQ(b.Pixel(x, fila.y), fila.color) << fila.y;
}

TEST_F(Lomce, LineasRojasYVinetasAVeintePixeles) {
    // The first dark pixel of a line drawn on a white row, and whether it is red.
    auto dibujar = [this](const std::string& linea, int& primera, bool& roja) {
        f->ListBit.Items = {linea};
        ui::Bitmap b(f->ListBit.Width, 20, ui::colores::White);
        ui::Canvas c = b.GetCanvas();
        f->ListBit.color = ui::colores::White;
        f->ListExplicaDrawItem(f->ListBit, c, 0, {0, 0, f->ListBit.Width, 20});
        primera = -1;
        roja = false;
        for (int x = 0; x < b.Width() && primera < 0; ++x)
            for (int y = 0; y < 20; ++y) {
                const ui::Color p = b.Pixel(x, y);
                if (p.r + p.g + p.b < 500) {
                    primera = x;
                    roja = p.r > 150 && p.g < 100;
                    break;
                }
            }
    };
    int x = 0;
    bool roja = false;
    dibujar("  TITULO", x, roja);
    EXPECT_TRUE(roja);
    EXPECT_LT(x, 20);
    dibujar("Texto normal", x, roja);
    EXPECT_FALSE(roja);
    EXPECT_LT(x, 6);
    // No bullet picture in the test's folder: the text alone starts 20 in.
    dibujar("-Vineta", x, roja);
    EXPECT_GE(x, 20);
    EXPECT_LT(x, 26);
}

TEST(LomceArranque, SinFicherosAvisaYMuestraTextosVacios) {
    prueba::Programa prog;
    std::vector<std::string> avisos;
    g::PonerAvisador([&avisos](const std::string& m) { avisos.push_back(m); });
    ASSERT_TRUE(prog.Arrancar());
    avisos.clear();
    ui::Application app{ui::CreateHeadlessBackend()};
    app.CreateForm<TForm4>();
    auto& f = app.CreateForm<TFlomce>();
    EXPECT_TRUE(avisos.empty());
    f.Show();
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_NE(avisos[0].find("informa_l"), std::string::npos);
    EXPECT_NE(avisos[1].find("materias_l"), std::string::npos);
    EXPECT_EQ(f.ListExplica.Items, (V{"", "       "}));
    f.BitFleESO1Click(2);
    EXPECT_EQ(f.ListBit.Items, (V{" ", ""}));
    f.BitImplantaClick();
    EXPECT_EQ(f.grid.CellText(0, 0), "");
    g::PonerAvisador(nullptr);
    g::LiberarGlobales();
}

// A Galician student reads the Galician file where there is one and the
// Castilian one where an older data folder has none.
TEST(LomceIdioma, ElFicheroDelIdiomaGanaYSinElSirveElCastellano) {
    prueba::Programa prog;
    std::string textos;
    for (int i = 1; i <= g::kUltimoSlotCopiado; ++i) textos += "t" + std::to_string(i) + "\n";
    prog.Escribir("galego/textos", textos);
    prog.Escribir("informa_l", InformaL());
    prog.Escribir("materias_l", kMateriasL);
    std::string galego = InformaL();
    galego.replace(galego.find("La LOMCE"), 8, "A LOMCE");
    prog.Escribir("galego/informa_l", galego);
    ASSERT_TRUE(prog.Arrancar({"x", "S", "2"}));
    ui::Application app{ui::CreateHeadlessBackend()};
    app.CreateForm<TForm4>();
    auto& f = app.CreateForm<TFlomce>();
    f.Show();
    EXPECT_EQ(f.LabelLOMCE.Caption, "A LOMCE");
    f.BitFleESO1Click(2);  // 3º de ESO: codes 3 and 30 of materias_l
    EXPECT_EQ(f.ListBit.Items, (V{" Materias LOMCE", "-Biologia", "  o aplicadas", "", "  Opciones", "-Latin"}));
    g::LiberarGlobales();
}

// The whole diagram painted: inside the names the red bars and the walls
// pass behind, no pixel of the bars' red shows, so every name reads.
TEST_F(Lomce, LasBarrasRojasNoCruzanLosNombres) {
    Abrir();
    Derecha(9);
    ASSERT_TRUE(Guion("click TFlomce.BitImplanta\nclick TFlomce.BotCerrar\n"));
    Esperar(3000);
    ui::Bitmap b(f->Width, f->Height, ui::colores::White);
    ui::Canvas c = b.GetCanvas();
    ui::RenderForm(*f, c);
    int cruzados = 0;
    for (ui::Label* l : {&f->Label29, &f->LabelBach1, &f->LabelBach2, &f->LabelBach3, &f->LabelEva1, &f->LabelEva2}) {
        ASSERT_TRUE(l->Showing()) << l->Name;
        const ui::Point o = l->ToForm({0, 0});
        int rojos = 0;
        for (int y = o.y; y < o.y + l->Height; ++y)
            for (int x = o.x; x < o.x + l->Width; ++x) rojos += b.Pixel(x, y) == ui::colores::Red;
        EXPECT_EQ(rojos, 0) << l->Name;
        // The check means something: a bar does pass where the name stands.
        for (ui::Shape* barra : f->Barras) {
            const ui::Point p = barra->ToForm({0, 0});
            cruzados += p.x < o.x + l->Width && o.x < p.x + barra->Width && p.y < o.y + l->Height &&
                        o.y < p.y + barra->Height;
        }
    }
    EXPECT_GT(cruzados, 0);
}

// The keys go on in the list or calendar a diagram button has just shown.
TEST_F(Lomce, ElFocoVaALaListaQueSeMuestra) {
    Abrir();
    Derecha(1);
    Esperar(3000);
    ASSERT_TRUE(Guion("click TFlomce.BitESO3\n"
                      "expect TFlomce.focus = ListBit\n"
                      "key Down\nkey Down\n"
                      "expect TFlomce.ListBit.itemindex = 1\n"
                      "click TFlomce.BotCerrar\n"
                      "click TFlomce.BitImplanta\n"
                      "expect TFlomce.focus = grid\n"))
        << salida.str();
}

// On a desktop lower than the screen, the law news scrolls like every other
// screen: the bottom of the diagram and of the step's text can be reached.
TEST(LomceArranque, EscritorioBajoDaVentanaConBarras) {
    struct Caso {
        int alto;
        bool barras;
    } casos[] = {{600, true}, {699, true}, {700, false}, {1080, false}};
    for (const auto& c : casos) {
        prueba::Programa prog;
        ASSERT_TRUE(prog.Arrancar());
        g::AltoPantalla = c.alto;
        ui::Application app{ui::CreateHeadlessBackend()};
        app.CreateForm<TForm4>();
        auto fabricas = pantallas::TodasLasFabricas();
        auto& f = static_cast<TFlomce&>(fabricas["TFlomce"](app));
        EXPECT_EQ(f.Scrollable, c.barras) << c.alto;
        EXPECT_EQ(f.borderStyle, c.barras ? ui::BorderStyle::Sizeable : ui::BorderStyle::Single) << c.alto;
        EXPECT_EQ(f.Width, 1024);
        g::LiberarGlobales();
    }
}

// With the manifest in place every shipped picture is accounted for: one
// removed is named, one that does not decode is damaged, not missing.
TEST(LomceArranque, DibujosQueFaltanOEstanDanadosSeNombran) {
    prueba::Programa prog;
    prog.Escribir("informa_l", InformaL());
    prog.Escribir("materias_l", kMateriasL);
    for (const char* d : {"BotonesLomce.png", "ImageListFlechas.png", "BitImplanta.png", "BitRetro.png", "muro.png",
                          "ImageListVinetas.png"})
        prog.Imagen(d, 32, 32, ui::Color(10, 20, 30));
    std::vector<std::string> avisos;
    ASSERT_TRUE(g::EscribirManifiesto(prog.dir(), avisos));
    ASSERT_TRUE(avisos.empty());
    std::filesystem::remove(prog.dir() + "BotonesLomce.png");
    prog.Escribir("muro.png", std::string(100, 'x'));  // not the picture shipped
    g::PonerAvisador([&avisos](const std::string& m) { avisos.push_back(m); });
    ASSERT_TRUE(prog.Arrancar());
    ui::Application app{ui::CreateHeadlessBackend()};
    app.CreateForm<TForm4>();
    app.CreateForm<Tform0>();
    auto fabricas = pantallas::TodasLasFabricas();
    g::AvisarDanados();
    fabricas["TFlomce"](app).Show();  // its pictures are read on the first visit
    auto dicho = [&avisos](const std::string& m) { return std::count(avisos.begin(), avisos.end(), m); };
    EXPECT_EQ(dicho(g::MensajeFaltaFichero("BotonesLomce.png")), 1);
    EXPECT_EQ(dicho(g::MensajeFicheroDanado("muro.png")), 1);
    EXPECT_EQ(dicho(g::MensajeFaltaFichero("muro.png")), 0);
    EXPECT_EQ(dicho(g::MensajeFaltaFichero("BitRetro.png")), 0);
    g::PonerAvisador(nullptr);
    g::LiberarGlobales();
}
