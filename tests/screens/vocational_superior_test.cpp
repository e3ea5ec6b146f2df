// The FP grado superior screen on the small FP catalogue of the vocational
// tests, with grado superior titles, pages, requirements and places of its own.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "aviso.h"
#include "catalogo.h"
#include "catalogo_fp.h"
#include "catalogo_fp_prueba.h"
#include "hub/principal.h"
#include "programa.h"
#include "registros.h"
#include "vocational/familias_fp.h"
#include "vocational/lugares_fp_filas.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "vocational/superior_filas.h"

namespace g = globales;
using lugares::Nivel;
using V = std::vector<std::string>;
using I = std::vector<int>;

namespace {

// fp: families 1 (titles 2, 3), 2 (5), 3 (7), the extras 4 (9) and 5 (11).
constexpr const char* kFp =
    "-Fam GS uno\nTitulo GS\nTitulo GS dos\n-Fam GS dos\nTitulo GS B1\n-Fam GS tres\nTitulo GS C1\n"
    "-|Extra GS uno\nTitulo GS X1\n-|Extra GS dos, cuyo nombre pasa de los cincuenta y cinco\nTitulo GS Y1\n";

const std::string kReqLargo = "Prueba de acceso con 18 años y título de Técnico";

// A record of asignafp: lines 1 to 25, blank where not given.
std::string Registro(int titulo, const V& lineas) {
    std::string s = "Titulo " + std::to_string(titulo) + "\n";
    for (std::size_t i = 0; i < 25; ++i) s += (i < lineas.size() ? lineas[i] : "") + "\n";
    return s;
}

V Llenas(int desde, int hasta, const std::string& prefijo) {
    V v;
    for (int i = desde; i <= hasta; ++i) v.push_back(prefijo + std::to_string(i));
    return v;
}

class FpSuperior : public ::testing::Test {
protected:
    void SetUp() override {
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        prueba::EscribirCatalogoFp(prog);
        EscribirGradoSuperior();
        ASSERT_TRUE(prog.Arrancar());
        ASSERT_FALSE(g::FalloArranque) << (avisos.empty() ? "" : avisos[0]);
        ASSERT_TRUE(g::CargarCatalogoFijo());
        ASSERT_TRUE(g::CargarCatalogoIdioma());
        aviso = &app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        f8 = &app.CreateForm<TForm8>();
        EXPECT_FALSE(g::CatFp().cargado);  // read on first showing
        f8->Show();
        f8->Hide();
        ASSERT_TRUE(avisos.empty()) << avisos[0];
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }

