// The university screen on a small catalogue the test writes itself.
#include <cstdio>
#include <memory>
#include <set>

#include "aviso.h"
#include "catalogo.h"
#include "imagenes.h"
#include "hub/principal.h"
#include "informe.h"
#include "comun.h"
#include "programa.h"
#include "registros.h"
#include "university/MapaEstrellas.h"
#include "university/grados.h"
#include "university/pasarelaFP.h"
#include "ui/placement.h"

namespace g = globales;

namespace {

struct Grado {
    const char* nombre;
    int rama, grupo, it1, it2, prof, codigo;
    int materias[4];
    std::vector<std::pair<int, int>> unis;  // university, mark in tenths
};

// 1 UGR (Andalucía), 2 UCM (Madrid), 3 a campus in Ceuta, 4 UB (Cataluña).
std::vector<Grado> Grados() {
    std::vector<Grado> v = {
        {"Filología", 1, 1, 5, 0, 1, 7, {18, 1, 0, 0}, {{1, 65}, {2, 10}}},
        {"Economía", 3, 2, 8, 9, 2, 45, {9, 16, 0, 50}, {{2, 125}, {1, 55}, {4, 58}}},
        {"Matemáticas", 2, 0, 1, 12, 0, 123, {3, 0, 0, 0}, {{2, 50}, {1, 40}}},
        {"Derecho", 3, 0, 12, 0, 0, 8, {0, 0, 0, 0}, {{2, 70}}},
        {"Medicina", 5, 3, 2, 0, 3, 200, {19, 0, 0, 0}, {{2, 10}, {1, 11}}},
        {"Ingeniería", 4, 2, 3, 0, 2, 9, {0, 0, 0, 0}, {{1, 62}, {4, 40}, {4, 45}, {1, 30}}},
        {"Enfermería", 5, 3, 2, 0, 3, 10, {0, 0, 0, 0}, {{3, 80}}},
    };
    // Enough degrees at UCM for its list to be grouped by branch.
    for (int i = 0; i < 11; ++i)
        v.push_back({"Ciencias de la vida", 2, 0, 1, 0, 0, 300 + i, {0, 0, 0, 0}, {{2, 90}}});
    return v;
}

std::string Latin1(const std::string& s) { return g::ConvertirLatin1(s); }

std::string Pad(const std::string& s, std::size_t n) { return g::AjustarAncho(s, n); }

class Universidad : public ::testing::Test {
protected:
    void SetUp() override {
        g::PonerAvisador([this](const std::string& m) { avisos.push_back(m); });
        EscribirCatalogo();
        ASSERT_TRUE(prog.Arrancar());
        ASSERT_FALSE(pantallas::FalloAlArrancar()) << (avisos.empty() ? "" : avisos[0]);
        app.CreateForm<TForm4>();
        hub = &app.CreateForm<Tform0>();
        f1 = &app.CreateForm<TForm1>();
        hub->AbrirPuerta[1] = [this] {
            f1->botinformacionClick();
            f1->Show();
            return true;
        };
        ASSERT_TRUE(avisos.empty()) << avisos[0];
    }
    void TearDown() override {
        g::PonerAvisador(nullptr);
        g::LiberarGlobales();
    }

    void EscribirCatalogo() {
        const auto grados = Grados();
        std::string carreran;
        registros::DatGrados dg;
        registros::DatCarn dc;
        for (std::size_t i = 0; i < grados.size(); ++i) {
            const auto& d = grados[i];
            const std::size_t n = i + 1;
            carreran += Latin1(d.nombre) + (i >= 7 ? " " + std::to_string(i) : "") + "\n";
            const int campos[] = {d.rama, d.grupo, d.it1, d.it2, d.prof, 0, 0, 0, 1, d.codigo,
                                  d.materias[0], d.materias[1], d.materias[2], d.materias[3]};
            for (int c = 0; c < 14; ++c) dg.r.poner(n, static_cast<std::size_t>(c + 1), campos[c]);
            std::string us, ns;
            for (auto [u, m] : d.unis) us += static_cast<char>(u), ns += static_cast<char>(m);
            dc.universidades[n] = us;
            dc.notas[n] = ns;
        }
        prog.Escribir("carreran", carreran);
        Binario("datgrados", registros::Escribir(dg));
        Binario("datcarn", registros::Escribir(dc));
        // Where each mark comes from: Economía's mark at the UGR is published,
        // the others are examples (lines left out read as examples too).
        prog.Escribir(registros::kFicheroNotasFuente, "E \nEOE\n");
        Binario("datgrub", registros::Escribir(registros::DatGrub{}));
        Binario("datfps", registros::Escribir(registros::DatFps{}));
        Binario("datluggs", registros::Escribir(std::make_unique<registros::DatLug>().operator*()));
        prog.Escribir("carreranb", "Lenguas\nEmpresa\nSalud\nSin grados\n");
        std::string materias;
        for (int i = 1; i <= 23; ++i) materias += "Materia " + std::to_string(i) + "\n";
        prog.Escribir("materiasp", materias);
        prog.Escribir("otros", "Artisticas\nIdiomas\nDeportes\n   aparte\n- 1 Cursos\n- 2 Formacion\n- 3 Centros\n");
        std::string itinerar;
        for (int i = 1; i <= 13; ++i) itinerar += "Itinerario " + std::to_string(i) + "\n";
        prog.Escribir("itinerar", itinerar);
        prog.Escribir("fp", "-Familia\nTitulo\n");
        prog.Escribir("reqfp", "Requisito\n");
        prog.Escribir("asignafp", std::string(52, '\n'));
        // Study 2 (Idiomas) lists its subjects up to the first empty line.
        prog.Escribir("asignaot", std::string(51, '\n') + "#\nIngles\nFrances\n\nNo llega\n" + std::string(46, '\n'));
        std::string act = "ECON Economia\nSANI Sanidad\n";
        for (int i = 3; i <= 22; ++i) act += "X" + std::to_string(100 + i) + " Relleno\n";
        act += "ARTE Artes\nOTRA Otra\n";
        prog.Escribir("activida", act);
        prog.Escribir("familias", std::string(48, '\n'));
        prog.Escribir("profesio", "ARTE      Pintora\nECON      Economista\nSANI      Medica\n");
        std::string comunida;
        for (int r = 1; r <= 19; ++r) comunida += "20Region " + std::to_string(r) + "\n";
        comunida += "01Provincia\n";
        prog.Escribir("comunida", comunida);
        prog.Escribir("lugar", Pad("01Universidad de Granada", 37) + "www.ugr.es\n" +
                                   Pad("13Universidad Complutense de Madrid", 37) + "www.ucm.es\n" +
                                   Pad("18Campus de Ceuta", 37) + "javascript:alert(1)\n" +
                                   Pad("09Universitat de Barcelona", 37) + "www.ub.edu/estudis\n");
        prog.Escribir("comuint", "Region        www.region.es\n");
        for (int k = 1; k <= 4; ++k) prog.Escribir("lu" + std::to_string(k), "1Centro\n");
        // Filología is only ever the second degree of its pairs; Barcelona pairs it twice.
        prog.Escribir("dobles", Pad("13Universidad Complutense de Madrid", 37) + "\n" +
                                    "     45  7 9,5\n" + Pad("09Universitat de Barcelona", 37) + "\n" +
                                    "      8  7 8,0\n    123  7\n");
        prog.Escribir("master.txt", Latin1("MÁSTERES OFICIALES\nDe uno a dos cursos\n"));
        std::string artes = "-Titulos de artes\n<Ciclo medio\nf1\n";
        for (int e = 1; e <= 16; ++e) artes += (e < 10 ? "0" : "") + std::to_string(e) + "Especialidad " + std::to_string(e) + "\n";
        artes += "f2\n" + Pad("13Escuela Madrid", 34) + "0102\n" + Pad("09Escola Barcelona", 24) + "934000000 02\n" +
                 Pad("13Taller Madrid", 34) + "03\n";
        prog.Escribir("artesplas", artes);
        prog.Escribir("musica", "-Titulos de musica\nf1\nComposicion\nf2\n<Conservatorio\nhttp://www.conservatorio.es\n");
        std::filesystem::create_directories(prog.dir() + "pdf/d.pdf");
        for (const char* n : {"b.PDF", "a.pdf", "c.txt", "DeportesCentros.pdf"}) prog.Escribir(std::string("pdf/") + n, "%PDF-1.4\n");
        std::string largo;
        for (int i = 1; i <= 80; ++i) largo += "Linea larga " + std::to_string(i) + "\n";
        prog.Escribir("grados.txt", "<<  7\nFilologia\nTexto filologia 1\nTexto filologia 2\n"
                                    "<< 45\nEconomia\n<<comentario\nTexto economia\n"
                                    "<<123\nMatematicas\n" + largo + "<<FIN\n");
        // Maps: every pixel belongs to the region of the nearest of four marker points.
        for (const char* m : {"mapa", "mapac", "mapam"}) prog.Imagen(m, 281, 220, ui::Color(200, 220, 240));
        for (const char* m : {"chica.bmp", "heli.bmp", "suelo", "marcode", "marcoiz", "marcoar"})
            prog.Imagen(m, 40, 40, ui::Color(90, 60, 30));
        auto p3 = std::make_unique<registros::Puntos3>();
        for (int x = 1; x <= 281; ++x)
            for (int y = 1; y <= 196; ++y) {
                int mejor = 0, dist = 1 << 30;
                for (int r : {1, 9, 13, 18}) {
                    const auto p = g::PuntoRegion(r);
                    const int dd = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
                    if (dd < dist) dist = dd, mejor = r;
                }
                p3->r.poner(static_cast<std::size_t>(x), static_cast<std::size_t>(y), mejor);
            }
        Binario("puntos3", registros::Escribir(*p3));
    }
    void Binario(const std::string& n, const std::vector<std::uint8_t>& b) { prog.Binario(n, b); }
    bool Guion(const std::string& s) { return prueba::EjecutarGuion(app, salida, s); }
    std::vector<std::string> Columna(int c) {
        std::vector<std::string> v;
        for (int r = 0; r < f1->GridNotas.RowCount(); ++r) v.push_back(f1->GridNotas.CellText(c, r));
        return v;
    }
    void Navegador() { f1->menunuevo1Click(); }
    void Rama(int fila) {
        Navegador();
        f1->Listramas.ItemIndex = fila;
        f1->ListramasClick();
    }
    void Agrupar(int item) {
        Navegador();
        f1->ComboAgru.Choose(item);
    }
    std::vector<std::string> Nodos(int padre) {
        std::vector<std::string> v;
        for (int id = 0; id < f1->tree.NodeCount(); ++id)
            if (f1->tree.GetNode(id).parent == padre) v.push_back(f1->tree.GetNode(id).text);
        return v;
    }
    int Nodo(const std::string& texto) {
        for (int id = 0; id < f1->tree.NodeCount(); ++id)
            if (f1->tree.GetNode(id).text == texto) return id;
        return -1;
    }
    void Elegir(int grado) {
        Navegador();
        f1->ComboAgru.Choose(4);
        f1->tree.Selected = grado - 1;  // file order: node k is degree k + 1
        f1->TreeClick();
    }
    std::string Pdf(const std::string& opciones, const std::string& pdf) {
        std::string out;
        const std::string salida = opciones.rfind("totext", 0) == 0 ? " -" : "";
        if (FILE* p = ::popen(("pdf" + opciones + " '" + pdf + "'" + salida + " 2>&1").c_str(), "r")) {
            char b[4096];
            std::size_t n;
            while ((n = std::fread(b, 1, sizeof b, p)) > 0) out.append(b, n);
            ::pclose(p);
        }
        return out;
    }

