#include <sys/stat.h>
// The real program, started on a program folder the test writes itself:
// start-up, splash, creation order, automation, exit paths; under X when a
// display is there.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "comun/carpeta.h"
#include "globales.h"
#include "registro.h"
#include "creacion.h"
#include "ui/ui.h"

namespace {

namespace fs = std::filesystem;

using prueba::Carpeta;

// The data set the build put beside the program: start-up creates every
// screen written so far, and each reads its own files, so only the shipped
// data will do.
bool DatosListos() { return fs::exists(std::string(TASMIRA_DATA) + "/textos"); }

struct Salida {
    int codigo = -1;
    std::string out, err;
};

// Runs the program with arguments (no shell: each argument as it is).
Salida Ejecutar(const std::vector<std::string>& args, const Carpeta& c,
                const std::string& programa = TASMIRA_EXE) {
    Salida s;
    const std::string fo = c.ruta("stdout.txt"), fe = c.ruta("stderr.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        std::string exe = programa;
        argv.push_back(exe.data());
        std::vector<std::string> copia = args;
        for (auto& a : copia) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!freopen(fo.c_str(), "w", stdout) || !freopen(fe.c_str(), "w", stderr)) _exit(127);
        if (::chdir(c.ruta().c_str()) != 0) _exit(127);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::stringstream a, b;
    a << std::ifstream(fo).rdbuf();
    b << std::ifstream(fe).rdbuf();
    s.out = a.str();
    s.err = b.str();
    return s;
}

TEST(CreationOrder, SixteenScreensWithTheirProgress) {
    const auto& o = arranque::OrdenCreacion();
    ASSERT_EQ(o.size(), 16u);
    std::string nombres;
    for (auto& p : o) nombres += std::string(p.pantalla) + (p.progreso ? ":" + std::to_string(p.progreso) : "") + " ";
    EXPECT_EQ(nombres,
              "Tform0:10 TForm6 TEstadisticas TForm7:20 TForm1 TForm8:30 TFormCon TForm2:40 TForm5:50 TForm3:60 "
              "TForm4:70 TFIniPro:80 TCertifica:90 Tprofe:100 TFormCat TFlomce ");
    EXPECT_FALSE(arranque::FabricaDe("TBienvenida"));
    EXPECT_FALSE(arranque::FabricaDe("Nada"));
}

// A screen registered under a name the order does not know would never be made.
TEST(CreationOrder, EveryRegisteredScreenHasItsPlace) {
    std::set<std::string> enOrden;
    for (auto& p : arranque::OrdenCreacion()) enOrden.insert(p.pantalla);
    const auto fabricas = pantallas::TodasLasFabricas();
    for (const auto& [nombre, f] : fabricas) EXPECT_TRUE(enOrden.count(nombre)) << nombre;
    for (const char* hecha : {"Tform0", "TForm6", "TForm7", "TForm1", "TForm4", "TForm2", "TFormCon", "Tprofe",
                              "TForm3", "TCertifica", "TFormCat"})
        EXPECT_TRUE(fabricas.count(hecha)) << hecha;
}

TEST(CreationOrder, FontAdjustmentAbove100PixelsPerInch) {
    EXPECT_EQ(globales::AjusteLetraPara(96), 0);
    EXPECT_EQ(globales::AjusteLetraPara(100), 0);
    EXPECT_EQ(globales::AjusteLetraPara(101), -2);
}

TEST(Program, HeadlessStartUpShowsTheMainScreenAndTheSplashGoesAway) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", "expect TBienvenida.Label1.caption = \"Tasmira 2013/14\"\n"
                        "expect TBienvenida.visible = false\n"
                        "expect TBienvenida.Label1.font.height = 43\n"
                        "expect TBienvenida.Label1.font.color = \"#800000\"\n"
                        "expect TBienvenida.color = \"#FFEFCE\"\n"
                        "expect TBienvenida.width = 354\n"
                        "dump TBienvenida.ProgressBar1\n"
                        "snapshot TBienvenida splash.png\n");
    const Salida s = Ejecutar({"--headless", "--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    // The bar moved past its design value of 5, to the last screen that exists.
    const auto at = s.out.find("position = \"");
    ASSERT_NE(at, std::string::npos) << s.out;
    EXPECT_GE(std::stoi(s.out.substr(at + 12)), 10);
    const ui::Bitmap b = ui::Bitmap::LoadFromFile(c.ruta("splash.png"));
    ASSERT_EQ(b.Width(), 354);
    EXPECT_EQ(b.Height(), 154);
}

// On the shipped data: a published cut-off mark stands as it is, a made-up one
// is marked where the student reads it, and the printed report says which are
// examples.
TEST(Program, PublishedMarksStandAndExamplesAreMarked) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    // Derecho's place in the list of every degree (file order).
    std::ifstream nombres(std::string(TASMIRA_DATA) + "/carreran", std::ios::binary);
    int fila = -1;
    std::string linea;
    for (int i = 0; std::getline(nombres, linea); ++i)
        if (linea.rfind("Derecho", 0) == 0 && linea.find_first_not_of(' ', 7) == std::string::npos) fila = i;
    ASSERT_GE(fila, 0);
    Carpeta c;
    c.escribir("guion", "click Tform0.LabelCarreras\nwait 4000\nclick TForm1.menunuevo1\nchoose TForm1.ComboAgru 4\n"
                        "click TForm1.tree row " + std::to_string(fila) + "\ndump TForm1.GridNotas\n"
                        "print-to informe.pdf\nclick TForm1.BotImprimirN\n");
    const Salida s = Ejecutar({"--headless", "--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    auto fila_de = [&](const std::string& universidad) {
        std::istringstream in(s.out);
        for (std::string l; std::getline(in, l);)
            if (l.find(universidad) != std::string::npos) return l;
        return std::string();
    };
    // Almería: 5,8 as the Andalusian district published it.
    EXPECT_NE(fila_de("Universidad de Almería").find("|  5,8\""), std::string::npos) << s.out;
    // Oviedo: an example, marked.
    const std::string oviedo = fila_de("Universidad de Oviedo");
    ASSERT_FALSE(oviedo.empty()) << s.out;
    EXPECT_NE(oviedo.find("*\""), std::string::npos) << oviedo;
    // The report ends with the examples line.
    std::string texto;
    if (FILE* p = ::popen(("pdftotext '" + c.ruta("informe.pdf") + "' - 2>&1").c_str(), "r")) {
        char b[4096];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;) texto.append(b, n);
        ::pclose(p);
    }
    const auto aviso = texto.find("Las notas marcadas como ejemplo no son oficiales");
    ASSERT_NE(aviso, std::string::npos) << texto;
    EXPECT_EQ(texto.find("Universidad", aviso), std::string::npos);  // nothing of the report after it
}

