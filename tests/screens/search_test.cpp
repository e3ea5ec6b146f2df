// The search by name: the match as a table of cases over a small index; the
// index of the shipped catalogue in each language; and, with every screen
// made on the shipped data, a typed search opening a degree, an FP title, a
// programme and a certificate on their screens, whose back step goes on as
// after browsing there.
#include <filesystem>
#include <map>

#include "catalogo.h"
#include "certificates/certifiU.h"
#include "creacion.h"
#include "hub/buscar.h"
#include "hub/principal.h"
#include "programa.h"
#include "university/grados.h"
#include "vocational/superior.h"

namespace g = globales;
using buscar::Tipo;

namespace {

std::vector<std::string> Nombres(const buscar::Indice& i, const std::vector<int>& filas) {
    std::vector<std::string> v;
    for (int k : filas) v.push_back(i.entradas[static_cast<std::size_t>(k)].nombre);
    return v;
}

}  // namespace

TEST(Buscar, NormalizarPliegaLasLetrasDeLasCuatroLenguas) {
    const struct {
        std::string texto, clave;
    } casos[] = {
        {"Ingeniería  Civil", " ingenieria civil"},
        {"INGENIERÍA", " ingenieria"},
        {"Educació Infantil i Primària", " educacio infantil i primaria"},
        {"Col·legi d'Infermeria", " collegi d infermeria"},
        {"Enxeñaría Agrícola", " enxenaria agricola"},
        {"Lingüística, Traducció (ï è ò à ç)", " linguistica traduccio i e o a c"},
        {"Gizarte Langintza eta Hezkuntza: 1.º", " gizarte langintza eta hezkuntza 1 o"},
        {"\xC1lgebra ling\xFC\xEDstica", " algebra linguistica"},  // ISO-8859-1 bytes
        {"Straße Æther", " strasse aether"},
        {"  -- . ", ""},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(buscar::Normalizar(c.texto), c.clave) << c.texto;
}

TEST(Buscar, CadaPalabraEnCualquierOrdenYPrimeroLasQueEmpiezanPalabra) {
    const buscar::Indice i = buscar::Ordenar({
        {Tipo::Grado, {1, 4, 0}, "Ingeniería Civil", {}},
        {Tipo::Grado, {2, 4, 0}, "Bioingeniería", {}},
        {Tipo::Grado, {3, 4, 0}, "Ingeniería Aeroespacial", {}},
        {Tipo::Superior, {40, 6, 12}, "Administración de Sistemas Informáticos en Red", {}},
        {Tipo::Medio, {30, 6, 12}, "Sistemas Microinformáticos y Redes", {}},
        {Tipo::Grado, {4, 4, 0}, "Enginyeria Informàtica", {}},
        {Tipo::Certificado, {7, 1, 5}, "Socorrismo en espacios acuáticos naturales", {}},
        {Tipo::Programa, {9, 2, 0}, "Auxiliar de oficina", {}},
        {Tipo::Grado, {5, 1, 0}, "Filologia Catalana", {}},
    });
    using V = std::vector<std::string>;
    const struct {
        const char* consulta;
        V nombres;
    } casos[] = {
        // Word starts first, then inside words; each group alphabetical.
        {"ingenieria", {"Ingeniería Aeroespacial", "Ingeniería Civil", "Bioingeniería"}},
        {"GENI", {"Bioingeniería", "Ingeniería Aeroespacial", "Ingeniería Civil"}},
        {"INGENIERÍA civil", {"Ingeniería Civil"}},
        {"civil ing", {"Ingeniería Civil"}},
        {"red sistemas", {"Administración de Sistemas Informáticos en Red", "Sistemas Microinformáticos y Redes"}},
        {"informatic", {"Administración de Sistemas Informáticos en Red", "Enginyeria Informàtica",
                        "Sistemas Microinformáticos y Redes"}},
        {"informàtica enginy", {"Enginyeria Informàtica"}},
        {"acuaticos socorr", {"Socorrismo en espacios acuáticos naturales"}},
        {"ofi aux", {"Auxiliar de oficina"}},
        {"catalana", {"Filologia Catalana"}},
        {"ingenier\xED" "a civil", {"Ingeniería Civil"}},  // typed in ISO-8859-1
        {"ingenieria naval", {}},
        {"zzz", {}},
        {"", {}},
        {" ·-. ", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Nombres(i, buscar::Buscar(i, c.consulta)), c.nombres) << c.consulta;
    // What opens each study travels with it.
    const auto r = buscar::Buscar(i, "administracion");
    ASSERT_EQ(r.size(), 1u);
    const buscar::Entrada& e = i.entradas[static_cast<std::size_t>(r[0])];
    EXPECT_EQ(e.tipo, Tipo::Superior);
    EXPECT_EQ(e.destino, (buscar::Destino{40, 6, 12}));
}

// ---- on the shipped data, with every screen made ------------------------------

namespace {

class BuscarConTodo : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::string(TASMIRA_DATA) + "/";
        if (!std::filesystem::exists(dir + "textos")) GTEST_SKIP() << "no shipped data in " << dir;
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
    }
    // The shared state in a language, and every screen or just the catalogue.
    void Arrancar(const std::string& idioma = "0", bool pantallas = true) {
        g::LiberarGlobales();
        g::OpcionesArranque op;
        op.dirPrograma = dir;
        op.args = {"x", "S", idioma};
        ASSERT_TRUE(g::IniciarGlobales(op));
        if (!pantallas) {
            // What the degree screen reads when it is made.
            ASSERT_TRUE(g::CargarCatalogoFijo());
            ASSERT_TRUE(g::CargarCatalogoIdioma());
            return;
        }
        arranque::CrearPantallas(app, [](int) {});
        ASSERT_FALSE(pantallas::FalloAlArrancar());
        hub = app.Find<Tform0>();
        ASSERT_TRUE(hub);
        hub->Show();
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }
    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }

    std::string dir;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    Tform0* hub = nullptr;
    std::ostringstream salida;
};

}  // namespace