    // The room's door to grado superior, its zoom played to the end.
    void PorLaPuerta() {
        hub->AbrirPuerta[3] = [this] {
            f8->AbrirDesdePuerta();
            f8->Show();
            return true;
        };
        hub->Show();
        hub->PuertaClick(3);
        Avanzar(200 * 5 + 100 * 11);
    }
    void EscribirGradoSuperior() {
        prog.Escribir("fp", kFp);
        // GS groups at lines 40-48: group 1 (families 1, 2), 6 (1, 2, 3, then the extras).
        std::ifstream in(prog.dir() + "familias");
        V lineas;
        for (std::string l; std::getline(in, l);) lineas.push_back(l);
        lineas.resize(48);
        const char* grupos[] = {"010200Grupo GS uno", "030000Grupo GS dos", "000000Vacio", "000000G4", "000000G5",
                                "010203Grupo GS seis", "000000G7", "000000G8", "000000G9"};
        for (int j = 0; j < 9; ++j) lineas[static_cast<std::size_t>(39 + j)] = grupos[j];
        std::string familias;
        for (const auto& l : lineas) familias += l + "\n";
        prog.Escribir("familias", familias);

        std::string asignafp;
        for (int t = 1; t <= 11; ++t) {
            V r;
            switch (t) {
                case 2:  // everything filled: nothing to trim
                    r = Llenas(1, 5, "Expli 2.");
                    r.push_back("-Modulos");
                    for (const auto& l : Llenas(7, 25, "Modulo 2.")) r.push_back(l);
                    break;
                case 3: r = {"", "Sin explicacion", "", "", "", "-Modulos", "Modulo 3.7"}; break;
                case 5: r = Llenas(1, 5, "Expli 5."), r.push_back("-Modulos"); for (const auto& l : Llenas(7, 20, "M5.")) r.push_back(l); break;
                case 7: r = {"Una linea"}; break;
                default: r = Llenas(1, 3, "Expli " + std::to_string(t) + ".");
            }
            asignafp += Registro(t, r);
        }
        prog.Escribir("asignafp", asignafp);
        // A 48-character line of 51 bytes is kept whole.
        prog.Escribir("reqfp", "Req uno\nReq dos\n" + g::ConvertirLatin1(kReqLargo) + "\n");
        auto fps = std::make_unique<registros::DatFps>();
        // Title 2: requirements 3, 1 and (integer 17) 2; a number past reqfp
        // is skipped; family code 0. Title 5: family 11.
        for (auto [campo, v] : {std::pair{5, 3}, {6, 0}, {7, 1}, {9, 99}, {17, 2}}) fps->r.poner(2, static_cast<std::size_t>(campo), v);
        fps->r.poner(5, 5, 2);
        fps->r.poner(5, registros::FpsCampo::familia, 11);
        prog.Binario("datfps", registros::Escribir(*fps));
        // Title 2 at Huesca's CIFP (Aragón), title 5 in Madrid (zone A),
        // title 9 at 140 places of Andalucía: a report too long for every region.
        auto gs = std::make_unique<registros::DatLug>();
        gs->r[0].poner(3, 1, 1), gs->r[0].poner(3, 2, 2);
        gs->r[1].poner(2, 1, 1), gs->r[1].poner(2, 2, 5);
        std::string lu3;
        for (int k = 1; k <= 140; ++k) {
            lu3 += prueba::fpcat::Lugar('7', "Almeria IES " + std::to_string(k));
            gs->r[2].poner(static_cast<std::size_t>(k), 1, 1), gs->r[2].poner(static_cast<std::size_t>(k), 2, 9);
        }
        prog.Escribir("lu3", lu3);
        prog.Binario("datluggs", registros::Escribir(*gs));
        // Aragón's site is good, Asturias' is no web address.
        prog.Escribir("comuint", "Andalucia     www.andalucia.es\nAragon        www.aragon.es/fp\n"
                                 "Asturias      javascript:alert(1)\n");
    }

    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }
    void Avanzar(int ms) { static_cast<ui::HeadlessBackend&>(app.backend()).Advance(ms); }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    TForm4* aviso = nullptr;
    Tform0* hub = nullptr;
    TForm8* f8 = nullptr;
    std::ostringstream salida;
};

// ---- rows over the catalogue -----------------------------------------------------

TEST_F(FpSuperior, LoQueSeEstudiaPierdeLosBlancosFinalesHastaQuinceFilas) {
    const std::string cab = "     t271";
    struct Caso {
        int titulo;
        std::size_t filas;
        V principio;
        std::string ultima;
    } casos[] = {
        // Line 5 written: an empty row before line 6; nothing blank at the end.
        {2, 27, {cab, "Expli 2.1", "Expli 2.2", "Expli 2.3", "Expli 2.4", "Expli 2.5", "", "-Modulos"}, "Modulo 2.25"},
        // Line 5 blank: no empty row; a short content keeps blanks up to 15 rows.
        {3, 15, {cab, "", "Sin explicacion", "", "", "", "-Modulos", "Modulo 3.7", ""}, ""},
        // A longer one loses its trailing blanks, down to its last line.
        {5, 22, {cab, "Expli 5.1"}, "M5.20"},
        {7, 15, {cab, "Una linea", ""}, ""},
        // No such title: the heading alone.
        {0, 1, {cab}, cab},
        {500, 1, {cab}, cab},
    };
    for (const auto& c : casos) {
        const V e = superior::Estudios(c.titulo);
        ASSERT_EQ(e.size(), c.filas) << c.titulo;
        EXPECT_EQ(V(e.begin(), e.begin() + static_cast<long>(c.principio.size())), c.principio) << c.titulo;
        EXPECT_EQ(e.back(), c.ultima) << c.titulo;
    }
}

