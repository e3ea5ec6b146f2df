// The certificates and catalogue screens on a small catalogue the test
// writes itself.
#include <cstdio>
#include <memory>

#include "aviso.h"
#include "catalogo.h"
#include "certificates/catU.h"
#include "certificates/cat_filas.h"
#include "certificates/certifiU.h"
#include "certificates/certifi_filas.h"
#include "hub/principal.h"
#include "informe.h"
#include "programa.h"
#include "registro.h"
#include "registros.h"

namespace g = globales;

namespace {

// Fits a text to n characters with AjustarAncho; the "lugar" and "dobles" lines use it so that
// what follows the name starts at character 38.
std::string Pad(const std::string& s, std::size_t n) { return g::AjustarAncho(s, n); }

// certifica: nine families (code string in characters 1-8), then headings
// ("L-") and certificates ("L "). Family 4 lists the letter 2 twice, family
// 5 a letter with no heading.
const char* kCertifica =
    " 26G    Administracion y comercio\n"
    " B      Hosteleria\n"
    " L      Sanidad\n"
    " 22     Repetida\n"
    " Z      Sin grupos\n"
    "\n\n\n\n"
    "2-Administracion y Gestion\n"
    "2 Operaciones de oficina\n"
    "2 Gestion contable\n"
    "6-Comercio\n"
    "6 Actividades de venta\n"
    "B-Hosteleria y Turismo\n"
    "B Cocina\n";
// certificah: kinds 1-9 (code, name), then per certificate line its two
// requirement codes, hours and description. Kind 1 shares code "1" with
// kind 2 and must never be matched; kinds 3 and 4 share code "2".
const char* kCertificah =
    "1Nunca\n"
    "1Nivel 1\n"
    "2Nivel 2 ESO\n"
    "2Competencias clave\n"
    "3Nivel 3 Bachiller\n"
    "4Certificado nivel 1\n"
    "5Certificado nivel 2\n"
    "6Prueba\n"
    "7Mayores\n"
    "\n"
    " 1 430 Archivo y correo\n"
    " 29360 Con un codigo sin tipo\n"
    "\n"
    " 37880 Ventas y caja en tiendas de todo tipo, con una descripcion tan larga que no cabe en una linea\n"
    "\n"
    "   500 Sin requisitos\n";

// Each test writes its own small catalogue into a fresh program folder, starts the program on it,
// loads both catalogues, then builds the hub and the two screens under test. Any warning raised
// along the way fails the set-up.
class Certificados : public ::testing::Test {
protected:
    void SetUp() override {
        // Warnings are collected rather than shown, so a failed assertion can print the first one.
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        EscribirCatalogo();
        ASSERT_TRUE(prog.Arrancar());
        // The first warning is streamed only when the assertion fails, so avisos[0] is read only
        // when something has gone wrong.
        ASSERT_FALSE(g::FalloArranque) << (avisos.empty() ? "" : avisos[0]);
        ASSERT_TRUE(g::CargarCatalogoIdioma()) << (avisos.empty() ? "" : avisos[0]);
        ASSERT_TRUE(g::CargarCatalogoFijo()) << (avisos.empty() ? "" : avisos[0]);
        app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        auto fabricas = pantallas::TodasLasFabricas();
        // The factories return the base form, so a static_cast to the concrete screen is needed to
        // reach its members.
        cert = &static_cast<TCertifica&>(fabricas["TCertifica"](app));
        cat = &static_cast<TFormCat&>(fabricas["TFormCat"](app));
        // avisos[0] is streamed only when the list is not empty, so indexing it here cannot run
        // past the end.
        ASSERT_TRUE(avisos.empty()) << avisos[0];
    }
    void TearDown() override {
        // Detaching the warning sink and freeing the globals lets the next test start from a fresh
        // state.
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    void Binario(const std::string& n, const std::vector<std::uint8_t>& b) { prog.Binario(n, b); }
    // Writes every file that start-up reads, each kept as small as start-up allows, then adds the
    // files the certificates and catalogue screens read.
    void EscribirCatalogo() {
        // Degrees 1 and 3 belong to family 2 (Administración), 2 to none.
        registros::DatGrados dg;
        // Every degree gets rama 3 and the family at its index: d=1 gets 2, d=2 gets 0 and d=3
        // gets 2. Family 2 therefore lists "ADE" and "Marketing" but not "Fisica".
        const int familia[] = {2, 0, 2};
        for (std::size_t d = 1; d <= 3; ++d) {
            dg.r.poner(d, registros::GradoCampo::rama, 3);
            dg.r.poner(d, registros::GradoCampo::familia, familia[d - 1]);
        }
        // Line k of carreran names degree k, so the order must match the records above.
        prog.Escribir("carreran", "ADE\nFisica\nMarketing\n");
        Binario("datgrados", registros::Escribir(dg));
        Binario("datcarn", registros::Escribir(registros::DatCarn{}));
        Binario("datgrub", registros::Escribir(registros::DatGrub{}));
        // fp: two GS titles of family 2 (line 2 with requirements 1 and 2),
        // one of family 10; the last line is the art-and-design entry.
        prog.Escribir("fp", "-Administracion\nAdministracion y Finanzas\nAsistencia a la Direccion\n"
                            "-Mecanica\nProgramacion de la Produccion\n-|Artes\nArtes Plasticas GS\n");
        registros::DatFps fps;
        fps.r.poner(2, registros::FpsCampo::familia, 2);
        fps.r.poner(2, registros::FpsCampo::requisito1, 1);
        fps.r.poner(2, registros::FpsCampo::requisito1 + 1, 2);
        fps.r.poner(3, registros::FpsCampo::familia, 2);
        // Record 5 sits in family 10, so family 2's GS column stops at records 2 and 3.
        fps.r.poner(5, registros::FpsCampo::familia, 10);
        Binario("datfps", registros::Escribir(fps));
        // An empty GS places table, just enough for start-up to find the file.
        Binario("datluggs", registros::Escribir(*std::make_unique<registros::DatLug>()));
        prog.Escribir("reqfp", "Titulo de Bachiller\nPrueba de acceso\n");
        std::string asignafp;
        for (int b = 1; b <= 7; ++b)
            for (int k = 0; k <= 25; ++k) asignafp += (b == 7 && k >= 1 ? "Arte " + std::to_string(k) : "") + "\n";
        prog.Escribir("asignafp", asignafp);
        prog.Escribir("asignaot", std::string(51, '\n'));
        std::string materias, itinerar, act;
        // Filler at the fixed counts start-up reads: 23 subjects, 13 itineraries, and 24
        // activities coded X101 to X124.
        for (int i = 1; i <= 23; ++i) materias += "Materia\n";
        for (int i = 1; i <= 13; ++i) itinerar += "Itinerario\n";
        for (int i = 1; i <= 24; ++i) act += "X" + std::to_string(100 + i) + " Actividad\n";
        prog.Escribir("materiasp", materias);
        prog.Escribir("itinerar", itinerar);
        prog.Escribir("activida", act);
        prog.Escribir("carreranb", "Grupo\n");
        prog.Escribir("otros", "Otros\n");
        prog.Escribir("profesio", "ECON      Economista\n");
        // Twenty-six family lines coded 1-9 and then A-Q, followed by 22 blank lines. Row 1 of the
        // family list is code '2', and row 25 is 'Q', family 26.
        const char* codigos = "123456789ABCDEFGHIJKLMNOPQ";
        std::string familias;
        for (int i = 0; i < 26; ++i) familias += std::string(1, codigos[i]) + "Familia " + codigos[i] + "\n";
        prog.Escribir("familias", familias + std::string(22, '\n'));
        std::string comunida;
        // Nineteen region lines, then a single province line.
        for (int r = 1; r <= 19; ++r) comunida += "20Region\n";
        prog.Escribir("comunida", comunida + "01Provincia\n");
        prog.Escribir("lugar", Pad("01Universidad", 37) + "www.u.es\n");
        prog.Escribir("comuint", "Region        www.region.es\n");
        for (int k = 1; k <= 4; ++k) prog.Escribir("lu" + std::to_string(k), "1Centro\n");
        prog.Escribir("dobles", Pad("01Universidad", 37) + "\n");
        // Maps at 281 by 220 pixels and small pictures, plus an empty points table, so start-up
        // finds every image and grid it loads.
        for (const char* m : {"mapa", "mapac", "mapam"}) prog.Imagen(m, 281, 220, ui::Color(200, 220, 240));
        for (const char* m : {"chica.bmp", "heli.bmp", "suelo", "marcode", "marcoiz", "marcoar"})
            prog.Imagen(m, 40, 40, ui::Color(90, 60, 30));
        Binario("puntos3", registros::Escribir(*std::make_unique<registros::Puntos3>()));
        // Mine: GM titles, programmes, requirement pages, certificates.
        prog.Escribir("fp2", "-Administracion\nGestion Administrativa\n-|Artes\nArtes Plasticas GM\n");
        registros::DatFpm fpm;
        // GM record 2 is put in family 2, so "Gestion Administrativa" heads family 2's GM column.
        fpm.r.poner(2, registros::FpmCampo::familia, 2);
        Binario("datfpm", registros::Escribir(fpm));
        // The first nine lines describe areas. One of them begins with "2" but must not be listed
        // as a programme. After the areas come a heading and two programmes: one for code 2 and
        // one for code B.
        std::string fpip = "26G Administracion\n";
        for (int i = 2; i <= 9; ++i) fpip += "000 Area\n";
        prog.Escribir("fpip", fpip + "2-Administracion\n2Auxiliar de oficina\nBAyudante de cocina\n");
        // Topic 17 lines become the GM requirements and topic 38 the programme's. The topic 16
        // line must be left out.
        prog.Escribir("informa", "16Otro tema\n17Acceso con ESO\n17o con prueba\n38Entre 16 y 21 anos\n");
        prog.Escribir("certifica", kCertifica);
        prog.Escribir("certificah", kCertificah);
    }
    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }
    // Reduces a printed PDF to its text so the order of words can be checked.
    static std::string Pdf(const std::string& pdf) { return prueba::TextoDePdf(pdf); }
    static void EnOrden(const std::string& texto, const std::vector<std::string>& partes) {
        prueba::EnOrden(texto, partes);
    }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    Tform0* hub = nullptr;
    TCertifica* cert = nullptr;
    TFormCat* cat = nullptr;
    std::ostringstream salida;
};

using V = std::vector<std::string>;

// Digits 1-9 stand for themselves and letters run on from A=10 to Q=26. '0' and a blank give 0,
// which no family uses.
TEST(CatalogoDeTitulos, NumeroDeFamiliaPorSuCodigo) {
    const struct {
        char codigo;
        int numero;
    } casos[] = {{'1', 1}, {'5', 5}, {'9', 9}, {'A', 10}, {'B', 11}, {'Q', 26}, {'0', 0}, {' ', 0}};
    for (const auto& c : casos) EXPECT_EQ(titulos::NumeroDeFamilia(c.codigo), c.numero) << c.codigo;
}

// The certificate table starts after the nine family lines, so it has 7 lines: 3 headings and 4
// certificates. Detail line k belongs to certificate line k. In a detail, characters 1-2 are the
// two requirement codes and characters 3-5 the hours.
TEST_F(Certificados, TablasSeparadasYTiposDeRequisito) {
    const auto& t = cert->Tabla;
    EXPECT_EQ(t.cuenta, 7);
    EXPECT_EQ(t.nombreFamilia[1], "Administracion y comercio");
    EXPECT_EQ(g::Recortar(t.linea.linea(1)), "2-Administracion y Gestion");
    EXPECT_EQ(t.nombreRequisito[3], "Nivel 2 ESO");
    // Certificate line -> the kinds it names: kind 1 never, a shared code
    // gives every kind with it, an unknown code and blanks give nothing.
    const struct {
        int linea;
        V nombres;
        const char* horas;
    } casos[] = {
        {2, {"Nivel 1"}, "430"},
        {3, {"Nivel 2 ESO", "Competencias clave"}, "360"},
        {5, {"Nivel 3 Bachiller", "Mayores"}, "880"},
        {7, {}, "500"},
        {1, {}, ""},  // a heading has no details
    };
    for (const auto& c : casos) {
        EXPECT_EQ(certificados::Requisitos(t, c.linea), c.nombres) << c.linea;
        EXPECT_EQ(certificados::DetalleDe(t, c.linea).horas, c.horas) << c.linea;
    }
    // A line past the end of the table gives an empty list, not a failure.
    EXPECT_TRUE(certificados::Requisitos(t, 99).empty());
}

TEST_F(Certificados, GruposDeCadaFamilia) {
    // Collects only the group texts, so each case compares plain names.
    const auto textos = [this](int f) {
        V v;
        for (const auto& r : certificados::GruposDeFamilia(cert->Tabla, f)) v.push_back(r.texto);
        return v;
    };
    // Family 1's code string "26G" picks the headings of letters 2 and 6. G heads nothing, so it
    // adds no group.
    EXPECT_EQ(textos(1), (V{"Administracion y Gestion", "Comercio"}));
    EXPECT_EQ(textos(2), (V{"Hosteleria y Turismo"}));
    EXPECT_EQ(textos(3), V{});                             // its letter heads nothing
    EXPECT_EQ(textos(4), (V{"Administracion y Gestion"}));  // a letter twice, the group once
    EXPECT_EQ(textos(5), V{});
    EXPECT_EQ(textos(0), V{});
}

// Walks the whole path from the hub's sign through family, group and certificate, prints, then
// backs out twice. The PDF must list each group's certificates with their requirement kinds and
// hours in that order.
TEST_F(Certificados, DesdeElCartelFamiliaGrupoCertificadoEImpresion) {
    const std::string pdf = prog.dir() + "cert.pdf";
    hub->LabelDejarClick();
    EXPECT_TRUE(cert->Visible);
    EXPECT_FALSE(hub->Visible);
    ASSERT_TRUE(Guion("expect TCertifica.ListSelFp.count = 9\n"
                      "expect TCertifica.ListSelFp.items[0] = \"Administracion y comercio\"\n"
                      "click TCertifica.ListSelFp row 0\n"
                      "expect TCertifica.ListSelFp.visible = false\n"
                      "expect TCertifica.ListTitFP.items = \"Administracion y Gestion|Comercio\"\n"
                      "expect TCertifica.ListTitFP.height = 56\n"
                      "hover TCertifica.ListTitFP 20 30\n"
                      "expect TCertifica.ListFPExpli.items = \"Actividades de venta\"\n"
                      "hover TCertifica.ListTitFP 20 5\n"
                      "expect TCertifica.ListFPExpli.items = \"Operaciones de oficina|Gestion contable\"\n"
                      "expect TCertifica.ListFPExpli.top = 90\n"
                      // A click fixes the group: hovering another row changes nothing.
                      "click TCertifica.ListTitFP 20 5\n"
                      "hover TCertifica.ListTitFP 20 30\n"
                      "expect TCertifica.ListFPExpli.items = \"Operaciones de oficina|Gestion contable\"\n"
                      "expect TCertifica.BotImprimir.visible = true\n"
                      "click TCertifica.ListFPExpli row 1\n"
                      "expect TCertifica.LabelTitulo.caption = \"Gestion contable\"\n"
                      "expect TCertifica.LabelRequisitos.caption = \"Nivel 2 ESO\\nCompetencias clave\\n\"\n"
                      "expect TCertifica.LabelHoras.caption = \"360\"\n"
                      "expect TCertifica.LabelDes.caption = \"Con un codigo sin tipo\"\n"
                      "print-to " + pdf + "\n"
                      "click TCertifica.BotImprimir\n"
                      "click TCertifica.BotRetrocederFP\n"
                      "expect TCertifica.ListSelFp.visible = true\n"
                      "expect TCertifica.ListTitFP.visible = false\n"
                      "click TCertifica.BotRetrocederFP\n"
                      "expect TCertifica.visible = false\n"
                      "expect Tform0.visible = true\n"));
    EnOrden(Pdf(pdf), {"t580", "t583 Administracion y Gestion", "Operaciones de oficina", "Archivo y correo",
                       "t581", "Nivel 1", "t582: 430", "Gestion contable", "Nivel 2 ESO", "Competencias clave",
                       "t582: 360"});
    // Printing must leave the bold-text list empty.
    EXPECT_EQ(g::Negritas().cuenta, 0);
}

TEST_F(Certificados, VueltaSegunQuienAbrio) {
    // The assistant hooks are replaced by lambdas, so the test decides whether the assistant
    // counts as running and records whether it was asked to show.
    bool asistente = false, mostrado = false;
    cert->AsistenteEnMarcha = [&] { return asistente; };
    cert->MostrarAsistente = [&] { mostrado = true; };
    const struct {
        bool asistente, itinerarios, hub;  // who opened it; is the hub shown after
        bool mostrado;
    } casos[] = {{false, false, true, false}, {true, false, false, true}, {false, true, false, false}};
    for (const auto& c : casos) {
        hub->Hide();
        asistente = c.asistente;
        mostrado = false;
        if (c.itinerarios) cert->AbrirDesdeItinerarios();
        else cert->Show();
        cert->BotRetrocederFPClick();
        EXPECT_FALSE(cert->Visible);
        EXPECT_EQ(hub->Visible, c.hub) << c.asistente << c.itinerarios;
        EXPECT_EQ(mostrado, c.mostrado);
        // The return clears the itineraries flag whichever way the screen was opened.
        EXPECT_FALSE(cert->DesdeItinerarios);
    }
    // The window's close from a group: the main screen, and the families
    // again on the next visit.
    hub->Hide();
    // Closing the window while a family is open still returns to the hub. It also resets the lists
    // to the family list and stops the help timer.
    ASSERT_TRUE(Guion("show TCertifica\n"
                      "click TCertifica.ListSelFp row 0\n"
                      "close TCertifica\n"
                      "expect TCertifica.visible = false\n"
                      "expect Tform0.visible = true\n"
                      "expect TCertifica.ListSelFp.visible = true\n"
                      "expect TCertifica.ListTitFP.visible = false\n"
                      "expect TCertifica.TimerAyuda.enabled = false\n"));
}

TEST_F(Certificados, DireccionDelServicioDeEmpleo) {
    // Only the https value is used as given. An empty setting, a javascript: or file: address, and
    // a text starting with an option dash all fall back to the built-in address.
    const struct {
        const char* ajuste;
        const char* abre;
    } casos[] = {{"", TCertifica::kWebEmpleo},
                 {"https://www.empleo.example/cursos", "https://www.empleo.example/cursos"},
                 {"javascript:alert(1)", TCertifica::kWebEmpleo},
                 {"file:///etc/passwd", TCertifica::kWebEmpleo},
                 {"-x www.a.es", TCertifica::kWebEmpleo}};
    for (const auto& c : casos) {
        g::WebEmpleo = c.ajuste;
        EXPECT_EQ(TCertifica::DireccionEmpleo(), c.abre) << c.ajuste;
    }
    // WebEmpleo is global, so it is cleared to keep later tests on the built-in address.
    g::WebEmpleo.clear();
}

// The guide writes her help line by line; the titles stand whole inside
// their bars from the start, never sliding in from outside them.
TEST_F(Certificados, AyudaLineaALineaYTitulosEnSuSitio) {
    // The headless backend's clock is advanced by hand, so timer ticks are exact.
    auto& hb = static_cast<ui::HeadlessBackend&>(app.backend());
    cert->Show();
    EXPECT_EQ(cert->LabelAyu1.Caption, "");
    for (auto [panel, titulo] : {std::pair{&cert->PanelSelTit0, &cert->LabelTit1},
                                 std::pair{&cert->PanelSelTit1, &cert->LabelTit2},
                                 std::pair{&cert->PanelSelTit2, &cert->LabelTit3}}) {
        EXPECT_GE(titulo->Left, 0) << titulo->Name;
        EXPECT_LE(titulo->Left + titulo->Width, panel->Width) << titulo->Name;
    }
    const int antes = cert->LabelTit1.Left;
    hb.Advance(300 * 7 + 10);
    EXPECT_EQ(cert->LabelAyu1.Caption, "t562");
    EXPECT_EQ(cert->LabelAyu7.Caption, "t568");
    // Enough further time for any title slide to finish: the help timer has stopped and the first
    // title has not moved.
    hb.Advance(300 * 8 + 50 * 200);
    EXPECT_FALSE(cert->TimerAyuda.Enabled());
    EXPECT_EQ(cert->LabelTit1.Left, antes);
}

// The keyboard alone, family to certificate: Enter on a row does what a click
// on it does, in each of the three lists; Escape steps back twice to the hub.
TEST_F(Certificados, TecladoFamiliaGrupoYCertificado) {
    hub->LabelDejarClick();
    ASSERT_TRUE(cert->Visible);
    // TabHasta moves the focus with Tab alone until the named list has it.
    ASSERT_TRUE(prueba::TabHasta(app, salida, *cert, "ListSelFp"));
    ASSERT_TRUE(Guion("key Down\nkey Return\n"
                      "expect TCertifica.ListTitFP.items = \"Administracion y Gestion|Comercio\"\n"));
    ASSERT_TRUE(prueba::TabHasta(app, salida, *cert, "ListTitFP"));
    ASSERT_TRUE(Guion("key Home\nkey Return\n"
                      "expect TCertifica.ListFPExpli.items = \"Operaciones de oficina|Gestion contable\"\n"));
    ASSERT_TRUE(prueba::TabHasta(app, salida, *cert, "ListFPExpli"));
    ASSERT_TRUE(Guion("key End\nkey Return\n"
                      "expect TCertifica.LabelTitulo.caption = \"Gestion contable\"\n"
                      "key Escape\nexpect TCertifica.ListSelFp.visible = true\n"
                      "key Escape\nexpect TCertifica.visible = false\nexpect Tform0.visible = true\n"));
}

// The keyboard alone: Tab to the families, Down twice and Enter list the
// second family as a click on its row does; Escape goes back to the hub.
TEST_F(Certificados, TecladoFamiliaDelCatalogoYVuelta) {
    // Door 2 of the hub opens the catalogue screen.
    hub->AbrirPuerta[2]();
    ASSERT_TRUE(cat->Visible);
    ASSERT_TRUE(prueba::TabHasta(app, salida, *cat, "ListFam"));
    ASSERT_TRUE(Guion("key Down\nkey Down\nexpect TFormCat.ListFam.itemindex = 1\n"
                      "expect TFormCat.ListCat1.count = 0\n"  // walking the rows opens none
                      "key Return\nexpect TFormCat.ListCat1.items = \"ADE|Marketing\"\n"
                      "key Escape\nexpect TFormCat.visible = false\nexpect Tform0.visible = true\n"));
}

// Opens family 2 and checks all five columns, then each column's requirement list. It prints,
// switches to family 5, whose only titles are the two art-and-design entries, and returns to the
// hub.
TEST_F(Certificados, CatalogoPorFamiliaRequisitosEImpresion) {
    const std::string pdf = prog.dir() + "cat.pdf";
    hub->AbrirPuerta[2]();
    EXPECT_TRUE(cat->Visible);
    // Family "2": a degree column, GS, GM, a programme (the area line that
    // begins with "2" is not one) and its two certificates.
    ASSERT_TRUE(Guion("expect TFormCat.ListFam.count = 26\n"
                      "click TFormCat.ListFam row 1\n"
                      "expect TFormCat.ListCat1.items = \"ADE|Marketing\"\n"
                      "expect TFormCat.ListCat2.items = \"Administracion y Finanzas|Asistencia a la Direccion\"\n"
                      "expect TFormCat.ListCat3.items = \"Gestion Administrativa\"\n"
                      "expect TFormCat.ListCat4.items = \"Auxiliar de oficina\"\n"
                      "expect TFormCat.ListCat5.items = \"Operaciones de oficina|Gestion contable\"\n"
                      "click TFormCat.ListCat2 row 0\n"
                      "expect TFormCat.PanListSel.visible = true\n"
                      "expect TFormCat.PanListSel.top = 506\n"
                      "expect TFormCat.ListSel.items = \"t277|Titulo de Bachiller|Prueba de acceso\"\n"
                      "click TFormCat.ListCat3 row 0\n"
                      "expect TFormCat.ListSel.items = \"t271|Acceso con ESO|o con prueba\"\n"
                      "click TFormCat.ListCat4 row 0\n"
                      "expect TFormCat.ListSel.items = \"t67|Entre 16 y 21 anos\"\n"
                      "click TFormCat.ListCat5 row 1\n"
                      "expect TFormCat.ListSel.items = \"t29|Nivel 2 ESO|Competencias clave|t582: 360|Con un codigo sin tipo\"\n"
                      "click TFormCat.ListCat1 row 0\n"
                      "expect TFormCat.ListSel.items = \"t277||t674||t385|t517\"\n"
                      "click TFormCat.botcerrar\n"
                      "expect TFormCat.PanListSel.visible = false\n"
                      "expect TFormCat.ListCat1.items = \"ADE|Marketing\"\n"
                      "print-to " + pdf + "\n"
                      "click TFormCat.BotImprimir\n"
                      // Family "5": only the two extra rows, linked to the last entries.
                      "click TFormCat.ListFam row 4\n"
                      "expect TFormCat.ListCat1.count = 0\n"
                      "expect TFormCat.ListCat2.items = \"t176\"\n"
                      "expect TFormCat.ListCat3.items = \"t177\"\n"
                      "expect TFormCat.ListCat5.count = 0\n"
                      "click TFormCat.ListCat2 row 0\n"
                      "expect TFormCat.ListSel.items = \"t277||t271|Arte 1|Arte 2|Arte 3|Arte 4\"\n"
                      "click TFormCat.BotRetroceder\n"
                      "expect TFormCat.visible = false\n"
                      "expect Tform0.visible = true\n"));
    EXPECT_EQ(cat->Titulos[2][0].registro, 7);
    EXPECT_EQ(cat->Titulos[3][0].registro, 4);
    EnOrden(Pdf(pdf), {"t103: Familia 2", "t299", "-ADE", "-Marketing", "t47", "-Administracion y Finanzas", "t113",
                       "-Gestion Administrativa", "t172", "-Auxiliar de oficina", "t580", "-Gestion contable"});
    // A family with no titles at all prints its name alone.
    cat->ListFam.ItemIndex = 25;
    cat->ListFamClick();
    for (int k = 1; k <= titulos::kColumnas; ++k) EXPECT_EQ(cat->Columna(k).Count(), 0) << k;
}

}  // namespace