TEST_F(BuscarConTodo, NadaSeHaceAlArrancarYElIndiceTieneCadaClaseDeEstudio) {
    Arrancar();
    // Start-up made no search form: the first use does.
    EXPECT_EQ(app.Find<TBuscar>(), nullptr);
    const TCertifica* cert = app.Find<TCertifica>();
    ASSERT_TRUE(cert);
    const buscar::Indice i = buscar::Construir(&cert->Tabla);
    std::map<Tipo, int> cuenta;
    for (const auto& e : i.entradas) {
        ++cuenta[e.tipo];
        EXPECT_FALSE(e.clave.empty()) << e.nombre;
        EXPECT_GT(e.destino.numero, 0) << e.nombre;
        EXPECT_GT(e.destino.grupo, 0) << e.nombre;  // every study is listed somewhere
    }
    EXPECT_GE(cuenta[Tipo::Grado], 100);
    EXPECT_GE(cuenta[Tipo::Superior], 80);
    EXPECT_GE(cuenta[Tipo::Medio], 50);
    EXPECT_GE(cuenta[Tipo::Programa], 30);
    EXPECT_GE(cuenta[Tipo::Certificado], 100);
    EXPECT_TRUE(std::is_sorted(i.entradas.begin(), i.entradas.end(),
                               [](const auto& a, const auto& b) { return a.clave < b.clave; }));
    EXPECT_TRUE(avisos.empty()) << avisos[0];
}

// The names are each language's own: a degree found by its name there.
TEST_F(BuscarConTodo, LosNombresSonLosDelIdiomaEnUso) {
    const struct {
        const char* idioma;
        const char* consulta;
        const char* primero;
    } casos[] = {
        {"0", "ingenieria civil", "Ingeniería Civil"},
        {"1", "enginyeria civil", "Enginyeria Civil"},
        {"2", "enxenaria civil", "Enxeñaría Civil"},
        {"1", "sistemes electrotecnics", "Sistemes Electrotècnics i Automatitzats"},
        {"3", "lurralde geografia", "Geografia eta Lurralde Antolamendua"},
        {"3", "finantzak", "Administrazioa eta Finantzak"},
    };
    for (const auto& c : casos) {
        Arrancar(c.idioma, false);
        const buscar::Indice i = buscar::Construir(nullptr);
        const auto r = Nombres(i, buscar::Buscar(i, c.consulta));
        ASSERT_FALSE(r.empty()) << c.consulta;
        EXPECT_EQ(r[0], c.primero) << c.consulta;
    }
}

