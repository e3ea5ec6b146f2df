// The FP grado medio screen, its places of study and its interest
// questionnaire, on a small catalogue the test writes itself.
#include <memory>

#include "aviso.h"
#include "catalogo.h"
#include "catalogo_fp.h"
#include "catalogo_fp_prueba.h"
#include "hub/principal.h"
#include "imagenes.h"
#include "programa.h"
#include "registros.h"
#include "vocational/cuestionario_gm.h"
#include "vocational/lugares_fp_filas.h"
#include "vocational/medio.h"
#include "vocational/medio_filas.h"

namespace g = globales;
using lugares::Nivel;
using V = std::vector<std::string>;
using I = std::vector<int>;

namespace {

class FpMedio : public ::testing::Test {
protected:
    void SetUp() override {
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        prueba::EscribirCatalogoFp(prog);
        ASSERT_TRUE(prog.Arrancar());
        ASSERT_FALSE(g::FalloArranque) << (avisos.empty() ? "" : avisos[0]);
        // The shared tables are loaded by the screens created before this one.
        ASSERT_TRUE(g::CargarCatalogoFijo());
        ASSERT_TRUE(g::CargarCatalogoIdioma());
        aviso = &app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        f3 = &app.CreateForm<TForm3>();
        EXPECT_EQ(g::CatFp().fp2.cuenta, 0);  // read on first showing
        f3->Show();
        f3->Hide();
        ASSERT_TRUE(avisos.empty()) << avisos[0];
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }

    void Binario(const std::string& n, const std::vector<std::uint8_t>& b) { prog.Binario(n, b); }
    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }
    V Rejilla() const {
        V v;
        for (int r = 0; r < f3->Lugares.reja.RowCount(); ++r) v.push_back(prueba::fpcat::FilaDeRejilla(f3->Lugares.reja, r));
        return v;
    }
    static V Textos(const std::vector<lugares::Fila>& filas) {
        V v;
        for (const auto& f : filas) v.push_back(g::QuitarBlancosFinales(f.texto));
        return v;
    }
    // The room's door to grado medio, its zoom played to the end.
    void PorLaPuerta() {
        hub->AbrirPuerta[5] = [this] {
            f3->AbrirDesdePuerta();
            f3->Show();
            return true;
        };
        hub->Show();
        hub->PuertaClick(5);
        Avanzar(200 * 5 + 100 * 11);
    }
    void Avanzar(int ms) { static_cast<ui::HeadlessBackend&>(app.backend()).Advance(ms); }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    TForm4* aviso = nullptr;
    Tform0* hub = nullptr;
    TForm3* f3 = nullptr;
    std::ostringstream salida;
};

// ---- rows over the catalogue -----------------------------------------------------

TEST_F(FpMedio, ReescrituraDeClavesDeLasListasDeLugares) {
    struct Caso {
        int tabla, lugar;
        char codigo;
        const char* clave;
        const char* nombre;
    } casos[] = {
        {2, 1, 'D', "", "Antes"},          // before the zones: no key
        {2, 2, '8', "A8", "Centro IES Uno"},  // "H" rewritten, zone section starts
        {2, 3, '8', "B8", "Getafe IES"},
        {2, 5, 'D', "", "Despues"},        // the first "D" ends the zones
        {2, 6, '8', "", "Tarde IES"},      // and they do not start again
        {4, 1, '6', "", "Girona IES"},     // before the first "5"
        {4, 2, '5', "L5", "Ciutat Vella - IES 1"},
        {4, 8, '6', "C6", "Figueres IES"},  // after it every line has a key
        {1, 2, '6', "", "Huesca           IES Uno"},
    };
    for (const auto& c : casos) {
        const auto& l = g::CatFp().lu[static_cast<std::size_t>(c.tabla)].l[static_cast<std::size_t>(c.lugar)];
        EXPECT_EQ(l.codigo, c.codigo) << c.tabla << "/" << c.lugar;
        EXPECT_EQ(l.clave.str(), c.clave) << c.tabla << "/" << c.lugar;
        EXPECT_EQ(g::QuitarBlancosFinales(l.nombre.vista()), c.nombre) << c.tabla << "/" << c.lugar;
        EXPECT_EQ(l.nombre.str().find_first_of("ABLC", 30), std::string::npos);  // the letter is not in the name
    }
    // The shared catalogue's own copy is left as it was.
    EXPECT_EQ(g::Cat().lu[2].linea(2).substr(0, 1), "H");
    EXPECT_EQ(g::Cat().lu[4].linea(2).substr(0, 1), "A");
}