TEST(Program, DoorsEightAndSevenOpenTheQuestionnaires) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", R"(wait 5600
click Tform0.LabelCuesB
wait 2400
expect TFormCon.visible = true
click TFormCon.Menucua
click TFormCon.ListCua row 2
click TFormCon.VerResul
expect TFormCon.ListResul.visible = true
dblclick TFormCon.ListResul row 0
expect TFormCon.ListCarreras.visible = true
click TFormCon.acabarCua
click TFormCon.BotPorque
expect TFormCon.ListPorque.visible = true
click TFormCon.acabarCua
click TFormCon.acabarCua
click TFormCon.MenuRetroCon
expect Tform0.visible = true
click Tform0.LabelProfe
wait 2400
expect Tprofe.visible = true
expect Tprofe.PanelFrase.visible = true
click Tprofe.BotSi
expect Tprofe.BotNo.visible = true
)");
    const Salida s = Ejecutar({"--headless", "--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
}

// Door 6 on the shipped data: an area's programmes, one chosen, its places in
// a region, and back to the main screen.
TEST(Program, DoorSixOpensTheInitialQualificationProgrammes) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", R"(wait 5600
click Tform0.LabelFPip
wait 2400
expect TFIniPro.visible = true
expect TFIniPro.ListSelFp.count = 9
click TFIniPro.ListSelFp row 0
expect TFIniPro.ListTitFP.visible = true
click TFIniPro.ListTitFP row 1
expect TFIniPro.PanelCarSel.caption = "Auxiliar de oficina"
click TFIniPro.BotRequisitos
expect TFIniPro.Listsel.items[0] = "REQUISITOS PARA ENTRAR EN UN PCPI"
click TFIniPro.BotRetrocederFP
expect TFIniPro.ListSelFp.visible = true
click TFIniPro.BotRetrocederFP
expect Tform0.visible = true
)");
    const Salida s = Ejecutar({"--headless", "--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
}

// The shipped data through the degree screen's doors: the highest threshold
// lists a few degrees, a degree's detail names its universities, and the
// weighting documents are every PDF of the program's folder, in order.
TEST(Program, CutOffMarksAndWeightingsOnTheShippedData) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", R"(show TForm1
click TForm1.menunuevo1
click TForm1.Listramas row 1
click TForm1.listgrados row 0
click TForm1.BotCorte
expect TForm6.PanelCorte.showing = true
click TForm6.ButtonCorte8
expect TForm6.LabelMasde.caption = "10 o más"
dump TForm6.L
click TForm6.L row 0
dump TForm6.listCalc
click TForm6.BotCerrar3
expect TForm6.visible = false
click TForm1.BotPonde
expect TForm6.ListUnis.items[0] = "DeportesCentros.pdf"
expect TForm6.ListUnis.count = "48"
)");
    const Salida s = Ejecutar({"--headless", "--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    EXPECT_NE(s.out.find("rowcount = \""), std::string::npos) << s.out;
    EXPECT_EQ(s.out.find("rowcount = \"0\""), std::string::npos) << s.out;
}

// The guide's examples are what a newcomer copies first: they run as written.
TEST(Program, TheAutomationGuidesExamplesRunAsWritten) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    std::ifstream in(std::string(TASMIRA_SOURCE) + "/docs/automation.md");
    ASSERT_TRUE(in);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string guia = ss.str();
    // The first code block after each of these headings.
    for (const std::string titulo : {"### Keyboard", "## Example"}) {
        SCOPED_TRACE(titulo);
        const auto h = guia.find("\n" + titulo + "\n");
        ASSERT_NE(h, std::string::npos);
        const auto a = guia.find("```\n", h);
        const auto b = guia.find("```", a + 4);
        ASSERT_TRUE(a != std::string::npos && b != std::string::npos);
        Carpeta c;
        c.escribir("guion", guia.substr(a + 4, b - a - 4));
        const Salida s = Ejecutar({"--headless", "--automate", "guion"}, c);
        EXPECT_EQ(s.codigo, 0) << s.out << s.err;
        if (titulo == "## Example") {
            // Two prints, two files.
            EXPECT_TRUE(fs::exists(c.ruta("informe.pdf")));
            EXPECT_TRUE(fs::exists(c.ruta("informe-2.pdf")));
        }
    }
}