    static bool Apaisado(const std::string& info) {
        const auto p = info.find("Page size:");
        double w = 0, h = 0;
        if (p == std::string::npos || std::sscanf(info.c_str() + p, "Page size: %lf x %lf", &w, &h) != 2) return false;
        return w > h;
    }

    prueba::Programa prog;
    std::vector<std::string> avisos;
    ui::Application app{ui::CreateHeadlessBackend()};
    Tform0* hub = nullptr;
    TForm1* f1 = nullptr;
    std::ostringstream salida;
};

using V = std::vector<std::string>;

TEST_F(Universidad, CreacionCargaLasTablasYQuedaEnElMenu) {
    EXPECT_EQ(f1->Width, 1024);
    EXPECT_EQ(f1->Caption, "t338  ");
    EXPECT_EQ(f1->menunuevo1.Caption, "t523");
    EXPECT_EQ(f1->botinfo2.Caption, "t111  t178");
    EXPECT_EQ(f1->LabelMaster.Caption, "t535 ?");
    EXPECT_EQ(f1->labelCentro.Caption, "2013/14");  // no school name: the year alone
    EXPECT_EQ(f1->labelCentro.font.size, 15);
    EXPECT_EQ(f1->LabelG4.font.size, 9);
    EXPECT_EQ(f1->tree.font.size, 9);
    EXPECT_TRUE(f1->PanelMenu.Visible);
    EXPECT_FALSE(f1->PanelTree.Visible);
    EXPECT_EQ(g::NumGrados(), 18);
    EXPECT_EQ(g::Cat().carreran.linea(0), "t48");
    EXPECT_EQ(g::Cat().numUniversidades, 4);
    EXPECT_EQ(g::Cat().dobles[1].par[1].grado1, 2);
    EXPECT_EQ(g::Cat().dobles[1].par[1].grado2, 1);
    EXPECT_EQ(f1->ImageList1.Count(), 0);  // the fixture has no bullet pictures: nothing breaks

    // Door 1 of the hub, then back to the hub from the menu; hover rules.
    hub->Show();
    hub->PuertaClick(1);
    static_cast<ui::HeadlessBackend&>(app.backend()).Advance(200 * 5 + 100 * 11);
    EXPECT_TRUE(f1->Visible);
    EXPECT_FALSE(hub->Visible);
    ASSERT_TRUE(Guion("hover TForm1.Botinfo\nexpect TForm1.PanelMenu2.visible = true\n"
                      "hover TForm1.Menui4\nexpect TForm1.PanelMenu2.visible = false\n"
                      "expect TForm1.PanelMenu4.visible = true\nhover TForm1.menui6\n"
                      "expect TForm1.PanelMenu4.visible = false\nclick TForm1.menui5\n"
                      "expect TForm1.visible = false\nexpect Tform0.visible = true\n"));
}

TEST_F(Universidad, ListasDeRama) {
    struct Caso {
        int fila;
        V filas;
        std::vector<int> grados;
    } casos[] = {
        // Branch 6: every group with degrees, whatever their branch; "Sin grados" leaves no heading.
        {5, {"Lenguas", "Filología", "Empresa", "Economía", "Ingeniería", "Salud", "Medicina", "Enfermería"},
         {0, 1, 0, 2, 6, 0, 5, 7}},
        // Branch 3: Derecho has group 0 and is not listed.
        {2, {"Empresa", "Economía"}, {0, 2}},
        // Branch 5 has no headings.
        {4, {"Medicina", "Enfermería"}, {5, 7}},
    };
    for (const auto& c : casos) {
        Rama(c.fila);
        EXPECT_EQ(f1->listgrados.Items, c.filas) << c.fila;
        EXPECT_EQ(std::vector<int>(f1->FilaCarrera.begin() + 1, f1->FilaCarrera.end()), c.grados);
        for (std::size_t i = 0; i < c.grados.size(); ++i)
            EXPECT_EQ(f1->FilaCabecera[i + 1], c.grados[i] == 0);
        EXPECT_FALSE(f1->RamasVisibles());
    }
    Rama(1);
    EXPECT_EQ(f1->listgrados.Items.size(), 12u);
    EXPECT_EQ(f1->listgrados.Items[0], "Matemáticas");

    // A degree, then a heading: the title and the views empty, the degree stays.
    Rama(5);
    f1->Show();
    ASSERT_TRUE(Guion("click TForm1.listgrados row 3\nexpect TForm1.PanelSelTit.caption = Economía\n"
                      "expect TForm1.BotReq.visible = true\nexpect TForm7.visible = true\n"
                      "click TForm1.listgrados row 2\nexpect TForm1.PanelSelTit.caption = \"\"\n"
                      "expect TForm7.visible = false\n"));
    EXPECT_EQ(f1->CarreraActual, 2);
    EXPECT_EQ(f1->GridNotas.RowCount(), 1);
    // Back from a branch's list goes to the branches, from the branches to the menu.
    f1->ButtonRetroNClick();
    EXPECT_TRUE(f1->Listramas.Visible);
    EXPECT_TRUE(f1->PanelTree.Visible);
    f1->ButtonRetroNClick();
    EXPECT_FALSE(f1->PanelTree.Visible);
    EXPECT_TRUE(f1->PanelMenu.Visible);
    EXPECT_FALSE(f1->ModoRegiones());
}

// The keyboard alone: Tab to the branches, Down twice and Enter open the
// second branch as a click does; a degree chosen the same way shows what a
// click on its row shows; Escape steps back view by view to the hub. Keys go
// to TForm1 by name: a chosen degree also shows the star map's window.
TEST_F(Universidad, TecladoRamasGradosYPasoAtras) {
    Navegador();
    hub->Show();
    f1->Show();
    ASSERT_TRUE(prueba::TabHasta(app, salida, *f1, "Listramas"));
    ASSERT_TRUE(Guion("key Down TForm1\nkey Down TForm1\nexpect TForm1.Listramas.itemindex = 1\n"
                      "expect TForm1.listgrados.visible = false\n"  // walking the rows opens none
                      "key Return TForm1\nexpect TForm1.listgrados.visible = true\n"
                      "expect TForm1.listgrados.items[0] = Matemáticas\nexpect TForm1.listgrados.count = 12\n"));
    ASSERT_TRUE(prueba::TabHasta(app, salida, *f1, "listgrados"));
    ASSERT_TRUE(Guion("key Down TForm1\nkey Down TForm1\nkey Down TForm1\nkey Return TForm1\n"));
    const std::string titulo = f1->PanelSelTit.Caption;
    const int carrera = f1->CarreraActual;
    ASSERT_TRUE(Guion("click TForm1.listgrados row 0\nclick TForm1.listgrados row 2\n"));
    EXPECT_EQ(f1->PanelSelTit.Caption, titulo);
    EXPECT_EQ(f1->CarreraActual, carrera);

    ASSERT_TRUE(Guion("key Escape TForm1\nexpect TForm1.Listramas.visible = true\n"
                      "key Escape TForm1\nexpect TForm1.PanelMenu.visible = true\nexpect TForm1.PanelTree.visible = false\n"
                      "key Escape TForm1\nexpect TForm1.visible = false\nexpect Tform0.visible = true\n"));
}

// Each view shows its own components, and the back step (either back button)
// leads where the table says, from the deepest view to the menu.
TEST_F(Universidad, VistasYSuPasoAtras) {
    using Vista = TForm1::Vista;
    const auto p2 = g::PuntoRegion(2);  // a region with universities
    struct Paso {
        const char* que;
        std::function<void()> accion;
        Vista vista;
        std::vector<ui::Control*> muestra, oculta;
    } pasos[] = {
        {"menu", [&] { f1->botinformacionClick(); }, Vista::Menu, {&f1->PanelMenu}, {&f1->PanelTree, &f1->PanelSel}},
        {"ramas", [&] { Navegador(); }, Vista::Ramas, {&f1->PanelTree, &f1->Listramas, &f1->PanelSel},
         {&f1->PanelMenu, &f1->listgrados}},
        {"rama", [&] { Rama(4); }, Vista::GradosDeRama, {&f1->listgrados}, {&f1->Listramas, &f1->tree}},
        {"grado", [&] { f1->listgrados.ItemIndex = 0, f1->listgradosClick(); }, Vista::GradosDeRama,
         {&f1->GridNotas, &f1->BotReq}, {&f1->ListSel}},
        {"atras", [&] { f1->ButtonRetroNClick(); }, Vista::Ramas, {&f1->Listramas, &f1->GridNotas}, {&f1->listgrados}},
        {"arbol", [&] { f1->ComboAgru.Choose(1); }, Vista::Arbol, {&f1->tree}, {&f1->Listramas}},
        {"atras", [&] { f1->ButtonRetroNClick(); }, Vista::Ramas, {&f1->Listramas}, {&f1->tree}},
        {"atras", [&] { f1->ButtonRetroNClick(); }, Vista::Menu, {&f1->PanelMenu},
         {&f1->PanelTree, &f1->GridNotas, &f1->BotReq}},
        {"mapa", [&] { f1->MenuCarUni3Click(); }, Vista::Mapa, {&f1->PanelEstrellas, &f1->BotRetroceder},
         {&f1->PanelMenu, &f1->ListComunidad}},
        {"region", [&] { f1->mapaMouseMove(p2.x, p2.y), f1->mapaClick(); }, Vista::Region, {&f1->ListComunidad},
         {&f1->PanelEstrellas}},
        {"universidad", [&] { f1->ListComunidad.ItemIndex = 0, f1->ListComunidadClick(); }, Vista::Region,
         {&f1->GridNotas, &f1->BotIntUni, &f1->BotImprimir}, {&f1->BotReq}},
        {"atras", [&] { f1->BotRetrocederClick(); }, Vista::Mapa, {&f1->PanelEstrellas},
         {&f1->ListComunidad, &f1->GridNotas, &f1->BotIntUni, &f1->BotImprimir}},
        {"atras", [&] { f1->BotRetrocederClick(); }, Vista::Menu, {&f1->PanelMenu},
         {&f1->PanelEstrellas, &f1->BotRetroceder, &f1->PanelSelTit}},
    };
    for (const auto& p : pasos) {
        p.accion();
        EXPECT_EQ(f1->VistaActual(), p.vista) << p.que;
        for (ui::Control* c : p.muestra) EXPECT_TRUE(c->Visible) << p.que << ": " << c->Name;
        for (ui::Control* c : p.oculta) EXPECT_FALSE(c->Visible) << p.que << ": " << c->Name;
    }
}

TEST_F(Universidad, ArbolesDeAgrupacion) {
    Agrupar(3);  // itineraries: the 12th goes to the end of the 11th
    EXPECT_EQ(f1->Labelgrados.Caption, "t376");
    EXPECT_EQ(Nodos(-1).size(), 11u);
    EXPECT_EQ(Nodo("Itinerario 12"), -1);
    EXPECT_EQ(Nodos(Nodo("Itinerario 11")), (V{"Derecho", "Matemáticas"}));
    EXPECT_EQ(Nodos(Nodo("Itinerario 8")), (V{"Economía"}));
    EXPECT_EQ(Nodos(Nodo("Itinerario 9")), (V{"Economía"}));

    Agrupar(2);  // activities: the 23rd (ARTE) is left out with its degree
    EXPECT_EQ(Nodos(-1).size(), 22u);
    EXPECT_EQ(Nodo("Artes"), -1);
    EXPECT_EQ(Nodo("Otra"), -1);
    EXPECT_EQ(Nodo("Filología"), -1);
    EXPECT_EQ(Nodos(Nodo("Economia")), (V{"Economía", "Ingeniería"}));
    EXPECT_EQ(Nodos(Nodo("Sanidad")), (V{"Medicina", "Enfermería"}));

    Agrupar(1);  // groups: group-0 degrees at the top level, in number order
    const V arriba = Nodos(-1);
    ASSERT_GE(arriba.size(), 5u);
    EXPECT_EQ((V{arriba.begin(), arriba.begin() + 5}), (V{"Lenguas", "Empresa", "Matemáticas", "Derecho", "Salud"}));
    EXPECT_EQ(Nodos(Nodo("Empresa")), (V{"Economía", "Ingeniería"}));
    // A heading node: no degree.
    f1->tree.Selected = Nodo("Empresa");
    f1->TreeClick();
    EXPECT_EQ(f1->PanelSelTit.Caption, "");
    f1->tree.Selected = Nodo("Ingeniería");
    f1->TreeClick();
    EXPECT_EQ(f1->CarreraActual, 6);
    EXPECT_TRUE(f1->tree.Visible);

    Agrupar(4);  // all degrees: file order in Castilian...
    EXPECT_EQ(Nodos(-1)[0], "Filología");
    g::UsarCarpetaIdioma = true;  // ...sorted on 10 characters, stable, in the others
    Agrupar(4);
    const V todos = Nodos(-1);
    // "Ciencias d..." come first, equal in 10 characters: file order kept.
    EXPECT_EQ((V{todos.begin(), todos.begin() + 4}),
              (V{"Ciencias de la vida 7", "Ciencias de la vida 8", "Ciencias de la vida 9", "Ciencias de la vida 10"}));
    EXPECT_EQ(todos[11], "Derecho");
    EXPECT_EQ(f1->FilaCarrera[1], 8);
    g::UsarCarpetaIdioma = false;
    // Back from a tree goes to the branch list.
    f1->ButtonRetroNClick();
    EXPECT_TRUE(f1->Listramas.Visible);
    EXPECT_FALSE(f1->tree.Visible);
}

TEST_F(Universidad, UniversidadesDelGradoPorRegionYMapaDeEstrellas) {
    Elegir(2);
    // Published and example marks mixed: the plain heading, an asterisk on
    // each example mark and the legend under the list.
    EXPECT_EQ(Columna(0), (V{"-                 t593", "", "- Region 1", " < " + Pad("Universidad de Granada", 35),
                             "- Region 9", " < " + Pad("Universitat de Barcelona", 35), "- Region 13",
                             " < " + Pad("Universidad Complutense de Madrid", 35), "t700"}));
    EXPECT_EQ(Columna(1), (V{"", "t296", "", "  5,5", "", "  5,8*", "", " 12,5*", ""}));
    EXPECT_TRUE(f1->RegionConUniversidades[13]);
    EXPECT_TRUE(f1->Estrellas->StayOnTop);
    EXPECT_FALSE(f1->RegionConUniversidades[18]);
    EXPECT_EQ(f1->PrimeraFilaRegion[13], 7);
    TForm7& e = *f1->Estrellas;
    EXPECT_TRUE(e.Visible);
    EXPECT_TRUE(e.TimerEstrellas.Enabled());
    // Inside the degree window wherever the desktop put it, under the
    // browser's column: off the degree's title, the grid and its headings.
    const ui::Point ventana = ui::CentredWindowOrigin(ui::Rect::Bounds(0, 0, app.ScreenWidth(), app.ScreenHeight()), 1024, 768);
    const ui::Rect estrellas = ui::Rect::Bounds(e.ScreenLeft - ventana.x, e.ScreenTop - ventana.y, e.Width, e.Height);
    EXPECT_TRUE(estrellas.left >= 0 && estrellas.top >= 0 && estrellas.right <= 1024 && estrellas.bottom <= 768);
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&f1->PanelSelTit, &f1->PanelSel, &f1->PanelTree}) {
        const ui::Rect r = c->BoundsRect();
        const bool cruzan = estrellas.left < r.right && r.left < estrellas.right && estrellas.top < r.bottom &&
                            r.top < estrellas.bottom;
        EXPECT_FALSE(cruzan) << c->Name;
    }
    // Stars pulse at the marker points of the regions with universities.
    static_cast<ui::HeadlessBackend&>(app.backend()).Advance(600);
    const auto p13 = g::PuntoRegion(13), p18 = g::PuntoRegion(18);
    // Third tick: size 3 in the colour the second tick left (navy).
    EXPECT_EQ(e.MapaEstrellas.Picture.Pixel(p13.x, p13.y), ui::colores::Navy);
    EXPECT_EQ(e.MapaEstrellas.Picture.Pixel(p18.x, p18.y), ui::Color(200, 220, 240));
    EXPECT_EQ(e.TamanoEstrella, 1);
    // A star-map click scrolls the grid to the region's block; a region without one does not.
    e.MapaEstrellasMouseMove(p13.x, p13.y);
    EXPECT_EQ(e.PanelMapa.Caption, "Region 13");
    e.MapaEstrellasClick();
    EXPECT_EQ(f1->GridNotas.TopRow, 7);
    e.MapaEstrellasMouseMove(p18.x, p18.y);
    e.MapaEstrellasClick();
    EXPECT_EQ(f1->GridNotas.TopRow, 7);

    Elegir(7);  // taught only in Ceuta: its own heading
    EXPECT_EQ(Columna(0)[2], "- Region 18");
    EXPECT_EQ(Columna(1)[3], "  8,0");
    EXPECT_TRUE(f1->RegionConUniversidades[18]);
    EXPECT_FALSE(f1->RegionConUniversidades[13]);
    // No cut-off (a private university) and a public one's unknown mark read apart.
    struct Caso {
        const char* fuentes;
        const char* nota;
    };
    for (const Caso& c : {Caso{"E ", "   - "}, Caso{"E?", " t800"}}) {
        g::Cat().notasFuente[1] = c.fuentes;
        Elegir(1);
        EXPECT_EQ(Columna(1)[5], c.nota) << c.fuentes;
    }
}