TEST_F(FpMedio, ClavesDeProvinciaYRegiones) {
    struct Caso {
        int provincia;
        const char* clave;
        bool largos;
    } casos[] = {{1, "37", false}, {13, "1J", true}, {34, "45", true}, {35, "4A", true},
                 {47, "28", false}, {64, "32", false}, {0, "", false}, {65, "", false}};
    for (const auto& c : casos) {
        EXPECT_EQ(lugares::ClaveProvincia(c.provincia), c.clave) << c.provincia;
        EXPECT_EQ(lugares::NombresLargos(c.clave), c.largos) << c.provincia;
    }
    struct Region {
        int region, primera, provincias;
        V nombres;
    } regiones[] = {{3, 15, 1, {"Prov 15"}}, {9, 34, 6, {"Prov 34", "Prov 35", "Prov 36", "Prov 37", "Prov 38", "Prov 39"}},
                    {19, 64, 1, {"Prov 64"}}, {0, 0, 0, {"Region 0"}}};
    for (const auto& r : regiones) {
        EXPECT_EQ(lugares::PrimeraProvincia(r.region), r.primera) << r.region;
        EXPECT_EQ(lugares::NumProvincias(r.region), r.provincias) << r.region;
        if (r.region) {
            EXPECT_EQ(lugares::ProvinciasDeRegion(r.region), r.nombres) << r.region;
        }
    }
}

TEST_F(FpMedio, RegionesQueEnsenanUnTitulo) {
    struct Caso {
        int titulo;
        I regiones;
    } casos[] = {
        {2, {2, 3, 9, 13}},  // Asturias is a one-province region of list 1
        {3, {1, 2, 9, 13}},  // Jaca is province 13 (key 1J) of Aragón
        {6, {2, 9, 13}},
        {8, {2}},
        {13, {}},  // taught nowhere
        {0, {}},
    };
    for (const auto& c : casos) {
        const auto r = lugares::RegionesConTitulo(Nivel::Medio, c.titulo);
        I con;
        for (int i = 1; i <= lugares::kRegiones; ++i)
            if (r[static_cast<std::size_t>(i)]) con.push_back(i);
        EXPECT_EQ(con, c.regiones) << c.titulo;
    }
}