TEST(Program, ScriptErrorsEndWithTheLineAndNonZero) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", "wait 10\nclick TFormX.Boton\n");
    const Salida s = Ejecutar({"--headless", "--automate", "guion"}, c);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.out.find("guion:2: click TFormX.Boton"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("unknown form 'TFormX'"), std::string::npos) << s.out;
}

TEST(Program, MissingTextTableEndsInOrderWithTheMessage) {
    Carpeta c;  // nothing in it
    const Salida s = Ejecutar({"--headless", "--data-dir", c.ruta()}, c);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.err.find("Faltan ficheros (textos). Vuelva a instalar el programa"), std::string::npos) << s.err;
}

TEST(Program, ALinkToTheProgramStillFindsItsData) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    fs::create_symlink(TASMIRA_EXE, c.ruta("tasmira"));
    c.escribir("guion", "expect Tform0.visible = true\n");
    const Salida s = Ejecutar({"--headless", "--automate", "guion"}, c, c.ruta("tasmira"));
    EXPECT_EQ(s.codigo, 0) << s.out << s.err;
}

TEST(Program, BadOptionsAreRefused) {
    Carpeta c;
    EXPECT_EQ(Ejecutar({"--automate"}, c).codigo, 2);
    EXPECT_EQ(Ejecutar({"--frobnicate"}, c).codigo, 2);
    // Asked for, help and version go to standard output and succeed.
    const Salida v = Ejecutar({"--version"}, c), h = Ejecutar({"--help"}, c);
    EXPECT_EQ(v.codigo, 0);
    EXPECT_EQ(v.out.rfind("tasmira ", 0), 0u) << v.out;
    EXPECT_EQ(h.codigo, 0);
    EXPECT_NE(h.out.find("--data-dir"), std::string::npos) << h.out;
    // Every language code the command line takes, Castilian's 0 too.
    for (const char* codigo : {"0 Castilian", "1 Catalan/Valencian", "2 Galician", "3 Basque"})
        EXPECT_NE(h.out.find(codigo), std::string::npos) << codigo << "\n" << h.out;
}