TEST_F(Universidad, MapaRegionesYGradosDeUnaUniversidad) {
    f1->Show();
    f1->MenuCarUni3Click();
    EXPECT_TRUE(f1->PanelEstrellas.Visible);
    const auto p18 = g::PuntoRegion(18);
    f1->mapaMouseMove(p18.x, p18.y);
    EXPECT_EQ(f1->PanelMapa.Caption, "Region 18");
    // Beside the pointer, not under it, and inside the map.
    const ui::Rect etiqueta = f1->PanelMapa.BoundsRect(), mapa = f1->PanelEstrellas.BoundsRect();
    const ui::Point puntero{mapa.left + p18.x, mapa.top + p18.y};
    EXPECT_FALSE(etiqueta.contains(puntero));
    EXPECT_TRUE(etiqueta.left >= mapa.left && etiqueta.right <= mapa.right && etiqueta.top >= mapa.top &&
                etiqueta.bottom <= mapa.bottom);
    EXPECT_EQ(f1->PanelSelTit.Caption, "t295");  // what to do, until a region is chosen
    f1->mapaClick();  // Ceuta lists Andalucía
    EXPECT_EQ(f1->RegionActual, 1);
    EXPECT_EQ(f1->PanelSelTit.Caption, g::NombreRegion(1));
    EXPECT_FALSE(f1->PanelEstrellas.Visible);
    EXPECT_EQ(f1->ListComunidad.Items, (V{"Universidad de Granada"}));

    // Fewer than 16 degrees: no headings.
    ASSERT_TRUE(Guion("click TForm1.ListComunidad row 0\n"));
    EXPECT_EQ(Columna(0), (V{"", Pad("Filología", 50), Pad("Economía", 50), Pad("Matemáticas", 50), Pad("Medicina", 50),
                             Pad("Ingeniería", 50), Pad("Ingeniería", 50), "t700"}));
    EXPECT_EQ(Columna(1), (V{" t296", "  6,5*", "  5,5", "  4,0*", "  1,1*", "  6,2*", "  3,0*", " "}));
    EXPECT_TRUE(f1->BotIntUni.Visible);
    EXPECT_TRUE(f1->BotImprimir.Visible);
    f1->BotIntUniMouseUp();
    EXPECT_EQ(app.Opened, (V{"http://www.ugr.es"}));

    // Back: the map again; Madrid with 16 degrees or more is grouped by branch.
    f1->BotRetrocederClick();
    EXPECT_TRUE(f1->PanelEstrellas.Visible);
    EXPECT_FALSE(f1->ListComunidad.Visible);
    // Nothing of the university just left stays on show.
    EXPECT_FALSE(f1->GridNotas.Visible);
    EXPECT_FALSE(f1->BotIntUni.Visible);
    EXPECT_FALSE(f1->BotImprimir.Visible);
    EXPECT_EQ(f1->PanelSelTit.Caption, "t295");
    const auto p13 = g::PuntoRegion(13);
    f1->mapaMouseMove(p13.x, p13.y);
    f1->mapaClick();
    f1->ListComunidad.ItemIndex = 0;
    f1->ListComunidadClick();
    const V c0 = Columna(0);
    ASSERT_GE(c0.size(), 20u);
    // Every mark there an example: the heading says so, no asterisks.
    EXPECT_EQ(f1->GridNotas.CellText(1, 0), " t699");
    EXPECT_EQ(c0[1], "-   t515");
    EXPECT_EQ(std::count_if(c0.begin(), c0.end(), [](const std::string& s) { return s.rfind("-   t", 0) == 0; }), 4);
    EXPECT_EQ(std::find(c0.begin(), c0.end(), "-   t518"), c0.end());  // branch 4 is not taught there
    // Double degrees follow: heading, pair, second degree, separator.
    const auto doble = std::find(c0.begin(), c0.end(), "-                t242");
    ASSERT_NE(doble, c0.end());
    EXPECT_EQ(*(doble + 1), Pad("Economía", 50));
    EXPECT_EQ(f1->GridNotas.CellText(1, static_cast<int>(doble - c0.begin()) + 1), "  9,5");
    EXPECT_EQ(*(doble + 2), " + Filología");
    EXPECT_EQ(*(doble + 3), "                 -----     ");
    // A double click on a heading or a double-degree row does nothing...
    f1->GridNotas.Row = static_cast<int>(doble - c0.begin()) + 1;
    f1->GridNotasDblClick();
    EXPECT_TRUE(f1->ListComunidad.Visible);
    // ...on a degree it jumps to that degree in the browser.
    const int fila = static_cast<int>(std::find(c0.begin(), c0.end(), Pad("Derecho", 50)) - c0.begin());
    f1->GridNotas.Row = fila;
    f1->GridNotasDblClick();
    EXPECT_EQ(f1->CarreraActual, 4);
    EXPECT_TRUE(f1->PanelTree.Visible);
    EXPECT_TRUE(f1->ModoNavegacion());
    EXPECT_EQ(f1->PanelSelTit.Caption, "Derecho");
    EXPECT_EQ(Columna(0)[2], "- Region 13");
    EXPECT_FALSE(f1->EntregaPendiente);

    // A region without universities shows t292, which ignores clicks.
    f1->BotRetrocederClick();
    f1->MenuCarUni3Click();
    const auto p9 = g::PuntoRegion(9);
    f1->mapaMouseMove(p9.x, p9.y);
    f1->mapaClick();
    EXPECT_EQ(f1->ListComunidad.Items, (V{"Universitat de Barcelona"}));
    f1->FilaUniversidad = {0, 0};
    f1->ListComunidad.Items = {"t292"};
    f1->ListComunidad.ItemIndex = 0;
    f1->PanelSelTit.Caption = "antes";
    f1->ListComunidadClick();
    EXPECT_EQ(f1->PanelSelTit.Caption, "antes");
    // Back twice: the map, then the menu.
    f1->BotRetrocederClick();
    EXPECT_TRUE(f1->PanelEstrellas.Visible);
    f1->BotRetrocederClick();
    EXPECT_TRUE(f1->PanelMenu.Visible);
    EXPECT_FALSE(f1->PanelEstrellas.Visible);
    EXPECT_FALSE(f1->ModoRegiones());
}

