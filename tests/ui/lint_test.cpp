// The layout check on a small form with one fault of each kind it knows, and
// the same form mended: every fault is found once, and nothing else is.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/automation.h"
#include "ui/lint.h"
#include "ui/ui.h"

namespace {

class Maqueta : public ui::Form {
public:
    explicit Maqueta(ui::Application& a) : ui::Form(a, "TMaqueta") {
        SetClientSize(400, 300);
        color = ui::colores::White;
        Estrecha.SetBounds(10, 10, 40, 20);   // a long caption in a narrow box
        Estrecha.Caption = "Servicios Socioculturales y a la Comunidad";
        Dos.SetBounds(10, 40, 300, 20);       // two lines in the height of one
        Dos.Caption = "Primera línea\nSegunda línea";
        Partida.SetBounds(10, 70, 60, 60);    // a word wider than its wrapped box
        Partida.WordWrap = true;
        Partida.Caption = "Socioculturales";
        Fuera.SetBounds(380, 150, 60, 20);    // sticks out of the form
        Fuera.Caption = "Ir";
        Fuera.onClick = [] {};
        Nodo.SetBounds(330, 10, 40, 20);      // a drawn button under a panel
        Nodo.onClick = [] {};
        Tapa.SetBounds(320, 0, 80, 50);
        Uno.SetBounds(10, 200, 80, 25);       // two buttons on the same place
        Uno.Caption = "Uno";
        Otro.SetBounds(60, 210, 80, 25);
        Otro.Caption = "Otro";
        Bajo.SetBounds(250, 100, 80, 20);     // text under a panel
        Bajo.Caption = "Curso";
        Encima.SetBounds(240, 95, 120, 40);
    }
    ui::Label& Estrecha = add<ui::Label>("Estrecha");
    ui::Label& Dos = add<ui::Label>("Dos");
    ui::Label& Partida = add<ui::Label>("Partida");
    ui::Label& Fuera = add<ui::Label>("Fuera");
    ui::Label& Nodo = add<ui::Label>("Nodo");
    ui::Panel& Tapa = add<ui::Panel>("Tapa");
    ui::Button& Uno = add<ui::Button>("Uno");
    ui::Button& Otro = add<ui::Button>("Otro");
    ui::Label& Bajo = add<ui::Label>("Bajo");
    ui::Panel& Encima = add<ui::Panel>("Encima");
};

std::vector<std::string> Lineas(const std::vector<ui::LintFinding>& v) {
    std::vector<std::string> out;
    for (const auto& x : v) out.push_back(x.control + " " + x.kind);
    return out;
}

TEST(Lint, FindsEachFaultOnceAndNothingOnTheMendedForm) {
    ui::Application app(ui::CreateHeadlessBackend(1280, 1024, 96));
    Maqueta f(app);
    f.Show();
    const std::vector<std::string> esperado = {
        "TMaqueta.Estrecha cut", "TMaqueta.Dos cut",     "TMaqueta.Partida cut", "TMaqueta.Fuera outside",
        "TMaqueta.Otro overlap", "TMaqueta.Nodo covered", "TMaqueta.Bajo hidden",
    };
    auto hallado = Lineas(ui::LintForm(f, app.backend()));
    std::sort(hallado.begin(), hallado.end());
    auto e = esperado;
    std::sort(e.begin(), e.end());
    EXPECT_EQ(hallado, e);

    // Mended as a screen would be: wider, taller, inside, apart, on top.
    f.Estrecha.AutoSize = true;
    f.Dos.Height = 50;
    f.Partida.SetBounds(10, 100, 200, 60);
    f.Fuera.Left = 300;
    f.Otro.Top = 240;
    f.Nodo.SetParent(f.Tapa);
    f.Nodo.SetBounds(10, 10, 40, 20);
    f.Bajo.SetParent(f.Encima);
    f.Bajo.SetBounds(10, 5, 80, 20);
    EXPECT_EQ(Lineas(ui::LintForm(f, app.backend())), std::vector<std::string>{});
}

TEST(Lint, ScriptsFailWithALinePerFindingUnlessAllowedOrAskedToGoOn) {
    ui::Application app(ui::CreateHeadlessBackend(1280, 1024, 96));
    Maqueta f(app);
    f.Show();
    std::ostringstream out;
    ui::Automation au(app, out);
    EXPECT_FALSE(au.RunLine("lint TMaqueta"));
    EXPECT_NE(out.str().find("TMaqueta.Nodo covered: under TMaqueta.Tapa"), std::string::npos) << out.str();
    const std::string dicho = out.str();
    EXPECT_EQ(std::count(dicho.begin(), dicho.end(), '\n'), 7) << dicho;

    // Allowed findings (each with its reason) pass; the rest are counted and
    // fail the script at its end, after every view has been checked.
    const std::string permitidas = testing::TempDir() + "lint_permitidas.txt";
    {
        std::ofstream p(permitidas);
        p << "# accepted on purpose\n"
             "TMaqueta.Estrecha cut \"Servicios\"  # cut on purpose\n"
             "TMaqueta.Dos cut  # two lines on purpose\n";
    }
    std::ostringstream out2;
    ui::Automation au2(app, out2);
    EXPECT_FALSE(au2.RunText("lint-allow \"" + permitidas + "\"\nlint-go-on\nlint TMaqueta\nlint TMaqueta\n", "vista"));
    EXPECT_EQ(au2.Error(), "10 layout finding(s)");
    EXPECT_EQ(out2.str().find("Estrecha"), std::string::npos);
    EXPECT_NE(out2.str().find("vista:4: TMaqueta.Bajo hidden"), std::string::npos) << out2.str();

    std::ofstream(permitidas) << "TMaqueta.Dos cut\n";  // no reason: refused
    EXPECT_FALSE(au2.RunLine("lint-allow \"" + permitidas + "\""));
}

}  // namespace