// The value of the first `prop = "..."` line after `desde` in a dump.
std::string Propiedad(const std::string& out, const std::string& prop, std::size_t desde = 0) {
    const auto at = out.find(prop + " = \"", desde);
    if (at == std::string::npos) return {};
    const auto ini = at + prop.size() + 4;
    return out.substr(ini, out.find('"', ini) - ini);
}

// Each language from the command line: the hub's doors and the degree
// browser's branches in that language, none of them in another's.
TEST(Program, EachLanguageFromTheCommandLine) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", "dump Tform0.LabelCarreras\nclick Tform0.LabelCarreras\nwait 3000\n"
                        "click TForm1.menunuevo1\ndump TForm1.Listramas\n");
    std::set<std::string> puertas, ramas;
    for (const char* idioma : {"0", "1", "2", "3"}) {
        const Salida s = Ejecutar({"--headless", "x", "S", idioma, "--automate", "guion"}, c);
        ASSERT_EQ(s.codigo, 0) << idioma << s.out << s.err;
        const std::string puerta = Propiedad(s.out, "caption");
        const std::string rama = Propiedad(s.out, "items");
        EXPECT_FALSE(puerta.empty()) << idioma;
        EXPECT_TRUE(puertas.insert(puerta).second) << idioma << ": " << puerta;
        EXPECT_TRUE(ramas.insert(rama.substr(0, rama.find('|'))).second) << idioma << ": " << rama;
    }
    EXPECT_TRUE(puertas.count("Grados universitarios"));
    EXPECT_TRUE(puertas.count("Graus universitaris"));
}

