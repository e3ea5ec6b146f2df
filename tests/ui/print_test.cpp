// The printer canvas written to PDF and read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

}  // namespace