TEST_F(FpSuperior, RequisitosExplicacionAccesoYFamiliaDeEstadistica) {
    // Integers 5 to 17 in order, zeros and numbers outside reqfp skipped.
    EXPECT_EQ(superior::Requisitos(2), (V{kReqLargo, "Req uno", "Req dos"}));
    EXPECT_EQ(superior::Requisitos(3), V{});
    EXPECT_EQ(superior::Requisitos(0), V{});
    EXPECT_EQ(superior::Explicacion(2), Llenas(1, 5, "Expli 2."));
    EXPECT_EQ(superior::Explicacion(3), V{});  // line 1 empty: none
    EXPECT_EQ(superior::Acceso(), (V{"t711", "t712", "t713", "t714", "t715"}));
    struct Caso {
        int titulo, familia;
    } casos[] = {{2, 5}, {5, 11}, {3, 5}, {0, 5}, {10000, 5}};
    for (const auto& c : casos) EXPECT_EQ(superior::FamiliaEstadistica(c.titulo), c.familia) << c.titulo;
}

TEST_F(FpSuperior, FamiliasDeGradoSuperiorYSusDiferencias) {
    struct Caso {
        Nivel nivel;
        int grupo;
        I familias;
    } casos[] = {
        {Nivel::Superior, 1, {1, 2}},
        {Nivel::Superior, 6, {1, 2, 3, 4, 5}},  // the extras from row 4 on
        {Nivel::Superior, 3, {}},
        {Nivel::Medio, 6, {2, 4, 5}},  // grado medio reads its own lines
    };
    for (const auto& c : casos) EXPECT_EQ(familias::FamiliasDeGrupo(c.nivel, c.grupo), c.familias) << c.grupo;
    EXPECT_EQ(familias::TitulosDeFamilia(Nivel::Superior, 1), (I{2, 3}));
    EXPECT_EQ(familias::TitulosDeFamilia(Nivel::Superior, 5), (I{11}));
    EXPECT_EQ(familias::NombreFamilia(Nivel::Superior, 4), "Extra GS uno");
    // Names of grado superior keep 55 characters.
    EXPECT_EQ(familias::NombreFamilia(Nivel::Superior, 5), "Extra GS dos, cuyo nombre pasa de los cincuenta y cinco");
    // A family past the list has no titles to tell what it is: the star.
    struct Icono {
        Nivel nivel;
        int familia, icono;
    } iconos[] = {{Nivel::Superior, 6, 9}, {Nivel::Medio, 6, 9}, {Nivel::Superior, 26, 9}, {Nivel::Superior, 27, 9}};
    for (const auto& c : iconos) EXPECT_EQ(familias::IconoFamilia(c.nivel, c.familia), c.icono) << c.familia;
}

TEST_F(FpSuperior, InformeLargoPideLasRegiones) {
    const auto corto = superior::InformeDelTitulo(2, {});
    EXPECT_EQ(corto.lineas[0], "Titulo GS (t47)");
    const V& L = corto.lineas;
    ASSERT_EQ(corto.negritas.size(), 5u);  // four sections and one region
    EXPECT_EQ(L[static_cast<std::size_t>(corto.negritas[0])], "- t277");
    EXPECT_EQ(L[static_cast<std::size_t>(corto.negritas[1])], "- t312");
    EXPECT_EQ(L[static_cast<std::size_t>(corto.negritas[2])], "- t717");
    EXPECT_EQ(L[static_cast<std::size_t>(corto.negritas[3])], "-T317");
    EXPECT_EQ(L[static_cast<std::size_t>(corto.negritas[4])], "***  REGION 2  ***");
    EXPECT_EQ(V(L.begin() + 2, L.begin() + 5), (V{kReqLargo, "Req uno", "Req dos"}));
    EXPECT_LT(L.size(), static_cast<std::size_t>(lugares::kLineasParaElegirRegiones));
    EXPECT_GE(superior::InformeDelTitulo(9, {}).lineas.size() - 1,
              static_cast<std::size_t>(lugares::kLineasParaElegirRegiones));
    EXPECT_EQ(superior::InformeDelTitulo(9, {2}).negritas.size(), 4u);  // no region teaches it there
}