// "Grabar cambios" keeps the language for the next start, and the school
// name with it; the program's own folder is a copy, so the build's stays.
TEST(Program, SavedLanguageHoldsAfterARestart) {
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    const std::string datos = c.ruta("datos");
    fs::copy(TASMIRA_DATA, datos, fs::copy_options::recursive);
    fs::remove(datos + "/tasmira.cfg");
    c.escribir("datos/tasmira.cfg", "# el centro\nidioma=0\ncentro=IES Rosal\n");
    c.escribir("guardar", "click Tform0.LabelConfig\nwait 3000\nclick Tform0.gal\nclick Tform0.ButtonGrabar\n");
    c.escribir("mirar", "dump Tform0.LabelCarreras\n");
    ASSERT_EQ(Ejecutar({"--headless", "--data-dir", datos, "--automate", "guardar"}, c).codigo, 0);
    const Salida s = Ejecutar({"--headless", "--data-dir", datos, "--automate", "mirar"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    EXPECT_EQ(Propiedad(s.out, "caption"), "Graos universitarios");
    std::stringstream cfg;
    cfg << std::ifstream(datos + "/tasmira.cfg").rdbuf();
    EXPECT_EQ(cfg.str(), "# el centro\nidioma=2\ncentro=IES Rosal\n");
}

// A wrong folder or a script that is no readable regular file is told
// before any window opens; a named pipe is never waited on.
TEST(Program, MissingFolderOrUnreadableScriptEndsAtOnce) {
    Carpeta c;
    ASSERT_EQ(::mkfifo(c.ruta("tuberia").c_str(), 0600), 0);
    fs::create_directories(c.ruta("carpeta"));
    struct Caso {
        std::vector<std::string> args;
        const char* mensaje;
    };
    const Caso casos[] = {
        {{"--headless", "--data-dir", c.ruta("no-existe")}, "no such folder"},
        {{"--headless", "--automate", "tuberia"}, "not a readable regular file"},
        {{"--headless", "--automate", "carpeta"}, "not a readable regular file"},
        {{"--headless", "--automate", "no-existe"}, "not a readable regular file"},
    };
    for (const Caso& k : casos) {
        const Salida s = Ejecutar(k.args, c);
        EXPECT_EQ(s.codigo, 1) << k.args.back();
        EXPECT_NE(s.err.find(k.mensaje), std::string::npos) << s.err;
    }
}

TEST(ProgramOnX, SplashIsDrawnAndTheMainScreenFollows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", "expect TBienvenida.visible = false\nexpect Tform0.visible = true\nsnapshot Tform0 hub.png\n");
    const Salida s = Ejecutar({"--splash-snapshot", "splash.png", "--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    const ui::Bitmap b = ui::Bitmap::LoadFromFile(c.ruta("splash.png"));
    ASSERT_EQ(b.Width(), 354);
    // Not blank: the picture, the maroon title and the bar are all there.
    std::set<std::uint32_t> colores;
    int granate = 0, barra = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const ui::Color p = b.Pixel(x, y);
            colores.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
            if (p.r > 100 && p.g < 40 && p.b < 40) ++granate;
            if (y >= 120 && y < 140 && p.b > p.r + 60) ++barra;  // the bar's filled part
        }
    EXPECT_GT(colores.size(), 5u);
    EXPECT_GT(granate, 200);
    EXPECT_GT(barra, 100);
    // The guide girl is in the picture's place: not all one colour.
    std::set<std::uint32_t> chica;
    for (int y = 8; y < 146; y += 3)
        for (int x = 8; x < 108; x += 3) {
            const ui::Color p = b.Pixel(x, y);
            chica.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
        }
    EXPECT_GT(chica.size(), 3u);
    EXPECT_EQ(ui::Bitmap::LoadFromFile(c.ruta("hub.png")).Width(), 1024);
}

// Distinct colours in a rectangle of a picture: a drawn thing has many.
std::size_t Colores(const ui::Bitmap& b, int x0, int y0, int x1, int y1) {
    std::set<std::uint32_t> c;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const ui::Color p = b.Pixel(x, y);
            c.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
        }
    return c.size();
}

TEST(ProgramOnX, HubGuideDoorAndQuestionBox) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", R"(wait 5600
expect Tform0.piloto.enabled = false
snapshot Tform0 llegada.png
click Tform0.LabelIti
wait 500
snapshot Tform0 puerta.png
wait 2000
expect TForm2.visible = true
click TForm2.BitAcabarLogse
expect Tform0.visible = true
answer no
key Escape
snapshot TForm4 pregunta.png
click Tform0.LabelCarreras
wait 2400
expect TForm1.visible = true
click TForm1.menunuevo1
click TForm1.Listramas row 2
click TForm1.listgrados row 1
snapshot TForm1 grados.png
)");
    const Salida s = Ejecutar({"--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    const ui::Bitmap llegada = ui::Bitmap::LoadFromFile(c.ruta("llegada.png"));
    const ui::Bitmap puerta = ui::Bitmap::LoadFromFile(c.ruta("puerta.png"));
    ASSERT_EQ(llegada.Width(), 1024);
    ASSERT_EQ(puerta.Width(), 1024);
    // The guide stands at x = 150 and her bubble beside her.
    EXPECT_GT(Colores(llegada, 150, 240, 206, 400), 8u);
    // Mid-animation the fourth door is rising where the room had none moving.
    int cambiados = 0;
    for (int y = 100; y < 330; y += 2)
        for (int x = 578; x < 634; x += 2) cambiados += !(llegada.Pixel(x, y) == puerta.Pixel(x, y));
    EXPECT_GT(cambiados, 200);
    const ui::Bitmap pregunta = ui::Bitmap::LoadFromFile(c.ruta("pregunta.png"));
    EXPECT_EQ(pregunta.Width(), 382);
    EXPECT_GT(Colores(pregunta, 0, 0, 382, 144), 4u);
    const ui::Bitmap grados = ui::Bitmap::LoadFromFile(c.ruta("grados.png"));
    ASSERT_EQ(grados.Width(), 1024);
    EXPECT_GT(Colores(grados, 372, 124, 992, 600), 8u);  // the universities' grid
}

// The advice ranking and the reasons of one of its rows, as drawn: the
// ranking's icons and figures, and the reasons' green and grey lines.
TEST(ProgramOnX, AdviceRankingAndItsReasonsAreDrawn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    // The door's animation runs on real timers: room for a loaded machine.
    c.escribir("guion", R"(click Tform0.LabelCuesB
wait 6000
expect TFormCon.visible = true
click TFormCon.Menucua
click TFormCon.ListCua row 2
click TFormCon.ListCua row 9
click TFormCon.VerResul
snapshot TFormCon ranking.png
click TFormCon.ListResul row 0
click TFormCon.BotPorque
snapshot TFormCon porque.png
)");
    const Salida s = Ejecutar({"--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    const ui::Bitmap ranking = ui::Bitmap::LoadFromFile(c.ruta("ranking.png"));
    const ui::Bitmap porque = ui::Bitmap::LoadFromFile(c.ruta("porque.png"));
    ASSERT_EQ(ranking.Width(), 1024);
    ASSERT_EQ(porque.Width(), 1024);
    EXPECT_GT(Colores(ranking, 334, 92, 366, 476), 20u);  // the itineraries' icons
    int verdes = 0;
    for (int y = 130; y < 400; y += 2)
        for (int x = 334; x < 900; x += 2) {
            const ui::Color p = porque.Pixel(x, y);
            verdes += p.g > 100 && p.r < 60 && p.b < 60;
        }
    EXPECT_GT(verdes, 20);  // ticked qualities that counted
}

// The sign opens the certificates and door 2 the catalogue; each shows a
// list and prints it.
TEST(ProgramOnX, CertificatesAndCatalogueWithTheirLists) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    c.escribir("guion", R"(click Tform0.LabelDejar
expect TCertifica.visible = true
click TCertifica.ListSelFp row 0
hover TCertifica.ListTitFP 20 5
click TCertifica.ListTitFP 20 5
click TCertifica.ListFPExpli row 0
snapshot TCertifica certificados.png
print-to certificados.pdf
click TCertifica.BotImprimir
click TCertifica.BotRetrocederFP
click TCertifica.BotRetrocederFP
expect Tform0.visible = true
click Tform0.LabelCat
wait 2400
expect TFormCat.visible = true
click TFormCat.ListFam row 1
click TFormCat.ListCat2 row 0
snapshot TFormCat catalogo.png
print-to catalogo.pdf
click TFormCat.BotImprimir
)");
    const Salida s = Ejecutar({"--automate", "guion"}, c);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    const ui::Bitmap cert = ui::Bitmap::LoadFromFile(c.ruta("certificados.png"));
    const ui::Bitmap cat = ui::Bitmap::LoadFromFile(c.ruta("catalogo.png"));
    ASSERT_EQ(cert.Width(), 1024);
    ASSERT_EQ(cat.Width(), 1024);
    EXPECT_GT(Colores(cert, 480, 90, 980, 260), 4u);   // the group's certificates
    EXPECT_GT(Colores(cert, 40, 560, 984, 708), 4u);   // one certificate's detail
    EXPECT_GT(Colores(cat, 258, 106, 1000, 500), 8u);  // the five columns
    const struct {
        const char* pdf;
        std::vector<std::string> partes;
    } impresos[] = {
        {"certificados.pdf", {"Certificados de profesionalidad", "Familia Administraci", "Requisitos:", "Horas de formaci"}},
        {"catalogo.pdf", {"Administración y Gestión", "Grados universitarios", "FP Grado Superior", "-Administración y Finanzas"}},
    };
    for (const auto& i : impresos) {
        std::string texto;
        if (FILE* p = ::popen(("pdftotext '" + c.ruta(i.pdf) + "' - 2>&1").c_str(), "r")) {
            char b[4096];
            std::size_t n;
            while ((n = std::fread(b, 1, sizeof b, p)) > 0) texto.append(b, n);
            ::pclose(p);
        }
        std::size_t pos = 0;
        for (const auto& parte : i.partes) {
            const auto q = texto.find(parte, pos);
            EXPECT_NE(q, std::string::npos) << i.pdf << ": " << parte << "\n" << texto;
            if (q != std::string::npos) pos = q;
        }
    }
}

TEST(ProgramOnX, ExitsAfterTheFirstFrame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    EXPECT_EQ(Ejecutar({"--exit-after-first-frame"}, c).codigo, 0);
}

// A virtual X display of a given size with no window manager, for as long as
// the object lives. Xvfb picks a free display number and tells it.
class PantallaVirtual {
public:
    PantallaVirtual(int w, int h) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int nulo = open("/dev/null", O_WRONLY);
            dup2(nulo, 1);
            dup2(nulo, 2);
            const std::string fd = std::to_string(fds[1]), pantalla = std::to_string(w) + "x" + std::to_string(h) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", pantalla.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string numero;
        char b[16];
        ssize_t n;
        while (numero.find('\n') == std::string::npos && (n = read(fds[0], b, sizeof b)) > 0) numero.append(b, static_cast<std::size_t>(n));
        close(fds[0]);
        if (!numero.empty() && std::isdigit(static_cast<unsigned char>(numero[0]))) display_ = ":" + std::to_string(std::stoi(numero));
    }
    ~PantallaVirtual() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

std::string Orden(const std::string& display, const std::string& orden) {
    std::string out;
    if (FILE* p = popen(("DISPLAY=" + display + " " + orden + " 2>/dev/null").c_str(), "r")) {
        char b[256];
        while (std::fgets(b, sizeof b, p)) out += b;
        pclose(p);
    }
    return out;
}

int Valor(const std::string& shell, const std::string& clave) {
    const auto at = shell.find(clave + "=");
    return at == std::string::npos ? -1 : std::stoi(shell.substr(at + clave.size() + 1));
}

bool Herramientas() {
    return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null") == 0;
}

struct Escritorio {
    int ancho, alto;
    int x, y, w, h;  // where the main window opens, and its size
    bool barras;
};

class MainWindowOn : public ::testing::TestWithParam<Escritorio> {};

// The real program on a desktop of each size: the main window opens centred
// at its full size, or, on a low desktop, fills it with a scrolled view that
// starts at the top-left corner of the room; its first frame is drawn and the
// script runs.
TEST_P(MainWindowOn, OpensInItsPlaceWholeAndDrawn) {
    const Escritorio e = GetParam();
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    if (!Herramientas()) GTEST_SKIP() << "Xvfb, xdotool or imagemagick missing";
    PantallaVirtual x(e.ancho, e.alto);
    ASSERT_FALSE(x.display().empty());
    Carpeta c;
    c.escribir("guion", "snapshot Tform0 hub.png\nsnapshot Tform0 listo.png\nwait 600000\n");
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", x.display().c_str(), 1);
        if (!freopen("/dev/null", "w", stdout) || ::chdir(c.ruta().c_str()) != 0) _exit(127);
        execl(TASMIRA_EXE, TASMIRA_EXE, "--automate", "guion", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Until the script has run its first lines (or the program has gone).
    bool vivo = true;
    for (int i = 0; i < 600 && vivo && !fs::exists(c.ruta("listo.png")); ++i) {
        vivo = waitpid(pid, nullptr, WNOHANG) == 0;
        usleep(100000);
    }
    const std::string id = Orden(x.display(), "xdotool search --onlyvisible --name '^Orientaci'");
    const std::string geo = id.empty() ? "" : Orden(x.display(), "xdotool getwindowgeometry --shell " + id.substr(0, id.find('\n')));
    Orden(x.display(), "import -window root " + c.ruta("pantalla.png"));
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(vivo) << "the program ended early";
    ASSERT_TRUE(fs::exists(c.ruta("listo.png"))) << "the script never started";
    ASSERT_FALSE(geo.empty()) << "no main window on the desktop";
    EXPECT_EQ(Valor(geo, "X"), e.x);
    EXPECT_EQ(Valor(geo, "Y"), e.y);
    EXPECT_EQ(Valor(geo, "WIDTH"), e.w);
    EXPECT_EQ(Valor(geo, "HEIGHT"), e.h);

    // The whole client area is drawn, also the part below a low desktop.
    const ui::Bitmap hub = ui::Bitmap::LoadFromFile(c.ruta("hub.png"));
    ASSERT_EQ(hub.Width(), 1024);
    ASSERT_EQ(hub.Height(), 768);
    EXPECT_GT(Colores(hub, 0, 600, 1024, 768), 8u);
    // What the desktop shows is the room from its top-left corner (the doors
    // of the first row do not move), not a blank window.
    const ui::Bitmap pantalla = ui::Bitmap::LoadFromFile(c.ruta("pantalla.png"));
    ASSERT_EQ(pantalla.Width(), e.ancho);
    int iguales = 0, total = 0;
    for (int y = 100; y < 280; y += 3)
        for (int px = 200; px < 500; px += 3, ++total) iguales += pantalla.Pixel(e.x + px, e.y + y) == hub.Pixel(px, y);
    EXPECT_GT(iguales, total * 95 / 100);
    // Scroll bars cover the window's right and bottom edges when it is low.
    int tapados = 0, borde = 0;
    for (int y = 100; y < e.h - 20; y += 5, ++borde) tapados += !(pantalla.Pixel(e.x + e.w - 4, e.y + y) == hub.Pixel(e.w - 4, y));
    for (int px = 100; px < e.w - 20; px += 5, ++borde) tapados += !(pantalla.Pixel(e.x + px, e.y + e.h - 4) == hub.Pixel(px, e.h - 4));
    if (e.barras) EXPECT_GT(tapados, borde * 9 / 10);
    else EXPECT_EQ(tapados, 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, MainWindowOn,
                         ::testing::Values(Escritorio{1024, 768, 0, 0, 1024, 768, false},
                                           Escritorio{1280, 1024, 128, 128, 1024, 768, false},
                                           Escritorio{1366, 768, 171, 0, 1024, 768, false},
                                           Escritorio{1920, 1080, 448, 156, 1024, 768, false},
                                           Escritorio{1024, 600, 0, 0, 1024, 600, true},
                                           Escritorio{1280, 650, 128, 0, 1024, 650, true}),
                         [](const auto& i) { return std::to_string(i.param.ancho) + "x" + std::to_string(i.param.alto); });

}  // namespace
