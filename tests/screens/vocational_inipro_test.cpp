// The initial qualification programmes screen: its own tables, the areas and
// their programmes, the places of a region or a province, and both reports, on
// the small FP catalogue of the vocational tests.
#include <cstdio>
#include <memory>

#include "aviso.h"
#include "catalogo_fp.h"
#include "catalogo_fp_prueba.h"
#include "hub/principal.h"
#include "informe.h"
#include "programa.h"
#include "registro.h"
#include "vocational/inipro.h"
#include "vocational/inipro_filas.h"
#include "vocational/lugares_fp_filas.h"

namespace g = globales;
using V = std::vector<std::string>;
using I = std::vector<int>;
using prueba::fpcat::Lugar;

namespace {

// fpip: nine areas, then programme lines 1.. (file line n + 9).
const char* const kAreas[] = {"2B  Oficina y cocina", "BAC Tres familias", "AA  Repetida", "C   Solo C",
                              "X   Vacia 5",          "X   Vacia 6",       "X   Vacia 7",  "X   Vacia 8",
                              "0   Por lugar"};
const char* const kProgramas[] = {"2Auxiliar de oficina", "A-Cabecera A", "AProg A1", "BProg B1",
                                  "AProg A2",             "C-Cabecera C", "CProg C1", "BProg B2"};

std::unique_ptr<g::Tabla60> Fpip(int programas) {
    auto t = std::make_unique<g::Tabla60>();
    int n = 0;
    for (const char* a : kAreas) (*t)[static_cast<std::size_t>(++n)] = a;
    for (int p = 1; p <= programas && n < static_cast<int>(g::Tabla60::capacidad); ++p)
        (*t)[static_cast<std::size_t>(++n)] = p <= 8 ? kProgramas[p - 1] : "BExtra " + std::to_string(p);
    t->cuenta = n;
    return t;
}

class IniPro : public ::testing::Test {
protected:
    void SetUp() override {
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        prueba::EscribirCatalogoFp(prog);
        EscribirProgramas();
        ASSERT_TRUE(prog.Arrancar());
        ASSERT_FALSE(g::FalloArranque) << (avisos.empty() ? "" : avisos[0]);
        ASSERT_TRUE(g::CargarCatalogoFijo());
        ASSERT_TRUE(g::CargarCatalogoIdioma());
        app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        auto fabricas = pantallas::TodasLasFabricas();
        fi = &static_cast<TFIniPro&>(fabricas["TFIniPro"](app));
        EXPECT_FALSE(inipro::Programas().cargado);  // read on first showing
        ASSERT_TRUE(avisos.empty()) << avisos[0];
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    void EscribirProgramas() {
        std::string fpip, modulos;
        for (const char* a : kAreas) fpip += std::string(a) + "\n";
        for (int p = 1; p <= 8; ++p) {
            fpip += std::string(kProgramas[p - 1]) + "\n";
            for (int k = 1; k <= 10; ++k)
                modulos += (k <= 5 ? "Modulo " : "Empleo ") + std::to_string(p) + "." + std::to_string(k) + "\n";
        }
        prog.Escribir("fpip", fpip);
        prog.Escribir("ipmodulos", modulos);
        prog.Escribir("informa", "17REQUISITOS GM\n38Tener 16 anos\n38y no el graduado\n39Modulos especificos\n");
        // Madrid (list 2): the private copy keeps "H" as the province code of
        // province 48; "8" is province 47.
        prog.Escribir("lu2", Lugar('D', "Antes") + Lugar('H', "Centro IES Uno", 'A', "910000001") +
                                 Lugar('8', "Getafe IES", 'B') + Lugar('H', "Centro IES Dos", 'A') +
                                 Lugar('D', "Despues") + Lugar('8', "Tarde IES"));
        auto ip = std::make_unique<registros::DatLug>();
        auto poner = [&ip](int tabla, int lugar, I ps) {
            auto& m = ip->r[static_cast<std::size_t>(tabla - 1)];
            m.poner(static_cast<std::size_t>(lugar), 1, static_cast<int>(ps.size()));
            for (std::size_t j = 0; j < ps.size(); ++j) m.poner(static_cast<std::size_t>(lugar), j + 2, ps[j]);
        };
        poner(2, 2, {3, 5});
        poner(2, 3, {3});
        poner(2, 4, {3});
        poner(4, 5, {1, 3});  // Vilafranca's PCPI, a "5" place (province 34)
        prog.Binario("datlugip", registros::Escribir(*ip));
    }
    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }
    V Rejilla() const {
        V v;
        for (int r = 0; r < fi->Lugares.reja.RowCount(); ++r) v.push_back(prueba::fpcat::FilaDeRejilla(fi->Lugares.reja, r));
        return v;
    }
    static std::string Pdf(const std::string& pdf) { return prueba::TextoDePdf(pdf); }
    static void EnOrden(const std::string& texto, const std::vector<std::string>& partes) {
        prueba::EnOrden(texto, partes);
    }
    // The map point of a region (the fixture's grid gives each pixel its
    // nearest region mark).
    static std::string Region(int r) {
        const auto p = g::PuntoRegion(r);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    Tform0* hub = nullptr;
    TFIniPro* fi = nullptr;
    std::ostringstream salida;
};

// ---- rows over the tables -----------------------------------------------------------

TEST(IniProFilas, AreasYProgramasRenumerados) {
    auto c = std::make_unique<inipro::Catalogo>();
    inipro::LeerProgramas(*Fpip(8), *c);
    EXPECT_EQ(c->areas[2].codigo, "BAC ");
    EXPECT_EQ(c->areas[2].nombre, "Tres familias");
    EXPECT_EQ(c->areas[9].codigo, "0   ");
    EXPECT_TRUE(inipro::EsAreaDeLugares(c->areas[9]));
    EXPECT_FALSE(inipro::EsAreaDeLugares(c->areas[1]));
    EXPECT_EQ(c->programas.cuenta, 8);
    const struct {
        int programa;
        const char* texto;
        bool cabecera;
    } casos[] = {{1, "Auxiliar de oficina", false}, {2, "-Cabecera A", true}, {6, "-Cabecera C", true},
                 {8, "Prog B2", false}, {9, "", false}, {0, "", false}};
    for (const auto& k : casos) {
        EXPECT_EQ(inipro::TextoPrograma(*c, k.programa), k.texto) << k.programa;
        EXPECT_EQ(inipro::EsCabecera(*c, k.programa), k.cabecera) << k.programa;
    }
    EXPECT_EQ(c->cabeceras, (I{2, 6}));

    // Programme numbers are single bytes: a longer file is cut at 255 and said.
    std::vector<std::string> avisos;
    g::PonerAvisador([&](const std::string& m) { avisos.push_back(m); });
    inipro::LeerProgramas(*Fpip(300), *c);
    g::PonerAvisador(nullptr);
    EXPECT_EQ(c->programas.cuenta, inipro::kMaxProgramas);
    EXPECT_EQ(inipro::TextoPrograma(*c, 255), "Extra 255");
    EXPECT_EQ(avisos.size(), 1u);
    // A file of the areas alone, or shorter, has no programmes.
    inipro::LeerProgramas(*Fpip(0), *c);
    EXPECT_EQ(c->programas.cuenta, 0);
    EXPECT_TRUE(c->cabeceras.empty());
}

TEST(IniProFilas, CodigoDeAreaPorSusTresPrimerosCaracteres) {
    auto c = std::make_unique<inipro::Catalogo>();
    inipro::LeerProgramas(*Fpip(8), *c);
    const struct {
        const char* codigo;
        I programas;
    } casos[] = {
        {"BAC ", {4, 8, 2, 3, 5, 6, 7}},  // "B" lines, then "A", then "C", each in file order
        {"AA  ", {2, 3, 5, 2, 3, 5}},     // a repeated character lists its lines again
        {"2B  ", {1, 4, 8}},              // a blank lists nothing
        {"CCCB", {6, 7, 6, 7, 6, 7}},     // the fourth character is not used
        {"0   ", {}},
        {"", {}},
    };
    for (const auto& k : casos) {
        I v;
        for (const auto& f : inipro::FilasDeArea(*c, k.codigo)) v.push_back(f.programa);
        EXPECT_EQ(v, k.programas) << k.codigo;
    }
    V textos;
    for (const auto& f : inipro::FilasDeArea(*c, "AB  ")) textos.push_back(f.texto);
    EXPECT_EQ(textos, (V{"-Cabecera A", "< Prog A1", "< Prog A2", "< Prog B1", "< Prog B2"}));
}

TEST(IniProFilas, CopiaPropiaDeLaListaDos) {
    auto t = std::make_unique<g::Tabla60>();
    const std::string lineas[] = {Lugar('D', "Antes", 'Z'), Lugar('H', "Centro Uno", 'A'), Lugar('8', "Getafe", 'B'),
                                  Lugar('D', "Despues", 'Q'), Lugar('8', "Tarde", 'C')};
    for (const auto& l : lineas) (*t)[static_cast<std::size_t>(++t->cuenta)] = l.substr(0, l.size() - 1);
    auto d = std::make_unique<g::ListaLugares>();
    inipro::LeerLugares2(*t, *d);
    const struct {
        int lugar;
        char codigo;
        char letra;  // character 44 of the name: the zone letter, or a blank
    } casos[] = {{1, 'D', 'Z'}, {2, 'H', ' '}, {3, '8', ' '}, {4, 'D', 'Q'}, {5, '8', 'C'}};
    for (const auto& k : casos) {
        const auto& l = d->l[static_cast<std::size_t>(k.lugar)];
        EXPECT_EQ(l.codigo, k.codigo) << k.lugar;
        EXPECT_EQ(g::ColumnasTexto(l.nombre.vista(), 44, 44), std::string(1, k.letra)) << k.lugar;
        EXPECT_TRUE(l.clave.str().empty());
    }
}

// ---- the screen ---------------------------------------------------------------------

// The keyboard alone: Tab to the areas, the arrows to the second one and
// Enter list its programmes; the arrows and Enter on a programme open its
// places as a click does.
TEST_F(IniPro, TecladoAreaYPrograma) {
    ASSERT_TRUE(hub->AbrirPuerta[6]());
    ASSERT_TRUE(fi->Visible);
    ASSERT_TRUE(prueba::TabHasta(app, salida, *fi, "ListSelFp"));
    ASSERT_TRUE(Guion("key Down\nkey Down\nexpect TFIniPro.ListSelFp.itemindex = 1\n"
                      "expect TFIniPro.ListTitFP.visible = false\n"  // walking the rows opens none
                      "key Return\nexpect TFIniPro.ListTitFP.visible = true\n"
                      "expect TFIniPro.ListTitFP.items[3] = \"< Prog A1\"\n"));
    ASSERT_TRUE(prueba::TabHasta(app, salida, *fi, "ListTitFP"));
    ASSERT_TRUE(Guion("key Home\nkey Down\nkey Down\nkey Down\nexpect TFIniPro.ListTitFP.itemindex = 3\n"
                      "key Return\nexpect TFIniPro.ListTitFP.visible = false\n"
                      "expect TFIniPro.mapa.showing = true\n"
                      "expect TFIniPro.PanelCarSel.caption = \"Prog A1\"\n"));
}

TEST_F(IniPro, PorProgramaDelAreaALosLugaresDeUnaRegion) {
    ASSERT_TRUE(hub->AbrirPuerta[6]());
    ASSERT_TRUE(fi->Visible);
    EXPECT_TRUE(inipro::Programas().cargado);
    EXPECT_TRUE(g::CatFp().cargado);
    ASSERT_TRUE(Guion(
        "expect TFIniPro.ListSelFp.count = 9\n"
        "expect TFIniPro.ListSelFp.items[1] = \"Tres familias\"\n"
        "expect TFIniPro.BotLug.visible = true\n"
        "expect TFIniPro.PanelAyuda.visible = false\n"
        "wait 2400\n"  // eight ticks of 300 ms: six lines of help
        "expect TFIniPro.PanelAyuda.visible = true\n"
        "expect TFIniPro.LabelAyu6.caption = t574\n"
        "expect TFIniPro.chica.picture = 56x168\n"
        // Then the title bar's label slides from 302 to 78 and stops.
        "wait 5000\n"
        "expect TFIniPro.LabelAyu0.left = 78\n"
        "expect TFIniPro.TimerAyu.enabled = false\n"
        "expect TFIniPro.TimerAyuda.enabled = false\n"
        "hover TFIniPro.ListSelFp 20 126\n"
        "expect TFIniPro.ListSelFp.itemindex = 3\n"
        "click TFIniPro.ListSelFp row 1\n"
        "expect TFIniPro.ListTitFP.visible = true\n"
        "expect TFIniPro.ListTitFP.items = \"< Prog B1|< Prog B2|Cabecera A|< Prog A1|< Prog A2|Cabecera C|< Prog C1\"\n"
        "expect TFIniPro.ListTitFP.height = 142\n"
        // The click fixes the area: hovering another changes nothing.
        "hover TFIniPro.ListSelFp 20 198\n"
        "expect TFIniPro.ListSelFp.itemindex = 1\n"
        "hover TFIniPro.ListTitFP 30 45\n"
        "expect TFIniPro.ListFPExpli.visible = true\n"
        "expect TFIniPro.ListFPExpli.count = 0\n"
        "hover TFIniPro.ListTitFP 30 63\n"
        "expect TFIniPro.ListFPExpli.items = \"    t501|Modulo 3.1|Modulo 3.2|Modulo 3.3|Modulo 3.4|Modulo 3.5\"\n"
        "click TFIniPro.ListTitFP row 2\n"  // a heading does nothing
        "expect TFIniPro.ListTitFP.visible = true\n"
        "click TFIniPro.ListTitFP row 3\n"
        "expect TFIniPro.ListTitFP.visible = false\n"
        "expect TFIniPro.ListSelFp.visible = false\n"
        "expect TFIniPro.PanelAyuda.visible = false\n"
        "expect TFIniPro.mapa.showing = true\n"
        "expect TFIniPro.PanelCarSel.caption = \"Prog A1\"\n"
        "wait 200\n"
        "expect TFIniPro.PanelCarSel.caption = \"Prog A1\"\n"
        "wait 200\n"
        "expect TFIniPro.PanelCarSel.caption = \"\"\n"
        "wait 1400\n"  // nine ticks in all: the name ends shown
        "expect TFIniPro.PanelCarSel.caption = \"Prog A1\"\n"
        "expect TFIniPro.TimerParpadeo.enabled = false\n"
        "expect TFIniPro.TimerEstrellas.enabled = false\n"
        "click TFIniPro.BotRequisitos\n"
        "expect TFIniPro.PanelSelTit.caption = t29\n"
        "expect TFIniPro.Listsel.items = \"Tener 16 anos|y no el graduado\"\n"
        "click TFIniPro.BotAsig\n"
        "expect TFIniPro.PanelSelTit.caption = t312\n"
        "expect TFIniPro.Listsel.items = \"t67|Modulos especificos\"\n"
        "click TFIniPro.BotTra\n"
        "expect TFIniPro.Listsel.items[6] = t199\n"
        "expect TFIniPro.Listsel.items[10] = \"Empleo 3.9\"\n"));
    // Printing before a region was listed says so and prints nothing.
    const std::string pdf = prog.dir() + "programa.pdf";
    ASSERT_TRUE(Guion("print-to " + pdf + "\nclick TFIniPro.BotImprimir\n"));
    ASSERT_FALSE(app.Messages.empty());
    EXPECT_EQ(app.Messages.back(), "t585");
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // A region without it beeps; Madrid lists its provinces' places, the
    // private list's "H" places under province 48.
    const int pitidos = app.Beeps;
    ASSERT_TRUE(Guion("click TFIniPro.mapa " + Region(2) + "\nexpect TFIniPro.reja.row0 = \"|t292|\"\n"));
    EXPECT_EQ(app.Beeps, pitidos + 1);
    ASSERT_TRUE(Guion("click TFIniPro.mapa " + Region(13) + "\n"
                      "expect TFIniPro.PanelSelTit.caption = t323\n"
                      "expect TFIniPro.mapa.showing = true\n"
                      "expect TFIniPro.Listsel.visible = false\n"));
    EXPECT_EQ(Rejilla(), (V{"- Prov 47", "Getafe IES", "", "- Prov 48", "Centro IES Uno", "Centro IES Dos", ""}));
    EXPECT_EQ(fi->Lugares.reja.CellText(2, 4), "910000001");

    // Printing: the three pages and only the region on show.
    ASSERT_TRUE(Guion("click TFIniPro.BotImprimir\n"
                      "expect TFIniPro.Listsel.visible = true\n"
                      "expect TFIniPro.Listsel.font.name = \"Courier New\"\n"
                      "expect TFIniPro.reja.visible = false\n"));
    EnOrden(Pdf(pdf), {"Prog A1 (t172)", "** t29 **", "Tener 16 anos", "** t312 **", "Modulos especificos",
                       "** t312 **", "Modulo 3.1", "** t199 **", "Empleo 3.10", "t323", "MADRID",
                       "Getafe IES", "Centro IES Uno", "910000001"});
    EXPECT_EQ(Pdf(pdf).find("REGION 2"), std::string::npos);

    // Back: to the areas (the places button stays hidden), then out.
    ASSERT_TRUE(Guion("click TFIniPro.BotRetrocederFP\n"
                      "expect TFIniPro.ListSelFp.visible = true\n"
                      "expect TFIniPro.BotLug.visible = false\n"
                      "expect TFIniPro.mapa.showing = false\n"
                      "expect TFIniPro.BotImprimir.visible = false\n"
                      "click TFIniPro.BotRetrocederFP\n"
                      "expect TFIniPro.visible = false\n"
                      "expect Tform0.visible = true\n"));
}

TEST_F(IniPro, PorLugarDeLaRegionALaProvinciaYSusProgramas) {
    ASSERT_TRUE(hub->AbrirPuerta[6]());
    // Through the area whose code starts with "0": the map.
    ASSERT_TRUE(Guion("click TFIniPro.ListSelFp row 8\n"
                      "expect TFIniPro.ListTitFP.visible = false\n"
                      "expect TFIniPro.mapa.showing = true\n"
                      "expect TFIniPro.PanelSelTit.caption = t294\n"
                      "expect TFIniPro.BotLug.visible = false\n"
                      "expect TFIniPro.reja.rowcount = 1\n"
                      // Cataluña lists its provinces like every region.
                      "click TFIniPro.mapa " + Region(9) + "\n"
                      "expect TFIniPro.mapac.visible = false\n"
                      "expect TFIniPro.ListSelLugFP.count = 6\n"
                      "expect TFIniPro.mapa.showing = false\n"));
    // Printing needs a province whose places are on show.
    ASSERT_FALSE(fi->BotImprimir.Visible);
    fi->BotImprimirClick();
    EXPECT_EQ(static_cast<ui::HeadlessBackend&>(app.backend()).PrintedPages, 0);
    // Province 35 is read as 34: Vilafranca's programmes.
    ASSERT_TRUE(Guion("click TFIniPro.ListSelLugFP row 1\n"
                      "expect TFIniPro.PanelCarSel.caption = \"Prov 35\"\n"
                      "expect TFIniPro.ListSelLugFP.items = \"Vilafranca       PCPI\"\n"
                      "expect TFIniPro.BotImprimir.visible = true\n"));
    EXPECT_EQ(Rejilla(), (V{"-Vilafranca | PCPI", "Auxiliar de oficina", "Prog A1", ""}));
    const std::string pdf = prog.dir() + "lugar.pdf";
    ASSERT_TRUE(Guion("print-to " + pdf + "\n"
                      "dblclick TFIniPro.reja row 1\n"  // programmes do not open from the grid
                      "expect TFIniPro.reja.visible = true\n"
                      "click TFIniPro.BotImprimir\n"));
    EnOrden(Pdf(pdf), {"t289: Prov 35 - t172", "Vilafranca       PCPI", "Auxiliar de oficina", "Prog A1"});
    // Back one level at a time, out from the map.
    ASSERT_TRUE(Guion("click TFIniPro.BotRetrocederFP\n"
                      "expect TFIniPro.ListSelLugFP.count = 6\n"
                      "click TFIniPro.BotRetrocederFP\n"
                      "expect TFIniPro.mapa.showing = true\n"
                      "click TFIniPro.BotRetrocederFP\n"
                      "expect TFIniPro.visible = false\n"
                      "expect Tform0.visible = true\n"));
    // The place button of the door opens the same view.
    ASSERT_TRUE(hub->AbrirPuerta[6]());
    ASSERT_TRUE(Guion("click TFIniPro.BotLug\nexpect TFIniPro.mapa.showing = true\n"
                      "expect TFIniPro.ListSelFp.visible = false\n"));
}

TEST_F(IniPro, SalidaSegunQuienAbrio) {
    bool asistente = false;
    fi->MostrarAsistente = [&] { asistente = true; };
    const struct {
        bool desdeAsistente, desdeItinerarios;
        bool hub, asistente;  // shown after leaving
    } casos[] = {{false, false, true, false}, {true, false, false, true}, {false, true, false, false}};
    for (const auto& k : casos) {
        hub->Hide();
        asistente = false;
        fi->DesdeAsistente = k.desdeAsistente;
        fi->DesdeItinerarios = k.desdeItinerarios;
        fi->AbrirConAyuda();
        fi->Show();
        fi->BotRetrocederFPClick();
        EXPECT_FALSE(fi->Visible);
        EXPECT_EQ(hub->Visible, k.hub) << k.desdeAsistente << k.desdeItinerarios;
        EXPECT_EQ(asistente, k.asistente) << k.desdeAsistente << k.desdeItinerarios;
        EXPECT_FALSE(fi->DesdeItinerarios);  // one-shot
    }
    // The close box asks nothing and goes back to the main screen.
    hub->Hide();
    fi->DesdeAsistente = false;
    ASSERT_TRUE(hub->AbrirPuerta[6]());
    ASSERT_TRUE(Guion("click TFIniPro.ListSelFp row 1\nclick TFIniPro.ListTitFP row 3\nclose TFIniPro\n"));
    EXPECT_FALSE(fi->Visible);
    EXPECT_TRUE(hub->Visible);
    EXPECT_TRUE(fi->ListSelFp.Visible);  // and opens afresh next time
}

// Back from a region's lists to the map: the grid, empty now, goes with its
// headings and the print button; the map stays.
TEST_F(IniPro, VolverAlMapaQuitaLaRejillaVacia) {
    ASSERT_TRUE(hub->AbrirPuerta[6]());
    ASSERT_TRUE(Guion("click TFIniPro.BotLug\n"
                      "click TFIniPro.mapa " + Region(9) + "\n"
                      "click TFIniPro.ListSelLugFP row 1\n"
                      "expect TFIniPro.reja.visible = true\n"
                      "click TFIniPro.BotRetrocederFP\n"
                      "click TFIniPro.BotRetrocederFP\n"
                      "expect TFIniPro.mapa.showing = true\n"
                      "expect TFIniPro.reja.visible = false\n"
                      "expect TFIniPro.LabelEjemplo.visible = false\n"
                      "expect TFIniPro.PanelCarSel.visible = false\n"
                      "expect TFIniPro.PanelSelTit.visible = false\n"
                      "expect TFIniPro.BotImprimir.visible = false\n"
                      "expect TFIniPro.ListSelLugFP.visible = false\n"));
}

}  // namespace