// ---- the screen --------------------------------------------------------------------

// The keyboard alone: a menu button by Tab and Enter, then the groups: the
// arrows and Enter open a group's families as a click on its row does, and
// Home and Enter take the list's own back row.
TEST_F(FpSuperior, TecladoGruposYFamilias) {
    PorLaPuerta();
    ASSERT_TRUE(f8->Visible);
    ASSERT_TRUE(prueba::TabHasta(app, salida, *f8, "MenuFP1"));
    ASSERT_TRUE(Guion("key Return\nexpect TForm8.ListPreFam.count = 9\n"));
    ASSERT_TRUE(prueba::TabHasta(app, salida, *f8, "ListPreFam"));
    const auto familias = f8->ListPreFam.Items;
    ASSERT_TRUE(Guion("key End\nkey Up\nkey Up\nkey Up\nexpect TForm8.ListPreFam.itemindex = 5\n"
                      "key Return\n"
                      "expect TForm8.ListPreFam.items = \"t82|Fam GS uno|Fam GS dos|Fam GS tres|Extra GS uno|"
                      "Extra GS dos, cuyo nombre pasa de los cincuenta y cinco\"\n"
                      "key Home\nkey Return\n"));
    EXPECT_EQ(f8->ListPreFam.Items, familias);  // the back row led to the groups again
}