TEST_F(FpMedio, LugaresDeUnTituloEnUnaRegion) {
    const std::string blanco;
    struct Caso {
        int titulo, region;
        V filas;
    } casos[] = {
        // Province 35 (the city, key 4A) has no lines of its own once "A" became
        // "5": its places are listed under province 34, and its heading is dropped.
        {2, 9, {"- Prov 34", "Ciutat Vella - IES 1", "Vilafranca       IES 1", "Vilafranca       IES 2", blanco,
                "- Prov 36", "Girona IES", blanco}},
        {6, 9, {"- Prov 34", "Ciutat Vella - IES 2", blanco, "- Prov 36", "Figueres IES", blanco}},
        // A one-province region has no heading.
        {2, 3, {"Oviedo           IES Uno", blanco}},
        {2, 2, {"- Prov 11", "Huesca           IES Uno", "Barbastro        IES", blanco}},
        {13, 9, {}},
        {2, 0, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Textos(lugares::LugaresDeTituloEnRegion(Nivel::Medio, c.titulo, c.region)), c.filas)
            << c.titulo << " in " << c.region;
    const auto f = lugares::LugaresDeTituloEnRegion(Nivel::Medio, 2, 3);
    EXPECT_EQ(f[0].telefono, "985000000");
    // Report lines: a place in 44 characters and its phone; a long title or
    // note whole, over two lines.
    const std::string largo(40, 'x'), otro(30, 'y');
    struct Linea {
        lugares::Fila fila;
        V lineas;
    } lineas[] = {
        {f[0], {g::AjustarAncho("Oviedo           IES Uno", 44) + "985000000"}},
        {{"-Centro", "", 0}, {g::AjustarAncho("-Centro", 44)}},
        {{largo + " " + otro, "", 3}, {largo, "    " + otro}},
        {{std::string(60, ' '), "", 0}, {""}},
    };
    for (const auto& l : lineas) EXPECT_EQ(lugares::LineasDeInforme(l.fila), l.lineas) << l.fila.texto;
}

TEST_F(FpMedio, ProvinciaComarcaOZonaEligenSusLugares) {
    struct Caso {
        const char* que;
        lugares::Ambito ambito;
        bool todo;
        I lugares;
    } casos[] = {
        {"Huesca (16)", lugares::AmbitoDeProvincia(11), false, {2, 5, 6}},
        {"Huesca, all FP", lugares::AmbitoDeProvincia(11), true, {2, 3, 5, 6}},
        {"Barcelona (45) takes the city", lugares::AmbitoDeProvincia(34), false, {2, 3, 4, 6, 7}},
        {"the city (4A) alone", lugares::AmbitoDeProvincia(35), true, {}},
        {"comarca 5 (A5)", lugares::AmbitoDeComarca(5), false, {4, 7}},
        {"comarca 5, all FP", lugares::AmbitoDeComarca(5), true, {4, 5, 7}},
        {"Ciutat Vella (42)", lugares::AmbitoDeComarca(42), false, {2, 3}},
        {"comarca 2 (C6), not Girona", lugares::AmbitoDeComarca(2), false, {8}},
        {"zone 1 (A8)", lugares::AmbitoDeZona(1), false, {2, 4}},
        {"zone 3: after the D lines", lugares::AmbitoDeZona(3), true, {}},
        {"Madrid capital (28)", lugares::AmbitoDeProvincia(47), false, {2, 3, 4, 6}},
        {"no zone", lugares::AmbitoDeZona(0), true, {}},
    };
    for (const auto& c : casos) EXPECT_EQ(lugares::LugaresDe(Nivel::Medio, c.ambito, c.todo), c.lugares) << c.que;
    EXPECT_EQ(lugares::AmbitoDeComarca(37).clave, "V5");
    EXPECT_EQ(lugares::AmbitoDeZona(2).tabla, 2);
}

TEST_F(FpMedio, PueblosSinRepetirElAnterior) {
    using P = std::vector<std::pair<std::string, int>>;
    auto pueblos = [](int provincia, bool todo, bool largos) {
        const auto a = lugares::AmbitoDeProvincia(provincia);
        P v;
        for (const auto& p : lugares::Pueblos(a, lugares::LugaresDe(Nivel::Medio, a, todo), largos)) v.emplace_back(p.nombre, p.lugar);
        return v;
    };
    struct Caso {
        int provincia;
        bool todo, largos;
        P pueblos;
    } casos[] = {
        // Huesca again after Barbastro: a second entry.
        {11, false, false, {{"Huesca", 2}, {"Barbastro", 5}, {"Huesca", 6}}},
        // The CIFP without GM titles joins the first Huesca.
        {11, true, false, {{"Huesca", 2}, {"Barbastro", 5}, {"Huesca", 6}}},
        {34, false, false, {{"Ciutat Vella - IE", 2}, {"Vilafranca", 4}, {"Sabadell", 6}, {"Vilafranca", 7}}},
        // Long names: 35 characters tell the two Ciutat Vella centres apart.
        {34, false, true, {{"Ciutat Vella - IES 1", 2}, {"Ciutat Vella - IES 2", 3}, {"Vilafranca       IES 1", 4},
                           {"Sabadell         IES", 6}, {"Vilafranca       IES 2", 7}}},
    };
    for (const auto& c : casos) EXPECT_EQ(pueblos(c.provincia, c.todo, c.largos), c.pueblos) << c.provincia;
}

TEST_F(FpMedio, RejillaDeLugaresConYSinTodaLaFp) {
    const auto a = lugares::AmbitoDeComarca(5);
    auto r = lugares::FilasDeLugares(Nivel::Medio, a, lugares::LugaresDe(Nivel::Medio, a, false), false, "PCPI");
    V filas;
    for (const auto& f : r.filas) filas.push_back(g::QuitarBlancosFinales(f.texto));
    EXPECT_EQ(filas, (V{"-Vilafranca       IES 1", "Titulo A1", "", "-Vilafranca       IES 2", "Titulo A1", ""}));
    EXPECT_EQ(r.filas[1].titulo, 2);
    EXPECT_EQ(r.FilaDe(7), 3);
    // All FP: GS, GM and PCPI, the PCPI-only place included.
    r = lugares::FilasDeLugares(Nivel::Medio, a, lugares::LugaresDe(Nivel::Medio, a, true), true, "PCPI");
    filas.clear();
    for (const auto& f : r.filas) filas.push_back(g::QuitarBlancosFinales(f.texto));
    EXPECT_EQ(filas, (V{"-Vilafranca       IES 1", "GM Titulo A1", " -----", "", "-Vilafranca       PCPI",
                        "PCPI Auxiliar de oficina", "", "-Vilafranca       IES 2", "GM Titulo A1", " -----", ""}));
    EXPECT_EQ(r.filas[1].titulo, 0);  // nothing to open with all FP
}

TEST_F(FpMedio, GruposFamiliasYPaginasDeUnTitulo) {
    struct Caso {
        int grupo;
        I familias;
    } casos[] = {{1, {1, 2}}, {2, {3}}, {3, {}}, {6, {2, 4, 5}}, {10, {}}};
    for (const auto& c : casos) EXPECT_EQ(medio::FamiliasDeGrupo(c.grupo), c.familias) << c.grupo;
    EXPECT_EQ(medio::NombreFamilia(4), "Extra uno");
    EXPECT_EQ(medio::TitulosDeFamilia(1), (I{2, 3, 4}));
    EXPECT_EQ(medio::TitulosDeFamilia(5), (I{13}));
    EXPECT_EQ(medio::Requisitos(), (V{"REQUISITOS", "Graduado en ESO"}));
    EXPECT_EQ(medio::Puestos(6)[4], "Puesto 6.5");
    // What is studied: an empty line before line 7 unless it is blank.
    const V e2 = medio::Estudios(2), e3 = medio::Estudios(3);
    EXPECT_EQ(V(e2.begin(), e2.begin() + 4), (V{"-Modulos", "", "Modulo 2", "Otro"}));
    EXPECT_EQ(V(e3.begin(), e3.begin() + 3), (V{"-Modulos", "", "Otro"}));
}

// ---- the questionnaire ------------------------------------------------------------

TEST_F(FpMedio, CuestionarioEligeItemsPorSusClaves) {
    struct Caso {
        I filas;
        I respuestas, items;
    } casos[] = {
        // Statement 10 answers 0: items whose first key is 0, not those whose second is.
        {{10}, {0}, {3, 5}},
        // Item d matches answers 1 and 2: listed once, in item order.
        {{2, 1}, {1, 2}, {1, 2, 3, 4}},
        {{3}, {3}, {5, 6}},
        {{11}, {}, {}},  // the way out answers nothing
    };
    for (const auto& c : casos) {
        const auto r = cuesgm::Respuestas(c.filas);
        EXPECT_EQ(r, c.respuestas);
        EXPECT_EQ(cuesgm::ItemsDePagina2(r), c.items);
    }
}

TEST_F(FpMedio, CodigosDeTituloYOrdenDeFamilias) {
    EXPECT_EQ(cuesgm::FamiliaDeCodigo('1'), 1);
    EXPECT_EQ(cuesgm::FamiliaDeCodigo('A'), 10);
    EXPECT_EQ(cuesgm::FamiliaDeCodigo('U'), 30);
    EXPECT_EQ(cuesgm::FamiliaDeCodigo('V'), 0);
    EXPECT_EQ(cuesgm::FamiliaDeCodigo('0'), 0);
    struct Caso {
        V codigos;
        V filas;
        I titulos;
    } casos[] = {
        {{"1T"}, {" - F:  Fam uno", "Titulo A1", "Titulo A2", "Titulo A3"}, {0, 2, 3, 4}},
        {{"3Z"}, {" - F:  Fam tres", "Titulo C1", "Titulo C2"}, {0, 8, 9}},
        // Families in fp2 order whatever the order of the codes.
        {{"41", "12", "2Q"}, {" - F:  Fam uno", "Titulo A2", " - F:  Fam dos", " - F:  Extra uno", "Titulo D1"},
         {0, 3, 0, 0, 11}},
        // A title past the family's count is never read; a bad family marks nothing.
        {{"23", "X1"}, {" - F:  Fam dos"}, {0}},
        {{"9T"}, {}, {}},  // a family the catalogue lacks
    };
    for (const auto& c : casos) {
        cuesgm::Marcas m;
        for (const auto& k : c.codigos) cuesgm::Marcar(k, m);
        const auto r = cuesgm::Resultado(m, "F");
        V filas;
        I titulos;
        for (const auto& f : r) filas.push_back(f.texto), titulos.push_back(f.titulo);
        EXPECT_EQ(filas, c.filas) << c.codigos[0];
        EXPECT_EQ(titulos, c.titulos) << c.codigos[0];
    }
}

// ---- the screen --------------------------------------------------------------------

// The keyboard alone: the titles' menu button by Tab and Enter, then a group,
// its family and a title by the arrows and Enter, as the clicks below do.
TEST_F(FpMedio, TecladoGrupoFamiliaYTitulo) {
    PorLaPuerta();
    ASSERT_TRUE(f3->Visible);
    ASSERT_TRUE(prueba::TabHasta(app, salida, *f3, "botTit2"));
    ASSERT_TRUE(Guion("key Return\nexpect TForm3.ListPreFam.count = 9\n"));
    ASSERT_TRUE(prueba::TabHasta(app, salida, *f3, "ListPreFam"));
    ASSERT_TRUE(Guion("key Home\nkey Return\nkey Home\nkey Down\nkey Return\n"
                      "expect TForm3.ListTitFP.items = Titulo A1|Titulo A2|Titulo A3\n"));
    ASSERT_TRUE(prueba::TabHasta(app, salida, *f3, "ListTitFP"));
    ASSERT_TRUE(Guion("key Home\nkey Down\nkey Return\nexpect TForm3.PanelCarSel.caption = Titulo A2\n"
                      "expect TForm3.PanelMapas.visible = true\n"));
    EXPECT_EQ(f3->TituloElegidoGM, 3);
}

TEST_F(FpMedio, PorTituloDelGrupoAlMapaYSusLugares) {
    PorLaPuerta();
    EXPECT_TRUE(f3->Visible);
    EXPECT_TRUE(f3->botTit2.Visible);
    const auto p9 = g::PuntoRegion(9);
    ASSERT_TRUE(Guion("click TForm3.botTit2\nexpect TForm3.ListPreFam.count = 9\n"
                      "click TForm3.ListPreFam row 5\n"
                      "expect TForm3.ListPreFam.items = t82|Fam dos|Extra uno|Extra dos\n"
                      "click TForm3.ListPreFam row 2\nexpect TForm3.ListTitFP.items = Titulo D1\n"
                      "expect TForm3.ListFPExpli.visible = true\n"
                      "click TForm3.ListPreFam row 0\nexpect TForm3.ListPreFam.count = 9\n"
                      "click TForm3.ListPreFam row 0\nclick TForm3.ListPreFam row 1\n"
                      "expect TForm3.ListTitFP.items = Titulo A1|Titulo A2|Titulo A3\n"
                      "click TForm3.ListTitFP row 1\nexpect TForm3.PanelCarSel.caption = Titulo A2\n"
                      "expect TForm3.PanelMapas.visible = true\nexpect TForm3.ListTitFP.visible = false\n"));
    EXPECT_EQ(f3->TituloElegidoGM, 3);
    I con;
    for (int i = 1; i <= 19; ++i)
        if (f3->Lugares.RegionConTitulo[static_cast<std::size_t>(i)]) con.push_back(i);
    EXPECT_EQ(con, (I{1, 2, 9, 13}));
    // A click without a move before it picks the region under the pointer.
    f3->Lugares.mapaMouseUp(p9.x, p9.y);
    EXPECT_EQ(f3->Lugares.RegionElegida, 9);
    EXPECT_EQ(Rejilla(), (V{"- Prov 34", "Sabadell | IES", ""}));
    EXPECT_EQ(f3->PanelSelTit.Caption, "t323");
    // The details, then back to the family's titles and to the menu.
    f3->botAsigClick();
    EXPECT_EQ(f3->listSelFP.Items[0], "-Modulos");
    EXPECT_FALSE(f3->Lugares.reja.Visible);
    f3->BotRetrocederFPClick();
    EXPECT_TRUE(f3->ListTitFP.Visible);
    EXPECT_FALSE(f3->Lugares.PanelMapas.Visible);
    f3->BotRetrocederFPClick();
    EXPECT_TRUE(f3->botLug2.Visible);
    EXPECT_FALSE(f3->PanelSelec.Visible);
}

TEST_F(FpMedio, PorLugarDeLaRegionAlPuebloYAlTitulo) {
    f3->Show();
    f3->botLug2Click();
    EXPECT_TRUE(f3->Lugares.PanelMapas.Visible);
    EXPECT_EQ(f3->PanelSelTit.Caption, "t190 - t390");
    // Aragón: provinces, then Huesca's towns and its places.
    f3->Lugares.ElegirRegion(2);
    EXPECT_EQ(f3->Lugares.ListSelLugFP.Items, (V{"Prov 11", "Prov 12", "Prov 13", "Prov 14"}));
    ASSERT_TRUE(Guion("click TForm3.ListSelLugFP row 0\nexpect TForm3.ListSelLugFP.items = Huesca|Barbastro|Huesca\n"
                      "expect TForm3.PanelCarSel.caption = Prov 11\n"));
    EXPECT_EQ(Rejilla(), (V{"-Huesca | IES Uno", "Titulo A1", "Titulo B1", "", "-Barbastro | IES",
                            "Titulo A1", "", "-Huesca | IES Dos", "Titulo C1", ""}));
    ASSERT_TRUE(Guion("click TForm3.ListSelLugFP row 2\nexpect TForm3.reja.toprow = 7\n"));
    // All FP shows the CIFP with its GS title.
    f3->BotTelefono.onClick();
    EXPECT_EQ(Rejilla()[3], " -----");
    EXPECT_EQ(Rejilla()[5], "-Huesca | CIFP");
    EXPECT_EQ(Rejilla()[6], "GS Titulo GS");
    f3->BotTelefono.onClick();
    // A double click on a place row does nothing; on a title row opens it.
    f3->Lugares.reja.Row = 0;
    f3->Lugares.rejaDblClick();
    EXPECT_TRUE(f3->Lugares.ModoPorLugar);
    f3->Lugares.reja.Row = 8;
    f3->Lugares.rejaDblClick();
    EXPECT_TRUE(f3->Lugares.ModoPorTitulo);
    EXPECT_EQ(f3->TituloElegidoGM, 8);
    EXPECT_EQ(f3->PanelCarSel.Caption, "Titulo C1");

    // Cataluña: the comarcas map; the Barcelonès lists its sub-areas, whose
    // fifth row opens the comarca itself.
    f3->BotRetrocederFPClick();
    f3->botLug2Click();
    f3->Lugares.ElegirRegion(9);
    EXPECT_TRUE(f3->Lugares.mapac.Visible);
    f3->Lugares.mapacMouseUp(10, 100);
    EXPECT_TRUE(f3->Lugares.listBarcelona.Visible);
    EXPECT_EQ(f3->Lugares.listBarcelona.Items, (V{"Ciutat Vella", "Eixample", "Sants", "Les Corts", "Resta"}));
    ASSERT_TRUE(Guion("click TForm3.listBarcelona row 0\nexpect TForm3.PanelCarSel.caption = Ciutat Vella\n"));
    EXPECT_EQ(Rejilla()[0], "-Ciutat Vella | IES 1");
    f3->Lugares.mapacMouseUp(10, 100);
    f3->Lugares.listBarcelona.ItemIndex = 4;
    f3->Lugares.listBarcelonaClick();
    EXPECT_EQ(f3->Lugares.Comarca, 37);
    f3->Lugares.mapacMouseUp(200, 100);
    EXPECT_EQ(f3->PanelCarSel.Caption, "Comarca 5");
    // Madrid's zones; back goes to the map, then to the menu.
    f3->BotRetrocederFPClick();
    f3->Lugares.ElegirRegion(13);
    f3->Lugares.mapamMouseMove(10, 100);
    EXPECT_EQ(f3->Lugares.PanelMapa.Caption, "Centro - Chamberi - Retiro");
    f3->Lugares.mapamMouseUp(10, 100);
    EXPECT_EQ(f3->PanelCarSel.Caption, "Madrid");
    EXPECT_EQ(Rejilla(), (V{"-Centro IES Uno", "Titulo A1", "", "-Centro IES Dos", "Titulo A1", "Titulo A2", ""}));
    EXPECT_EQ(f3->Lugares.RetrocederPorLugar(), lugares::VistaLugares::Paso::Mapa);
    EXPECT_EQ(f3->Lugares.RetrocederPorLugar(), lugares::VistaLugares::Paso::Menu);
}

TEST_F(FpMedio, CuestionarioHastaLosTitulosYSusLugares) {
    f3->DesdeItinerarios = true;
    f3->AbrirCuestionario();
    EXPECT_EQ(f3->ListGM.Count(), 11);
    EXPECT_FALSE(f3->botTit2.Visible);
    f3->BitFleGMdeClick();  // nothing ticked: nothing happens
    EXPECT_TRUE(f3->ListGM.Visible);
    ASSERT_TRUE(Guion("click TForm3.ListGM row 0\nclick TForm3.ListGM row 4\nclick TForm3.ListGM row 4\n"
                      "click TForm3.ListGM row 1\nexpect TForm3.ListGM.selected = 0,1\n"
                      "click TForm3.BitFleGMde\nexpect TForm3.ListGM2.items = Item a|Item b|Item c|Item d\n"
                      "click TForm3.ListGM2 row 0\nclick TForm3.ListGM2 row 2\nclick TForm3.BitFleGMde\n"
                      "expect TForm3.ListGM.count = 7\nexpect TForm3.ListGM.items[0] = \" - t583:  Fam uno\"\n"
                      "expect TForm3.ListGM.items[4] = \" - t583:  Fam tres\"\nexpect TForm3.ListGM.items[6] = \"Titulo C2\"\n"));
    EXPECT_EQ(f3->InformeCuestionarioGM,
              (V{"", "t594", "", "Enunciado 1", "Enunciado 2", "", "t820", "", "Item a", "Item c", ""}));
    // Back to page 2 keeps its ticks; back to page 1 selects the answers again.
    f3->BitFleGMizClick();
    EXPECT_EQ(f3->ListGM2.Selected, (std::vector<bool>{true, false, true, false}));
    f3->BitFleGMizClick();
    EXPECT_TRUE(f3->ListGM.IsSelected(1));
    EXPECT_FALSE(f3->ListGM.IsSelected(2));
    // Page 2 built again from page 1 starts without ticks.
    f3->BitFleGMdeClick();
    EXPECT_EQ(f3->ListGM2.Selected, (std::vector<bool>{false, false, false, false}));
    f3->ListGM2MouseUp(5, f3->ListGM2.ItemRect(2).top + 2);
    f3->BitFleGMdeClick();
    EXPECT_EQ(f3->ListGM.Count(), 3);
    EXPECT_EQ(f3->InformeCuestionarioGM.size(), 10u);  // page 2 written anew
    // A heading opens nothing; a title shrinks the list onto the map.
    f3->ListGMMouseUp(5, f3->ListGM.ItemRect(0).top + 2);
    EXPECT_FALSE(f3->TimerReduce.Enabled());
    f3->ListGMMouseUp(5, f3->ListGM.ItemRect(1).top + 2);
    EXPECT_EQ(f3->TituloElegidoGM, 8);
    Avanzar(100 * 40);
    EXPECT_FALSE(f3->ListGM.Visible);
    EXPECT_TRUE(f3->ListPeque.Visible);
    EXPECT_TRUE(f3->Lugares.PanelMapas.Visible);
    EXPECT_EQ(f3->PanelCarSel.Caption, "Titulo C1");
    // A region's places go into the report; only the last region stays.
    f3->Lugares.ElegirRegion(9);
    f3->Lugares.ElegirRegion(2);
    EXPECT_TRUE(f3->BotImprimirCuesGM.Visible);
    const V& inf = f3->InformeCuestionarioGM;
    ASSERT_GE(inf.size(), 16u);
    EXPECT_EQ((V{inf.begin() + 10, inf.begin() + 16}),
              (V{"t592: Titulo C1", "", "t593:", "", g::AjustarAncho("- Prov 11", 44), "Huesca           IES Dos"}));
    // Printing asks for the name again while it is empty; cancelling prints nothing.
    const std::string pdf = prog.dir() + "cuestionario.pdf";
    ASSERT_TRUE(Guion("answer no\nclick TForm3.BotImprimirCuesGM\n"));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_TRUE(Guion("print-to " + pdf + "\nanswer name \"  \"\nanswer name \"" + std::string(50, 'N') +
                      "\"\nclick TForm3.BotImprimirCuesGM\n"));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(g::Informe(1)[0].str(), std::string(45, 'N'));
    EXPECT_EQ(g::Informe(1)[1].str(), "t594");
    // Another proposed title: its own marks.
    f3->ListPeque.ItemIndex = 2;
    f3->ListPequeClick();
    EXPECT_EQ(f3->TituloElegidoGM, 9);
    EXPECT_FALSE(f3->BotImprimirCuesGM.Visible);
    // Back to the list, and leaving only hides the screen for the itineraries.
    f3->BitFleGMizClick();
    EXPECT_TRUE(f3->ListGM.Visible);
    EXPECT_FALSE(f3->ListPeque.Visible);
    f3->BotSalirCuesClick();
    EXPECT_FALSE(f3->Visible);
    EXPECT_FALSE(f3->ModoCuestionarioGM);
}

TEST_F(FpMedio, LaFilaDeSalidaLlevaALosLugares) {
    f3->AbrirCuestionario();
    f3->ListGMMouseUp(5, f3->ListGM.ItemRect(10).top + 2);
    f3->BitFleGMdeClick();
    EXPECT_FALSE(f3->ModoCuestionarioGM);
    EXPECT_FALSE(f3->ListGM.Visible);
    EXPECT_TRUE(f3->Lugares.ModoPorLugar);
    EXPECT_TRUE(f3->Lugares.PanelMapas.Visible);
}

// Printed, the questionnaire heads the ticked activities of page 2 as what
// they are, not with the titles browser's "choose group, family and title".
TEST_F(FpMedio, ElCuestionarioImpresoNombraLasActividadesMarcadas) {
    f3->DesdeItinerarios = true;
    f3->AbrirCuestionario();
    ASSERT_TRUE(Guion("click TForm3.ListGM row 0\nclick TForm3.ListGM row 1\nclick TForm3.BitFleGMde\n"
                      "click TForm3.ListGM2 row 0\nclick TForm3.ListGM2 row 2\nclick TForm3.BitFleGMde\n"));
    f3->ListGMMouseUp(5, f3->ListGM.ItemRect(1).top + 2);
    Avanzar(100 * 40);
    f3->Lugares.ElegirRegion(2);
    const std::string pdf = prog.dir() + "cuestionario_actividades.pdf";
    ASSERT_TRUE(Guion("print-to " + pdf + "\nanswer name \"Ana\"\nclick TForm3.BotImprimirCuesGM\n"));
    const std::string texto = prueba::TextoDePdf(pdf);
    prueba::EnOrden(texto, {"Ana", "t594", "Enunciado 1", "t820", "Item a", "Item c", "t592"});
    EXPECT_EQ(texto.find("t595"), std::string::npos) << texto;
}

// Back from a title opened in the places grid: the places it was opened from,
// as they were, and never an empty list of families.
TEST_F(FpMedio, VolverDeUnTituloAbiertoEnLosLugares) {
    f3->Show();
    f3->botLug2Click();
    f3->Lugares.ElegirRegion(2);
    ASSERT_TRUE(Guion("click TForm3.ListSelLugFP row 0\n"));
    const V antes = Rejilla();
    ASSERT_TRUE(Guion("dblclick TForm3.reja row 8\nexpect TForm3.PanelCarSel.caption = \"Titulo C1\"\n"
                      "click TForm3.BotRetrocederFP\n"
                      "expect TForm3.PanelSelec.visible = false\n"
                      "expect TForm3.ListPreFam.showing = false\n"
                      "expect TForm3.reja.visible = true\n"
                      "expect TForm3.ListSelLugFP.items = Huesca|Barbastro|Huesca\n"
                      "expect TForm3.PanelCarSel.caption = \"Prov 11\"\n"
                      "expect TForm3.BotRequisitos.visible = false\n"
                      "expect TForm3.BotImprimir.visible = true\n"));
    EXPECT_EQ(Rejilla(), antes);
    // The same after the title's places in a region were listed; then the
    // usual steps back: provinces, map, menu.
    ASSERT_TRUE(Guion("dblclick TForm3.reja row 8\n"));
    f3->Lugares.ElegirRegion(9);
    ASSERT_TRUE(Guion("click TForm3.BotRetrocederFP\nexpect TForm3.PanelCarSel.caption = \"Prov 11\"\n"
                      "click TForm3.BotRetrocederFP\nexpect TForm3.ListSelLugFP.count = 4\n"
                      "click TForm3.BotRetrocederFP\nexpect TForm3.mapa.showing = true\n"
                      "click TForm3.BotRetrocederFP\nexpect TForm3.botLug2.visible = true\n"
                      "expect TForm3.PanelSelec.visible = false\n"));
}

// A place's name split for the grid's columns: the town fills the first 17
// characters (letters, not bytes), a place with no town is "district - centre".
TEST(PartesDeLugar, PuebloYCentroAparte) {
    struct Caso {
        std::string nombre, pueblo, centro;
    };
    const Caso casos[] = {
        {"Huesca           IES n.º 1", "Huesca", "IES n.º 1"},
        {"Alcázar de San J.IES n.º 1", "Alcázar de San J.", "IES n.º 1"},
        {"Úbeda            IES n.º 2", "Úbeda", "IES n.º 2"},
        {"El Puerto de S.M.Centro de Ens. Deportivas", "El Puerto de S.M.", "Centro de Ens. Deportivas"},
        {"Centro - IES n.º 1", "Centro", "IES n.º 1"},
        {"Carretera de Cádiz - IES n.º 2", "Carretera de Cádiz", "IES n.º 2"},
        {"Huesca           IES - Uno", "Huesca", "IES - Uno"},
        {"Getafe IES", "Getafe IES", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        const lugares::PartesLugar p = lugares::PartesDeLugar(c.nombre);
        EXPECT_EQ(p.pueblo, c.pueblo) << c.nombre;
        EXPECT_EQ(p.centro, c.centro) << c.nombre;
    }
}

}  // namespace