TEST_F(Universidad, DireccionesWebSoloHttp) {
    struct Caso {
        const char* guardada;
        const char* url;
    } casos[] = {{"www.ugr.es", "http://www.ugr.es"},
                 {"www.ub.edu/estudis?a=1", "http://www.ub.edu/estudis?a=1"},
                 {"https://www.uv.es", "https://www.uv.es"},
                 {"javascript:alert(1)", ""},
                 {"file:///etc/passwd", ""},
                 {"-oProxyCommand=x", ""},
                 {"www.a.es; rm -rf /", ""},
                 {"www.a.es/\"x\" y", ""},
                 {"http://../etc", ""},
                 {"", ""}};
    for (const auto& c : casos) EXPECT_EQ(TForm1::DireccionWeb(c.guardada), c.url) << c.guardada;
}

// What may be handed to the desktop from the program's pdf/ folder: only a
// regular PDF that really lies inside it.
TEST(Documentos, SoloUnPdfQueEsteDentroDeLaCarpeta) {
    namespace fs = std::filesystem;
    prueba::Carpeta c;
    const std::string pdf = c.ruta("pdf");
    fs::create_directories(pdf + "/sub.pdf");
    c.escribir("pdf/Uno.pdf", "%PDF");
    c.escribir("pdf/con espacio 'y' comillas.PDF", "%PDF");
    c.escribir("pdf/nota.txt", "x");
    c.escribir("fuera.pdf", "%PDF");
    fs::create_symlink(c.ruta("fuera.pdf"), pdf + "/enlace.pdf");
    fs::create_symlink("/etc/passwd", pdf + "/passwd.pdf");
    fs::create_symlink(pdf + "/Uno.pdf", pdf + "/dentro.pdf");
    const std::string real = fs::canonical(pdf).string();
    const struct {
        const char* nombre;
        std::string doc;
    } casos[] = {
        {"Uno.pdf", real + "/Uno.pdf"},
        {"con espacio 'y' comillas.PDF", real + "/con espacio 'y' comillas.PDF"},
        {"dentro.pdf", real + "/Uno.pdf"},  // a link that stays inside
        {"enlace.pdf", ""},                  // a link that leads out
        {"passwd.pdf", ""},
        {"../fuera.pdf", ""},
        {"..", ""},
        {"sub.pdf", ""},                     // a folder
        {"nota.txt", ""},
        {"no-esta.pdf", ""},
        {"", ""},
    };
    for (const auto& k : casos) EXPECT_EQ(pantallas::DocumentoDelPrograma(pdf + "/", k.nombre), k.doc) << k.nombre;
    EXPECT_EQ(pantallas::DocumentoDelPrograma(c.ruta("no-hay"), "Uno.pdf"), "");
}