TEST_F(FpSuperior, PorLaPuertaDelGrupoAlTituloYSusPaginas) {
    PorLaPuerta();
    ASSERT_TRUE(f8->Visible);
    ASSERT_TRUE(Guion("expect TForm8.PanelFP.visible = true\nexpect TForm8.LabelFP1.caption = t513\n"
                      "click TForm8.MenuFP1\nexpect TForm8.ListPreFam.count = 9\n"
                      "expect TForm8.PanelSelTit.caption = t595\nexpect TForm8.PanelFP.visible = false\n"
                      "click TForm8.ListPreFam row 5\n"
                      "expect TForm8.ListPreFam.items = \"t82|Fam GS uno|Fam GS dos|Fam GS tres|Extra GS uno|"
                      "Extra GS dos, cuyo nombre pasa de los cincuenta y cinco\"\n"
                      // The back row: the groups with the menu beside them; a group hides it.
                      "click TForm8.ListPreFam row 0\nexpect TForm8.ListPreFam.count = 9\n"
                      "expect TForm8.PanelFP.visible = true\n"
                      "click TForm8.ListPreFam row 0\nexpect TForm8.PanelFP.visible = false\n"
                      "click TForm8.ListPreFam row 1\nexpect TForm8.ListTitFP.items = \"Titulo GS|Titulo GS dos\"\n"
                      "expect TForm8.ListTitFP.left = 185\nexpect TForm8.ListFPExpli.items[0] = \"Expli 2.1\"\n"));
    // Hovering a title without an explanation empties it.
    const ui::Rect r = f8->ListTitFP.ItemRect(1);
    f8->ListTitFPMouseMove(5, r.top + 2);
    EXPECT_EQ(f8->ListFPExpli.Count(), 0);
    f8->ListTitFPMouseMove(5, f8->ListTitFP.ItemRect(0).top + 2);
    EXPECT_EQ(f8->ListFPExpli.Count(), 5);
    ASSERT_TRUE(Guion("click TForm8.ListTitFP row 0\nexpect TForm8.PanelFpTit.visible = true\n"
                      "expect TForm8.PanelCarSel.caption = \"Titulo GS\"\nexpect TForm8.ListTitFP.visible = false\n"
                      "click TForm8.MenuFpTit2\nexpect TForm8.PanelSelTit.caption = t277\n"
                      "expect TForm8.listSelFP.items = \"" + kReqLargo + "|Req uno|Req dos\"\n"
                      "expect TForm8.MenuFpTit2.font.color = \"#800080\"\n"
                      "click TForm8.MenuFpTit3\nexpect TForm8.PanelSelTit.caption = t312\n"
                      "expect TForm8.listSelFP.count = 27\n"
                      "click TForm8.MenuFpTit4\nexpect TForm8.listSelFP.items[4] = t715\n"
                      // Marks stay with the title; the statistics panel goes with any other entry.
                      "expect TForm8.MenuFpTit2.font.color = \"#800080\"\n"
                      "click TForm8.MenuFPTitEst\nexpect TForm8.PanelEstadistica.visible = true\n"
                      "click TForm8.MenuFpTit2\nexpect TForm8.PanelEstadistica.visible = false\n"));
    // Where it is taught: the map with Aragón marked, then its places.
    ASSERT_TRUE(Guion("click TForm8.MenuFpTit1\nexpect TForm8.PanelMapas.visible = true\n"
                      "expect TForm8.PanelFpTit.visible = false\n"));
    I con;
    for (int i = 1; i <= 19; ++i)
        if (f8->Lugares.RegionConTitulo[static_cast<std::size_t>(i)]) con.push_back(i);
    EXPECT_EQ(con, (I{2}));
    f8->Lugares.ElegirRegion(2);
    EXPECT_EQ(f8->Lugares.reja.CellText(0, 1), "Huesca");
    EXPECT_EQ(f8->Lugares.reja.CellText(1, 1), "CIFP");
    // Back: to the title's menu, then to the menu; another title goes to the family.
    f8->BotRetrocederFPClick();
    EXPECT_TRUE(f8->PanelFpTit.Visible);
    EXPECT_FALSE(f8->Lugares.PanelMapas.Visible);
    f8->MenuFpTit6Click();
    EXPECT_TRUE(f8->ListTitFP.Visible);
    EXPECT_FALSE(f8->NivelGrupos);
    f8->ListTitFPMouseUp(5, f8->ListTitFP.ItemRect(1).top + 2);
    EXPECT_EQ(f8->TituloElegidoGS, 3);
    EXPECT_FALSE(f8->Marcado(f8->MenuFpTit2));  // a new title's menu is unmarked
    f8->BotRetrocederFPClick();
    EXPECT_TRUE(f8->PanelFP.Visible);
    EXPECT_FALSE(f8->PanelFpTit.Visible);
    // Leaving goes back to the main screen, or to the assistant.
    bool asistente = false;
    f8->MostrarAsistente = [&asistente] { asistente = true; };
    f8->menuFP3Click();
    EXPECT_FALSE(f8->Visible);
    EXPECT_TRUE(hub->Visible);
    EXPECT_FALSE(asistente);
    f8->AbrirDesdeAsistente();
    EXPECT_TRUE(f8->Visible);
    EXPECT_TRUE(f8->PanelFP.Visible);
    f8->menuFP3Click();
    EXPECT_TRUE(asistente);
}

TEST_F(FpSuperior, EstadisticasDelTituloYSuFamilia) {
    std::vector<I> pedidas;
    f8->AbrirEstadisticas = [&pedidas](int boton, int titulo, int familia) { pedidas.push_back({boton, titulo, familia}); };
    f8->Show();
    f8->MenuFP1Click();
    for (int t : {2, 5}) {
        f8->AbrirTitulo(t);
        ASSERT_TRUE(Guion("click TForm8.MenuFPTitEst\nclick TForm8.ButtonEstad1\nclick TForm8.ButtonEstad2\n"
                          "click TForm8.ButtonEstad3\n"));
    }
    EXPECT_EQ(pedidas, (std::vector<I>{{1, 2, 5}, {2, 2, 5}, {3, 2, 5}, {1, 5, 11}, {2, 5, 11}, {3, 5, 11}}));
    // Coming back from the charts finds the same title with the panel up.
    EXPECT_TRUE(f8->PanelEstadistica.Visible);
    EXPECT_EQ(f8->TituloElegidoGS, 5);
}