// Typed in the search form, chosen with the mouse or the keyboard, each study
// opens where browsing would have led; the screen's back step follows.
TEST_F(BuscarConTodo, ElegidoSeAbreEnSuPantallaYSeVuelveComoSiempre) {
    Arrancar();
    ASSERT_TRUE(Guion(
        // A letter typed in the room opens the search with it.
        "key I Tform0\n"
        "expect TBuscar.visible = true\n"
        "expect TBuscar.EditBuscar.text = \"i\"\n"
        "type TBuscar.EditBuscar \"ingenieria civ\"\n"
        "expect TBuscar.ListResultados.items[0] = \"Ingeniería Civil\"\n"
        "click TBuscar.ListResultados row 0\n"
        "expect TBuscar.visible = false\n"
        "expect Tform0.visible = false\n"
        "expect TForm1.visible = true\n"
        "expect TForm1.listgrados.visible = true\n"
        "expect TForm1.listgrados.text = \"Ingeniería Civil\"\n"
        "expect TForm1.PanelSelTit.caption = \"Ingeniería Civil\"\n"
        "expect TForm1.GridNotas.visible = true\n"
        // Back: the branches, as after a click in the list.
        "click TForm1.ButtonRetroN\n"
        "expect TForm1.Listramas.visible = true\n"
        // From the degrees, a letter typed there: a GS title by keyboard.
        "key A TForm1\n"
        "expect TBuscar.visible = true\n"
        "type TBuscar.EditBuscar \"sistemas informaticos red administracion\"\n"
        "expect TBuscar.ListResultados.count = 1\n"
        "key Down TBuscar\n"
        "expect TBuscar.ListResultados.itemindex = 0\n"
        "key Return TBuscar\n"
        "expect TForm1.visible = false\n"
        "expect TForm7.visible = false\n"
        "expect TForm8.visible = true\n"
        "expect TForm8.PanelCarSel.caption = \"Administración de Sistemas Informáticos en Red\"\n"
        "expect TForm8.PanelFpTit.visible = true\n"
        "expect TForm8.ListTitFP.text = \"Administración de Sistemas Informáticos en Red\"\n"
        // Another title: the family's pop-up, as browsing left it.
        "click TForm8.MenuFpTit6\n"
        "expect TForm8.ListTitFP.visible = true\n"
        "click TForm8.BotRetrocederFP\n"
        "expect TForm8.PanelFP.visible = true\n"
        "click TForm8.menuFP3\n"
        "expect Tform0.visible = true\n"
        // Escape closes the search and leaves the room as it was.
        "click Tform0.BotBuscar\n"
        "type TBuscar.EditBuscar \"qqqq\"\n"
        "expect TBuscar.LabelNinguno.visible = true\n"
        "expect TBuscar.ListResultados.count = 0\n"
        "key Escape TBuscar\n"
        "expect TBuscar.visible = false\n"
        "expect Tform0.visible = true\n"));
    EXPECT_TRUE(avisos.empty()) << avisos[0];
}

TEST_F(BuscarConTodo, GradoMedioProgramaYCertificado) {
    Arrancar();
    const struct {
        const char* consulta;
        const char* pantalla;
        const char* comprobar;  // what shows the study there
        const char* atras;      // back steps to the room, as after browsing
    } casos[] = {
        {"microinformaticos redes", "TForm3",
         "expect TForm3.PanelCarSel.caption = \"Sistemas Microinformáticos y Redes\"\n"
         "expect TForm3.ListTitFP.text = \"Sistemas Microinformáticos y Redes\"",
         "click TForm3.BotRetrocederFP\nexpect TForm3.ListPreFam.visible = true\n"
         "expect TForm3.ListTitFP.visible = true\nclick TForm3.BotRetrocederFP\nclick TForm3.botSalir"},
        {"auxiliar oficina", "TFIniPro", "expect TFIniPro.PanelCarSel.caption = \"Auxiliar de oficina\"",
         "click TFIniPro.BotRetrocederFP\nexpect TFIniPro.ListSelFp.visible = true\nclick TFIniPro.BotRetrocederFP"},
        {"socorrismo acuaticos naturales", "TCertifica",
         "expect TCertifica.PanelResul.visible = true\n"
         "expect TCertifica.LabelTitulo.caption = \"Socorrismo en espacios acuáticos naturales\"",
         "click TCertifica.BotRetrocederFP\nexpect TCertifica.ListSelFp.visible = true\n"
         "click TCertifica.BotRetrocederFP"},
    };
    for (const auto& c : casos) {
        const std::string p = c.pantalla;
        EXPECT_TRUE(Guion("click Tform0.BotBuscar\ntype TBuscar.EditBuscar \"" + std::string(c.consulta) +
                          "\"\nkey Return TBuscar\nexpect " + p + ".visible = true\nexpect Tform0.visible = false\n" +
                          c.comprobar + "\n" + c.atras + "\nexpect " + p + ".visible = false\nexpect Tform0.visible = true\n"))
            << c.consulta;
    }
    EXPECT_TRUE(avisos.empty()) << avisos[0];
}