TEST_F(Universidad, PaginaDeAcceso) {
    auto nivel = [&](int grado) {
        f1->CarreraActual = grado;
        f1->BotReqClick();
        const auto& it = f1->ListSel.Items;
        return V(it.begin() + 3, std::find(it.begin() + 3, it.end(), std::string()));
    };
    // The average with the decimal comma; made-up marks in it are said (t801).
    EXPECT_EQ(nivel(1), (V{"t721 6,5 t801"}));        // the 1.0 is no mark
    EXPECT_EQ(nivel(2), (V{"t721 7,9 t801"}));
    EXPECT_EQ(nivel(3), (V{"t720 t801"}));             // none above 6.0
    EXPECT_EQ(nivel(6), (V{"t720 t801", "t722"}));     // one above 6.0 and 1 of 4 above 5.0
    EXPECT_EQ(nivel(5), (V{}));                        // every mark 1.1 or less: no line
    g::Cat().notasFuente[2] = "OOO";
    EXPECT_EQ(nivel(2), (V{"t721 7,9"}));              // every mark published: nothing added
    EXPECT_TRUE(f1->ListSel.Visible);
    EXPECT_FALSE(f1->GridNotas.Visible);

    f1->CarreraActual = 2;  // two subjects, then the 50: the slot 55 line ends the list
    f1->BotReqClick();
    const V& l = f1->ListSel.Items;
    EXPECT_EQ(l[0], "-     t277");
    const auto propias = std::find(l.begin(), l.end(), "t726");
    ASSERT_NE(propias, l.end());
    EXPECT_EQ((V{propias + 1, propias + 4}), (V{"<  Materia 9", "<  Materia 16", "    t55"}));
    EXPECT_EQ(*(propias - 3), "t517");
    // Branch 3 without the two already listed.
    const auto rama = std::find(l.begin(), l.end(), "t727");
    ASSERT_NE(rama, l.end());
    EXPECT_EQ((V{rama + 1, rama + 6}), (V{"<  Materia 13", "<  Materia 15", "<  Materia 18", "<  t729", "<  t728"}));
    EXPECT_EQ(l.back(), "t715");
}