TEST_F(FpSuperior, ImprimeElTituloYLeeElPdf) {
    f8->Show();
    f8->MenuFP1Click();
    f8->AbrirTitulo(2);
    const std::string pdf = prog.dir() + "superior.pdf";
    ASSERT_TRUE(Guion("print-to " + pdf + "\nclick TForm8.MenuFpTit5\nexpect TForm8.listSelFP.font.name = \"Courier New\"\n"
                      "expect TForm8.listSelFP.items[0] = \"- t277\"\n"));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::string texto;
    if (FILE* p = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) texto.append(buf, n);
        pclose(p);
    }
    for (const char* s : {"Titulo GS (t47)", "Técnico", "Modulo 2.25", "t715", "REGION 2", "Huesca", "CIFP"})
        EXPECT_NE(texto.find(s), std::string::npos) << s << " not in\n" << texto;
    // Title 9 is taught at too many places: the regions are chosen first.
    f8->AbrirTitulo(9);
    const std::string pdf2 = prog.dir() + "andalucia.pdf";
    ASSERT_TRUE(Guion("print-to " + pdf2 + "\nclick TForm8.MenuFpTit5\nexpect TForm8.PanelImp.visible = true\n"
                      "expect TForm8.PanelFpTit.visible = false\n"));
    EXPECT_FALSE(std::filesystem::exists(pdf2));
    f8->Lugares.ElegirRegion(1);
    f8->Lugares.ElegirRegion(1);  // once only
    EXPECT_EQ(f8->Lugares.ListImp.Count(), 1);
    ASSERT_TRUE(Guion("click TForm8.BotAceptar\n"));
    EXPECT_TRUE(std::filesystem::exists(pdf2));
    EXPECT_EQ(g::Informe(1)[0].str(), "Titulo GS X1 (t47)");
    // Back from there is back to the title's menu.
    f8->BotRetrocederFPClick();
    EXPECT_TRUE(f8->PanelFpTit.Visible);
}

TEST_F(FpSuperior, PorLugarConTodaLaFpEInternet) {
    f8->Show();
    ASSERT_TRUE(Guion("click TForm8.MenuFP2\nexpect TForm8.PanelSelTit.caption = \"t190 - t392\"\n"));
    f8->Lugares.ElegirRegion(2);
    EXPECT_TRUE(f8->BotInternetC.Visible);
    ASSERT_TRUE(Guion("click TForm8.ListSelLugFP row 0\nexpect TForm8.botTodaFP.visible = true\n"
                      "expect TForm8.botTodaFP.caption = t391\nclick TForm8.botTodaFP\n"
                      "expect TForm8.botTodaFP.caption = t392\nexpect TForm8.PanelSelTit.caption = \"t190 - t391\"\n"
                      "click TForm8.botTodaFP\nexpect TForm8.PanelSelTit.caption = \"t190 - t392\"\n"));
    EXPECT_EQ(f8->Lugares.reja.CellText(0, 0), "-Huesca");
    EXPECT_EQ(f8->Lugares.reja.CellText(1, 0), "CIFP");
    EXPECT_EQ(f8->Lugares.reja.CellText(1, 1), "Titulo GS");
    // The grid's title opens like one chosen in the pop-up.
    ASSERT_TRUE(Guion("click TForm8.BotInternetC\n"));
    EXPECT_EQ(app.Opened, V{"http://www.aragon.es/fp"});
    f8->Lugares.reja.Row = 1;
    f8->Lugares.rejaDblClick();
    EXPECT_EQ(f8->TituloElegidoGS, 2);
    EXPECT_TRUE(f8->PanelFpTit.Visible);
    EXPECT_FALSE(f8->BotInternetC.Visible);
    // A stored address that is no web address is never opened.
    f8->BotRetrocederFPClick();
    f8->MenuFP2Click();
    f8->Lugares.ElegirRegion(3);
    const int pitidos = app.Beeps;
    f8->BotInternetCMouseUp();
    EXPECT_EQ(app.Opened.size(), 1u);
    EXPECT_EQ(app.Beeps, pitidos + 1);
    // Back to the map, then to the menu.
    f8->BotRetrocederFPClick();
    f8->BotRetrocederFPClick();
    EXPECT_TRUE(f8->PanelFP.Visible);
    EXPECT_FALSE(f8->Lugares.PanelMapas.Visible);
    EXPECT_FALSE(f8->BotInternetC.Visible);
}

