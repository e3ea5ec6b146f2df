// The real program, started on a program folder the test writes itself:
// start-up, splash, creation order, automation, exit paths; under X when a
// display is there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
    for (const char* hecha : {"Tform0", "TForm7", "TForm1", "TForm4"}) EXPECT_TRUE(fabricas.count(hecha)) << hecha;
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

TEST(ProgramOnX, ExitsAfterTheFirstFrame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (!DatosListos()) GTEST_SKIP() << "the data set is not built";
    Carpeta c;
    EXPECT_EQ(Ejecutar({"--exit-after-first-frame"}, c).codigo, 0);
}

}  // namespace