TEST_F(Universidad, PaginaDescriptivaDeGradosTxt) {
    struct Caso {
        int grado;
        V lineas;
    } casos[] = {
        {1, {"Texto filologia 1", "Texto filologia 2"}},
        {2, {"Texto economia"}},  // a "<<" within two lines of the key does not end the block
    };
    for (const auto& c : casos) {
        f1->CarreraActual = c.grado;
        f1->BotSalClick();
        V v;
        for (const auto& l : f1->RichSalidas.Lines) v.push_back(l.text);
        EXPECT_EQ(v, c.lineas) << c.grado;
        EXPECT_TRUE(f1->RichSalidas.Visible);
        EXPECT_EQ(f1->RichSalidas.Lines[0].font.color, ui::colores::Maroon);
    }
    f1->CarreraActual = 4;  // no block: an empty page
    f1->BotSalClick();
    EXPECT_EQ(f1->RichSalidas.Lines.size(), 101u);
    // The language folder's file comes first when it exists.
    std::filesystem::create_directories(prog.dir() + "catVal");
    prog.Escribir("catVal/grados.txt", "<<  8\nDret\nText del dret\n<<FIN\n");
    g::CarpetaIdioma = "catVal/";
    f1->BotSalClick();
    ASSERT_EQ(f1->RichSalidas.Lines.size(), 1u);
    EXPECT_EQ(f1->RichSalidas.Lines[0].text, "Text del dret");
    g::CarpetaIdioma.clear();
}