// The grado medio screen, made after, reads the same place tables.
TEST_F(FpSuperior, ElGradoMedioUsaLasMismasClaves) {
    auto& f3 = app.CreateForm<TForm3>();
    f3.Show();
    EXPECT_EQ(g::CatFp().lu[2].l[2].clave.str(), "A8");
    EXPECT_EQ(lugares::LugaresDe(Nivel::Superior, lugares::AmbitoDeZona(1), false), (I{2}));
}

// The report of a place printed from grado superior names grado superior.
TEST_F(FpSuperior, ElInformeDeUnLugarNombraElGradoSuperior) {
    f8->Show();
    const std::string pdf = prog.dir() + "lugar_gs.pdf";
    ASSERT_TRUE(Guion("click TForm8.MenuFP2\n"));
    f8->Lugares.ElegirRegion(2);
    ASSERT_TRUE(Guion("click TForm8.ListSelLugFP row 0\nprint-to " + pdf + "\nclick TForm8.BotImprimir\n"));
    const std::string texto = prueba::TextoDePdf(pdf);
    EXPECT_NE(texto.find("t289: Prov 11 - t47"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("t113"), std::string::npos) << texto;
}

// The icons follow what a family is, not where it stands: the second family
// of the list teaches hospitality (family 11) and shows the cup; the last,
// the art-and-design studies without a family of their own, the palette; a
// family whose titles carry no family, the star.
TEST_F(FpSuperior, ElIconoSigueALaFamilia) {
    struct Caso {
        int familia, icono;
    };
    for (const Caso c : {Caso{2, 33}, Caso{5, 42}, Caso{1, 9}, Caso{3, 9}})
        EXPECT_EQ(familias::IconoFamilia(Nivel::Superior, c.familia), c.icono) << c.familia;
    EXPECT_EQ(familias::IconoGrupo(Nivel::Superior, 0), 9);  // its first family, 1
    EXPECT_EQ(familias::IconoDeFamiliaProfesional(16), 37);  // computing: the computer
    EXPECT_EQ(familias::IconoDeFamiliaProfesional(2), 31);   // administration: the briefcase
    EXPECT_EQ(familias::FamiliaDeCodigo('G'), 16);
    EXPECT_EQ(familias::FamiliaDeCodigo('0'), 0);
}

// A title opened from the places grid: "another title of the family" lists
// its own family, and Back from its menu returns to the places.
TEST_F(FpSuperior, TituloAbiertoEnLosLugares) {
    f8->Show();
    ASSERT_TRUE(Guion("click TForm8.MenuFP2\n"));
    f8->Lugares.ElegirRegion(2);
    ASSERT_TRUE(Guion("click TForm8.ListSelLugFP row 0\ndblclick TForm8.reja row 1\n"
                      "expect TForm8.PanelFpTit.visible = true\n"
                      "click TForm8.BotRetrocederFP\n"
                      "expect TForm8.PanelFpTit.visible = false\n"
                      "expect TForm8.reja.visible = true\n"
                      "expect TForm8.PanelCarSel.caption = \"Prov 11\"\n"
                      "dblclick TForm8.reja row 1\n"
                      "click TForm8.MenuFpTit6\n"
                      "expect TForm8.ListTitFP.items = \"Titulo GS|Titulo GS dos\"\n"
                      "expect TForm8.ListPreFam.items[1] = \"Fam GS uno\"\n"
                      "expect TForm8.ListTitFP.visible = true\n"));
}

}  // namespace
