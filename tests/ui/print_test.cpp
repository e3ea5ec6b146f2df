// The printer canvas written to PDF and read back with pdftotext.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "comun/carpeta.h"
#include "comun/limite.h"

#include "ui/headless/headless.h"
#include "ui/ui.h"

namespace {

std::string Capture(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    return out;
}

TEST(Printer, PagesGoToPdfWithTextInPlaceAndOrder) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext not installed";
    ui::Application app(ui::CreateHeadlessBackend());
    const auto pdf = (std::filesystem::temp_directory_path() / "ui_print_test.pdf").string();
    std::filesystem::remove(pdf);
    // Without a printer or a PDF target the dialog is refused.
    EXPECT_FALSE(app.PrintDialog());
    app.PrintTo(pdf);
    ASSERT_TRUE(app.PrintDialog());

    ui::Printer& pr = app.GetPrinter();
    pr.Title = "el Tasmira";
    pr.orientation = ui::Orientation::Portrait;
    EXPECT_EQ(pr.PageWidth(), 2481);  // A4 at 300 ppi
    pr.BeginDoc();
    ui::Canvas& c = pr.GetCanvas();
    c.font.name = "Arial";
    c.font.size = 12;
    c.brush.style = ui::BrushStyle::Clear;
    c.Rectangle({150, 30, 2190, 240});
    c.TextOut(300, 900, "Primera línea");
    c.TextOut(300, 1000, "Segunda línea");
    c.font.name = "Courier New";
    c.TextOut(1500, 900, "derecha");
    pr.NewPage();
    pr.GetCanvas().TextOut(300, 300, "Página dos");
    ASSERT_TRUE(pr.EndDoc());
    EXPECT_FALSE(pr.Printing());

    const std::string text = Capture("pdftotext -layout '" + pdf + "' -");
    const auto p1 = text.find("Primera línea"), p2 = text.find("Segunda línea"), pd = text.find("derecha"),
               ff = text.find('\f'), pg2 = text.find("Página dos");
    ASSERT_NE(p1, std::string::npos) << text;
    ASSERT_NE(p2, std::string::npos);
    ASSERT_NE(pd, std::string::npos);
    ASSERT_NE(pg2, std::string::npos);
    EXPECT_LT(p1, pd);  // same line, left to right
    EXPECT_GT(text.find('\n', p1), pd);
    EXPECT_LT(pd, p2);  // the next line below
    EXPECT_LT(p2, ff);  // then the second page
    EXPECT_LT(ff, pg2);
    const std::string info = Capture("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("el Tasmira"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;

    // Landscape swaps the page.
    pr.orientation = ui::Orientation::Landscape;
    EXPECT_GT(pr.PageWidth(), pr.PageHeight());
    std::filesystem::remove(pdf);
}

TEST(Printer, UnwritablePdfFailsAndLeavesNothing) {
    ui::Application app(ui::CreateHeadlessBackend());
    app.PrintTo("/nonexistent-dir/x.pdf");
    ui::Printer& pr = app.GetPrinter();
    pr.BeginDoc();
    pr.GetCanvas().TextOut(10, 10, "x");
    EXPECT_FALSE(pr.EndDoc());
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-dir/x.pdf"));
}

// A file name to print to may hold anything; only a regular file or a link
// is replaced, whole, and a failure is a failure.
TEST(Printer, PdfTargetIsReplacedWholeOrLeftAlone) {
    namespace fs = std::filesystem;
    prueba::Carpeta c;
    const auto leer = [](const std::string& r) {
        std::ifstream in(r, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_EQ(::mkfifo(c.ruta("tubo.pdf").c_str(), 0600), 0);
    fs::create_directory(c.ruta("carpeta.pdf"));
    c.escribir("victima", "de otro");
    fs::create_symlink(c.ruta("victima"), c.ruta("enlace.pdf"));
    c.escribir("viejo.pdf", "antes");
    fs::create_directory(c.ruta("solo-lectura"));
    fs::permissions(c.ruta("solo-lectura"), fs::perms::owner_read | fs::perms::owner_exec);

    ui::Application app(ui::CreateHeadlessBackend());
    const auto imprimir = [&app](const std::string& ruta) {
        app.PrintTo(ruta);
        ui::Printer& pr = app.GetPrinter();
        pr.BeginDoc();
        pr.GetCanvas().TextOut(10, 10, "informe");
        return pr.EndDoc();
    };
    // Refused before any open: a pipe with no reader would hold the program.
    EXPECT_FALSE(imprimir(c.ruta("tubo.pdf")));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(c.ruta("tubo.pdf"))));
    EXPECT_FALSE(imprimir(c.ruta("carpeta.pdf")));
    EXPECT_TRUE(fs::is_directory(c.ruta("carpeta.pdf")));
    EXPECT_FALSE(imprimir(c.ruta("no-hay/informe.pdf")));
    if (::geteuid() != 0) {  // root writes into a read-only folder all the same
        EXPECT_FALSE(imprimir(c.ruta("solo-lectura/informe.pdf")));
    }
    // The link gives way to the report; its target is not written through it.
    EXPECT_TRUE(imprimir(c.ruta("enlace.pdf")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.ruta("enlace.pdf"))));
    EXPECT_TRUE(leer(c.ruta("enlace.pdf")).starts_with("%PDF"));
    EXPECT_EQ(leer(c.ruta("victima")), "de otro");
    {
        // A full disk: false, and the old file is as it was.
        prueba::DiscoLleno lleno(100);
        EXPECT_FALSE(imprimir(c.ruta("viejo.pdf")));
    }
    EXPECT_EQ(leer(c.ruta("viejo.pdf")), "antes");
    EXPECT_TRUE(imprimir(c.ruta("viejo.pdf")));
    EXPECT_TRUE(leer(c.ruta("viejo.pdf")).starts_with("%PDF"));
    fs::permissions(c.ruta("solo-lectura"), fs::perms::owner_all);
    for (const auto& e : fs::recursive_directory_iterator(c.ruta()))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

}  // namespace