TEST_F(Universidad, InformeDelGradoYListaDeUniversidadEnPdf) {
    const std::string pdf = prog.dir() + "informe.pdf";
    app.PrintTo(pdf);
    // Economía: a short report in one portrait column.
    Elegir(2);
    f1->BotImprimirNClick();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::string info = Pdf("info", pdf);
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_FALSE(Apaisado(info)) << info;
    EXPECT_NE(info.find("el Tasmira"), std::string::npos);
    std::string texto = Pdf("totext -layout", pdf);
    EXPECT_NE(texto.find("2013/14"), std::string::npos);
    // A report with example marks ends by saying so.
    const char* orden[] = {"t175", "t522: Economía", "t593", "Universidad Complutense de Madrid",
                           "t277", "t721 7,9 t801", "t278", "Texto economia", "t701 t702"};
    std::size_t pos = 0;
    for (const char* s : orden) {
        const auto p = texto.find(s, pos);
        EXPECT_NE(p, std::string::npos) << s << "\n" << texto;
        if (p != std::string::npos) pos = p;
    }
    EXPECT_EQ(g::Negritas().cuenta, 0);

    // Matemáticas: 80 lines of text make a landscape three-column report.
    Elegir(3);
    f1->BotImprimirNClick();
    info = Pdf("info", pdf);
    EXPECT_TRUE(Apaisado(info)) << info;
    texto = Pdf("totext", pdf);
    EXPECT_NE(texto.find("Linea larga 80"), std::string::npos);

    // A university's list: fixed-width, one column, headings in bold.
    f1->BotRetrocederClick();
    f1->MenuCarUni3Click();
    const auto p1 = g::PuntoRegion(1);
    f1->mapaMouseMove(p1.x, p1.y);
    f1->mapaClick();
    f1->ListComunidad.ItemIndex = 0;
    f1->ListComunidadClick();
    f1->BotImprimirClick();
    EXPECT_EQ(g::Informe(1).linea(0), "t289: Universidad de Granada");
    // Each mark in its own column: name, tab, figure.
    EXPECT_EQ(g::Informe(1).linea(1), "    t48\tt296");
    EXPECT_EQ(g::Informe(1).linea(2), "Filología\t6,5*");
    texto = Pdf("totext -layout", pdf);
    EXPECT_NE(texto.find("t289: Universidad de Granada"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Medicina"), std::string::npos);
}

TEST_F(Universidad, PreguntaDeSalida) {
    f1->Show();
    app.QueueAnswer({ui::Answer::Kind::No, {}});
    f1->Close();
    EXPECT_TRUE(f1->Visible);
    EXPECT_FALSE(app.Terminated());
    app.QueueAnswer({ui::Answer::Kind::Yes, {}});
    f1->Close();
    EXPECT_TRUE(app.Terminated());
}

}  // namespace

// Each row of the branch list shows its own branch's picture (told apart by
// the colour of its badge).
TEST(RamasDelNavegador, CadaRamaConSuDibujo) {
    const ui::Bitmap tira = ui::Bitmap::LoadFromFile(TASMIRA_PICTURES_DIR "/ImageListRamas.png");
    ASSERT_FALSE(tira.Empty());
    const ui::Color color[] = {ui::Color::Rgb(0xb49a7a), ui::Color::Rgb(0x5f86c9), ui::Color::Rgb(0x8c79b5),
                               ui::Color::Rgb(0xe08a4f), ui::Color::Rgb(0xe0707a), ui::Color::Rgb(0x6f9a6a)};
    const char* rama[] = {"arts", "sciences", "social", "engineering", "health", "every degree"};
    std::set<int> usados;
    for (int fila = 0; fila < 6; ++fila) {
        const int k = grados::DibujoDeRama(fila);
        ASSERT_GE(k, 0);
        usados.insert(k);
        EXPECT_EQ(tira.Pixel(40 * k + 8, 8), color[fila]) << rama[fila];  // the badge, clear of its glyph
    }
    EXPECT_EQ(usados.size(), 6u);
    EXPECT_EQ(grados::DibujoDeRama(6), -1);
}

// ---- cut-off marks and weightings ------------------------------------------

namespace {
std::vector<std::string> Filas(const ui::StringGrid& g, int col) {
    std::vector<std::string> v;
    for (int r = 0; r < g.RowCount(); ++r) v.push_back(g.CellText(col, r));
    return v;
}
}  // namespace

TEST_F(Universidad, NotasDeCortePorUmbral) {
    f1->BotCorteMouseUp();
    TForm6* f6 = app.Find<TForm6>();
    ASSERT_NE(f6, nullptr);
    EXPECT_TRUE(f6->Visible && f6->PanelCorte.Visible && !f6->PanelPonderacion.Visible);
    struct Caso {
        ui::Button& boton;
        V primeros;  // the first rows: name, and count with the total of real marks
    };
    // The marks equal to a threshold count (Enfermería's 8,0); byte 10 is no mark
    // (Filología has one real mark, Medicina's 1,1 is a mark below every threshold).
    const Caso casos[] = {
        {f6->Buttoncorte6, {"Filología", " 1  ( 1)", "Economía", " 1  ( 3)", "Derecho", " 1  ( 1)",
                            "Ingeniería", " 1  ( 4)", "Enfermería", " 1  ( 1)"}},
        {f6->Buttoncorte7, {"Economía", " 1  ( 3)", "Enfermería", " 1  ( 1)", "Ciencias de la vida 7", " 1  ( 1)"}},
        {f6->ButtonCorte8, {"Economía", " 1  ( 3)"}},
    };
    for (const Caso& c : casos) {
        c.boton.onClick();
        EXPECT_EQ(f6->LabelMasde.Caption, c.boton.Caption);
        V vistos;
        for (int r = 0; r < f6->L.RowCount() && vistos.size() < c.primeros.size(); ++r)
            vistos.insert(vistos.end(), {f6->L.CellText(0, r), f6->L.CellText(1, r)});
        EXPECT_EQ(vistos, c.primeros) << c.boton.Caption;
        EXPECT_EQ(f6->LabelCapacidad.Caption, "");
    }
    EXPECT_EQ(f6->L.RowCount(), 1);

    // A degree's universities and marks; a new threshold clears them.
    f6->Buttoncorte6.onClick();
    f6->L.Row = 1;
    f6->LClick();
    EXPECT_EQ(f6->LabelCorte3.Caption, "Economía");
    EXPECT_EQ(Filas(f6->listCalc, 0), (V{"Universidad Complutense de Madrid"}));
    EXPECT_EQ(Filas(f6->listCalc, 1), (V{"12,5*"}));  // a made-up mark, with the legend
    EXPECT_EQ(f6->LabelLeyenda.Caption, "t700");
    f6->Buttoncorte7.onClick();
    EXPECT_EQ(f6->listCalc.RowCount(), 0);
    EXPECT_EQ(f6->LabelCorte3.Caption, "");
    EXPECT_EQ(f6->LabelLeyenda.Caption, "");
    // A published mark carries no asterisk and the list no legend.
    g::Cat().notasFuente[2] = "OOE";
    f6->Buttoncorte6.onClick();
    f6->L.Row = 1;
    f6->LClick();
    EXPECT_EQ(Filas(f6->listCalc, 1), (V{"12,5"}));
    EXPECT_EQ(f6->LabelLeyenda.Caption, "");

    f6->BotCerrar3Click();
    EXPECT_FALSE(f6->Visible);
}

TEST_F(Universidad, NotasDeCorteQueNoCabenSeDicen) {
    // Degree 3 at 100 universities, every mark over 6: 80 are kept and the rest said.
    std::string us, ns;
    for (int u = 0; u < 100; ++u) us += static_cast<char>(1 + u % 4), ns += static_cast<char>(90);
    g::Cat().datcarn.universidades[3] = us;
    g::Cat().datcarn.notas[3] = ns;
    const auto l = corte::GradosConCorte(60);
    const auto it = std::find_if(l.filas.begin(), l.filas.end(), [](const auto& f) { return f.grado == 3; });
    ASSERT_NE(it, l.filas.end());
    EXPECT_EQ(it->cuenta, 100);
    EXPECT_EQ(it->notas.size(), 80u);
    EXPECT_EQ(corte::DetalleDeCorte(*it).size(), 80u);
    EXPECT_NE(corte::AvisoDeCapacidad(l), "");

    // Every one of 350 degrees qualifying: the first 300 are listed.
    g::Cat().carreran.cuenta = registros::kGrados;
    for (std::size_t d = 1; d <= static_cast<std::size_t>(registros::kGrados); ++d) {
        g::Cat().datcarn.universidades[d] = std::string(1, '\x01');
        g::Cat().datcarn.notas[d] = std::string(1, static_cast<char>(90));
    }
    const auto todos = corte::GradosConCorte(60);
    EXPECT_EQ(todos.filas.size(), 300u);
    EXPECT_EQ(todos.filas.back().grado, 300);
    EXPECT_TRUE(todos.sinSitioGrados);
    EXPECT_NE(corte::AvisoDeCapacidad(todos), "");
}

TEST_F(Universidad, PonderacionesListaLosPdfYAbreSoloLosListados) {
    f1->BotPondeMouseUp();
    TForm6* f6 = app.Find<TForm6>();
    ASSERT_NE(f6, nullptr);
    EXPECT_TRUE(f6->PanelPonderacion.Visible && !f6->PanelCorte.Visible);
    // Any case of the extension, sorted; not the folder named like one, nor other files.
    EXPECT_EQ(f6->ListUnis.Items, (V{"DeportesCentros.pdf", "a.pdf", "b.PDF"}));
    f6->ListUnis.ItemIndex = -1;
    f6->ListUnisDblClick();
    EXPECT_TRUE(app.Opened.empty());
    f6->ListUnis.ItemIndex = 2;
    f6->ListUnisDblClick();
    EXPECT_EQ(app.Opened, (V{TForm6::CarpetaPdf() + "b.PDF"}));
    f6->Botcerrar4Click();
    EXPECT_FALSE(f6->Visible || f6->PanelPonderacion.Visible);
    EXPECT_TRUE(corte::PdfsDeCarpeta(prog.dir() + "no-existe/").empty());
    EXPECT_TRUE(avisos.empty());

    // Without the folder the empty list says why.
    std::filesystem::remove_all(prog.dir() + "pdf");
    f1->BotPondeMouseUp();
    EXPECT_TRUE(f6->ListUnis.Items.empty());
    EXPECT_EQ(avisos, V{g::MensajeFaltaFichero("pdf/")});
}

// ---- double degrees, masters, other studies, artistic areas -------------------

TEST_F(Universidad, DoblesGradosPorRamaYDeUnGrado) {
    f1->BotDobles.onClick();
    EXPECT_TRUE(f1->ModoDobles());
    EXPECT_EQ(f1->ListComunidad.Items, (V{"- t515", "Filología", "- t516", "Matemáticas", "- t517", "Economía",
                                          "Derecho", "- t518", "- t519"}));
    // Filología is only a second degree; Barcelona's heading comes once for its two pairs.
    f1->ListComunidad.ItemIndex = 1;
    f1->ListComunidadClick();
    EXPECT_EQ(f1->listSel2.Items, (V{"        Universidad Complutense de Madrid", " Filología. + Economía",
                                     "        Universitat de Barcelona", " Filología. + Derecho",
                                     " Filología. + Matemáticas"}));
    EXPECT_TRUE(f1->listSel2.Visible && !f1->ListSel.Visible);
    // A heading does nothing.
    f1->ListComunidad.ItemIndex = 0;
    f1->ListComunidadClick();
    EXPECT_EQ(f1->listSel2.Count(), 5);

    const std::string pdf = prog.dir() + "dobles.pdf";
    app.PrintTo(pdf);
    f1->ListComunidad.ItemIndex = 1;
    f1->ListComunidadClick();
    f1->BotImprimirClick();
    const std::string texto = Pdf("totext -layout", pdf);
    EXPECT_NE(texto.find("t242: Filología"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Filología. + Matemáticas"), std::string::npos) << texto;

    f1->BotRetrocederClick();
    EXPECT_EQ(f1->VistaActual(), TForm1::Vista::Menu);
    EXPECT_FALSE(f1->ModoDobles());
}

TEST_F(Universidad, DoblesDelGradoActualYPorRegion) {
    Elegir(1);
    f1->BotDoblesCarMouseUp();
    EXPECT_TRUE(f1->ModoDobles());
    EXPECT_EQ(Columna(0), (V{"- Filología", "     t593 t767", "- Universidad Complutense de Madrid",
                             Pad("Economía", 45), "- Universitat de Barcelona", Pad("Derecho", 45),
                             Pad("Matemáticas", 45)}));
    EXPECT_EQ(Columna(1), (V{"", "", "", " 9,5", "", " 8,0", " -  "}));
    EXPECT_TRUE(f1->RegionConUniversidades[9] && f1->RegionConUniversidades[13] && !f1->RegionConUniversidades[1]);
    EXPECT_TRUE(f1->Estrellas->Visible);
    // A region of the star map keeps that region's pairs only.
    f1->Estrellas->onRegion(9);
    EXPECT_EQ(Columna(0), (V{"- Filología", "     t593 t767", "- Universitat de Barcelona",
                             Pad("Derecho", 45), Pad("Matemáticas", 45)}));
    // A degree without pairs says so; the cut-off door leaves the mode.
    Elegir(5);
    f1->BotDoblesCarMouseUp();
    EXPECT_EQ(Columna(0), (V{"- Medicina", "", "     t242: t766", ""}));
    f1->BotCorteMouseUp();
    EXPECT_FALSE(f1->ModoDobles());
    EXPECT_FALSE(f1->GridNotas.Visible);
    // Another grouping lists other rows, none chosen: the pairs' title and
    // grid and the star map do not stay over it.
    Elegir(1);
    f1->BotDoblesCarMouseUp();
    f1->ComboAgru.Choose(1);
    EXPECT_EQ(f1->PanelSelTit.Caption, "");
    EXPECT_FALSE(f1->GridNotas.Visible || f1->Estrellas->Visible);
    EXPECT_FALSE(f1->ModoDobles());
}

TEST_F(Universidad, MasteresYEnlaces) {
    f1->BotMaster.onClick();
    EXPECT_TRUE(f1->ModoMaster());
    EXPECT_EQ(f1->RichSalidas.Text(), "MÁSTERES OFICIALES\nDe uno a dos cursos");
    EXPECT_GE(f1->RichSalidas.Top, f1->LabelMaster2.Top + f1->LabelMaster2.Height);
    f1->LabelMaster2.onMouseUp(ui::MouseButton::Left, {}, 0, 0);
    f1->botinfo2.onClick();
    f1->botinfo3.onClick();
    ASSERT_EQ(app.Opened.size(), 3u);
    for (const auto& a : app.Opened) EXPECT_EQ(a.rfind("https://", 0), 0u) << a;
    const std::string pdf = prog.dir() + "master.pdf";
    app.PrintTo(pdf);
    f1->BotImprimirClick();
    EXPECT_NE(Pdf("totext", pdf).find("De uno a dos cursos"), std::string::npos);
    f1->BotRetrocederClick();
    EXPECT_FALSE(f1->ModoMaster());
}

TEST_F(Universidad, OtrosEstudiosEnlacesPdfYAsignaturas) {
    f1->menui6.onClick();
    EXPECT_TRUE(f1->ModoOtros());
    ASSERT_EQ(f1->ListComunidad.Count(), 7);
    struct Caso {
        int fila;
        std::size_t abiertos;  // documents opened so far
        V asignaturas;
    };
    const Caso casos[] = {
        {2, 1, {}},                     // the third entry: the sports centres' document
        {3, 1, {}},                     // three blanks: nothing
        {4, 2, {}}, {5, 3, {}}, {6, 4, {}},  // "- 1" .. "- 3": links, no subjects
        {1, 4, {"Ingles", "Frances"}},  // up to the first empty subject
    };
    for (const Caso& c : casos) {
        f1->ListSel.Clear();
        f1->ListComunidad.ItemIndex = c.fila;
        f1->ListComunidadClick();
        EXPECT_EQ(app.Opened.size(), c.abiertos) << c.fila;
        EXPECT_EQ(f1->ListSel.Items, c.asignaturas) << c.fila;
    }
    EXPECT_EQ(app.Opened[0], TForm1::PdfDeportes());
    EXPECT_EQ(TForm1::PdfDeportes(), g::DirPrograma + "pdf/DeportesCentros.pdf");
    EXPECT_EQ(f1->PanelSelTit.Caption, "Idiomas");
    f1->BotImprimirClick();
    EXPECT_EQ(g::Informe(1).linea(0), "t290: Idiomas");
    EXPECT_EQ(g::Informe(1).linea(2), "Frances");
}

TEST_F(Universidad, ArtesPlasticasEspecialidadesYLugares) {
    f1->BotArtesPlas.onClick();
    EXPECT_TRUE(f1->ModoArtes());
    EXPECT_EQ(f1->PanelSelTit.Caption, "t529");
    EXPECT_EQ(f1->ListSel.Items, (V{"-Titulos de artes", "<Ciclo medio"}));
    f1->BotArtesEsp.onClick();
    ASSERT_EQ(f1->ListComunidad.Count(), 16);
    EXPECT_EQ(f1->ListComunidad.Items[1], "Especialidad 2");
    f1->ListComunidad.ItemIndex = 1;
    f1->ListComunidadClick();
    EXPECT_EQ(f1->ListSel.Items, (V{"-Region 9", "<Escola Barcelona  -  Tel. 934000000", "     Especialidad 2", "",
                                    "-Region 13", "<Escuela Madrid", "     Especialidad 1", "     Especialidad 2", ""}));
    // Places: the map, and a region's centres.
    f1->BotArtesLug.onClick();
    EXPECT_TRUE(f1->PanelEstrellas.Visible);
    const auto p = g::PuntoRegion(13);
    f1->mapaMouseMove(p.x, p.y);
    f1->mapaClick();
    EXPECT_EQ(f1->ListSel.Items, (V{"-Region 13", "<Escuela Madrid", "     Especialidad 1", "     Especialidad 2", "",
                                    "<Taller Madrid", "     Especialidad 3", ""}));
    EXPECT_EQ(f1->VistaActual(), TForm1::Vista::ArtesLugares);
    // Music lists its places, and a web address opens on a double click.
    f1->BotMusica.onClick();
    f1->BotArtesLug.onClick();
    EXPECT_FALSE(f1->PanelEstrellas.Visible);
    EXPECT_EQ(f1->ListSel.Items, (V{"<Conservatorio", "http://www.conservatorio.es"}));
    const ui::Rect web = f1->ListSel.ItemRect(1);
    f1->ListSelMouseMove(web.left + 2, web.top + 2);
    EXPECT_EQ(f1->ListSel.cursor, ui::Cursor::HandPoint);
    f1->ListSelMouseMove(web.left + 2, f1->ListSel.ItemRect(0).top + 2);
    EXPECT_EQ(f1->ListSel.cursor, ui::Cursor::Default);
    f1->ListSel.ItemIndex = 1;
    f1->ListSelDblClick();
    EXPECT_EQ(app.Opened, (V{"http://www.conservatorio.es"}));
    const std::string pdf = prog.dir() + "artes.pdf";
    app.PrintTo(pdf);
    f1->BotArtesPlas.onClick();
    f1->BotImprimirNClick();
    const std::string texto = Pdf("totext", pdf);
    EXPECT_NE(texto.find("Taller Madrid"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("f1"), std::string::npos);
    f1->BotRetrocederClick();
    EXPECT_FALSE(f1->ModoArtes());
}

TEST_F(Universidad, EstructuraDeLosGradosPasoAPaso) {
    auto reloj = [this](int ms) { static_cast<ui::HeadlessBackend&>(app.backend()).Advance(ms); };
    f1->botinfo1.onClick();
    EXPECT_TRUE(f1->PanelGradosT.Visible && !f1->PanelMenu.Visible);
    EXPECT_EQ(f1->PasoEstructura, 0);
    const auto cubiertas = f1->Cubiertas();
    // Steps 1-3 only speak; 4 uncovers the first box, each later step the next cover.
    for (int paso = 1; paso <= 9; ++paso) {
        f1->BotAvanza.onClick();
        reloj(20);
        EXPECT_EQ(f1->PasoEstructura, paso);
        const auto frase = grados::FraseDePaso(paso);
        ASSERT_FALSE(frase.empty());
        // Revealed a word at a time, then whole: every line of the step.
        reloj(3000);
        std::string entera;
        for (const auto& l : frase) entera += (entera.empty() ? "" : "\n") + l;
        EXPECT_EQ(f1->LabelGTexto.Caption, entera) << paso;
        int abiertas = 0;
        for (auto* c : cubiertas) abiertas += c->Width == 0;
        EXPECT_EQ(abiertas, paso < 4 ? 0 : paso - 2) << paso;
    }
    EXPECT_EQ(grados::FraseDePaso(2), (V{"t540", "t541"}));
    EXPECT_EQ(grados::FraseDePaso(9), (V{"t549"}));
    EXPECT_FALSE(f1->Timerfrase.Enabled());
    f1->BotAvanza.onClick();  // past the last step nothing changes
    EXPECT_EQ(f1->PasoEstructura, 9);
    f1->BotAcabarG.onClick();
    EXPECT_FALSE(f1->PanelGradosT.Visible);
    // Opening it again covers every box, and hides what lies under them.
    f1->botinfo1.onClick();
    for (auto* c : cubiertas) EXPECT_GT(c->Width, 0);
    EXPECT_FALSE(f1->LabelG1.Visible || f1->LabelG7.Visible);
    // Presses quicker than the timer skip no box: after five, the first two
    // boxes are open, each with its caption.
    for (int i = 0; i < 5; ++i) f1->BotAvanza.onClick();
    reloj(20);
    int abiertas = 0;
    for (auto* c : cubiertas) abiertas += c->Width == 0;
    EXPECT_EQ(abiertas, 3);
    EXPECT_TRUE(f1->LabelG1.Visible && f1->LabelG4.Visible && f1->LabelG8.Visible);
    EXPECT_FALSE(f1->LabelG2.Visible);
}
