// The automation language against a small form defined here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/automation.h"
#include "ui/headless/headless.h"
#include "ui/ui.h"

namespace {

// The form under test: each handler writes what it saw into a caption, so a script checks its
// actions by expecting captions.
class TForm1 : public ui::Form {
public:
    explicit TForm1(ui::Application& a) : ui::Form(a, "TForm1") {
        SetClientSize(400, 300);
        Listramas.SetBounds(10, 10, 200, 120);
        Listramas.style = ui::ListStyle::OwnerDrawFixed;
        // A height of 120 with rows of 40 shows three of the six items, so reaching row 5 needs
        // scrolling.
        Listramas.ItemHeight = 40;
        Listramas.Items = {"Artes", "Ciencias", "Salud", "Sociales", "Ingeniería", "Todas"};
        Listramas.onClick = [this] { PanelSelTit.Caption = Listramas.Items[static_cast<std::size_t>(Listramas.ItemIndex)]; };
        PanelSelTit.SetBounds(220, 10, 170, 30);
        mapa.SetBounds(10, 150, 100, 100);
        // Hovering stores the point and the click reuses it. A scripted click at 70 20 gives "clic
        // 70,20", so it moves the pointer there first, and a click with no point lands on the
        // middle of the 100-pixel image, 50,50.
        mapa.onMouseMove = [this](ui::Shift, int x, int y) {
            bajoRaton = std::to_string(x) + "," + std::to_string(y);
            PanelMapa.Caption = bajoRaton;
        };
        // As a map does: the click picks what the last pointer move found.
        mapa.onClick = [this] { Labelgrados.Caption = "clic " + bajoRaton; };
        PanelMapa.SetBounds(120, 150, 100, 20);
        // Counts ticks; in the script a wait of 450 gives "tick 2", two whole periods of 200.
        TimerEstrellas.onTimer = [this] { ++ticks; PanelMapa.Caption = "tick " + std::to_string(ticks); };
        BotSalir.onClick = [this] {
            // The question takes the reply from an earlier answer line in the script, and only yes
            // hides the form.
            if (app.MessageBox("¿Salir?", "", ui::MsgKind::YesNoQuestion) == ui::mr::Yes) Hide();
        };
        ComboAgru.Items = {"Ramas", "Grupos"};
        ComboAgru.onChange = [this] { Labelgrados.Caption = ComboAgru.Text; };
    }
    // Members are added to the form in declaration order, before the constructor body above sets
    // them up; the base Form is already built by then.
    ui::ListBox& Listramas = add<ui::ListBox>("Listramas");
    ui::Panel& PanelSelTit = add<ui::Panel>("PanelSelTit");
    ui::Image& mapa = add<ui::Image>("mapa");
    ui::Label& PanelMapa = add<ui::Label>("PanelMapa");
    ui::Label& Labelgrados = add<ui::Label>("Labelgrados");
    ui::ComboBox& ComboAgru = add<ui::ComboBox>("ComboAgru");
    ui::Button& BotSalir = add<ui::Button>("BotSalir");
    ui::Timer& TimerEstrellas = add<ui::Timer>("TimerEstrellas", 200, true);
    int ticks = 0;
    std::string bajoRaton;
};

// Members are built in order: the application before the form, and the output stream before the
// automation that writes to it.
struct Auto : ::testing::Test {
    ui::Application app{ui::CreateHeadlessBackend()};
    TForm1& f = app.CreateForm<TForm1>();
    std::ostringstream out;
    ui::Automation a{app, out};
    // Showing the form first lets scripts click its components, which must be visible.
    void SetUp() override { f.Show(); }
};

TEST_F(Auto, ActionsAndExpectations) {
    const char* script = R"(# a comment line
click TForm1.Listramas row 2
expect TForm1.PanelSelTit.caption = "Salud"
expect TForm1.Listramas.itemindex = 2
hover TForm1.mapa 30 40
expect TForm1.PanelMapa.caption = "30,40"
click TForm1.mapa 70 20
expect TForm1.Labelgrados.caption = "clic 70,20"
click TForm1.mapa
expect TForm1.Labelgrados.caption = "clic 50,50"
wait 450
expect TForm1.PanelMapa.caption = "tick 2"
choose TForm1.ComboAgru 1
expect TForm1.Labelgrados.caption = Grupos
expect TForm1.visible = true
answer no
click TForm1.BotSalir
expect TForm1.visible = true
answer yes
click TForm1.BotSalir
expect TForm1.visible = false
)";
    EXPECT_TRUE(a.RunText(script)) << a.Error();
}

// A script saved by an editor that writes a byte-order mark runs from its
// first line; a mark anywhere else is still an error.
TEST_F(Auto, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    EXPECT_TRUE(a.RunText("\xEF\xBB\xBF" "click TForm1.Listramas row 2\r\nexpect TForm1.PanelSelTit.caption = Salud\r\n"))
        << a.Error();
    EXPECT_TRUE(a.RunText("\xEF\xBB\xBF# a comment first\n")) << a.Error();
    EXPECT_FALSE(a.RunText("wait 1\n\xEF\xBB\xBF" "click TForm1.Listramas row 2\n"));
}

TEST_F(Auto, ScrollsAListToReachARowBelowItsBottom) {
    // Showing row 5 in three visible rows puts row 3 on top; a wheel of 120 here scrolls back to
    // the top.
    EXPECT_TRUE(a.RunText("click TForm1.Listramas row 5\nexpect TForm1.Listramas.topindex = 3\n"
                          "expect TForm1.PanelSelTit.caption = Todas\nwheel TForm1.Listramas 120\n"
                          "expect TForm1.Listramas.topindex = 0\n"))
        << a.Error();
}

TEST_F(Auto, ErrorsNameTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* says;
    };
    // Each error names the script line counting from 1 and echoes it, then says on an indented
    // next line what was wrong.
    const Case cases[] = {
        {"wait 1\nclick TForm9.Listramas row 1\n", "script:2: click TForm9.Listramas row 1\n  unknown form 'TForm9'"},
        {"click TForm1.Nada\n", "unknown component 'Nada' on form TForm1"},
        {"click TForm1.Listramas row 6\n", "has no row 6"},
        {"expect TForm1.PanelSelTit.caption = \"x\"\n", "found \"\""},
        {"expect TForm1.PanelSelTit.nada = 1\n", "unknown property"},
        {"frobnicate\n", "unknown command"},
        {"key Hyper\n", "unknown key"},
    };
    for (const auto& c : cases) {
        // Errors are written to out as well, so it is cleared to check only this case's output.
        out.str("");
        EXPECT_FALSE(a.RunText(c.script)) << c.script;
        EXPECT_NE(a.Error().find(c.says), std::string::npos) << a.Error();
        EXPECT_NE(out.str().find(c.says), std::string::npos);
    }
    // A hidden component cannot be clicked, even on a form that is shown.
    f.PanelSelTit.Visible = false;
    EXPECT_FALSE(a.RunLine("click TForm1.PanelSelTit"));
    EXPECT_NE(a.Error().find("not visible"), std::string::npos);
}

TEST_F(Auto, DumpAndSnapshot) {
    const auto png = (std::filesystem::temp_directory_path() / "auto_snap.png").string();
    ASSERT_TRUE(a.RunText("dump TForm1\ndump TForm1.Listramas\nsnapshot TForm1 " + png + "\n")) << a.Error();
    EXPECT_NE(out.str().find("Listramas ListBox"), std::string::npos);
    EXPECT_NE(out.str().find("items = \"Artes|Ciencias|Salud|Sociales|Ingeniería|Todas\""), std::string::npos);
    const ui::Bitmap b = ui::Bitmap::LoadFromFile(png);
    std::filesystem::remove(png);
    // The snapshot is the form's 400 by 300 client area.
    EXPECT_EQ(b.Width(), 400);
    EXPECT_EQ(b.Height(), 300);
}

// A save dialog answered by a script: a relative name is the script's folder's,
// a name refused by the program is told and not used, an existing file is
// asked about before it is replaced.
TEST_F(Auto, ScriptedSaveNamesAreCheckedAndAskedAbout) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / "guardar_guion";
    fs::create_directories(dir);
    std::ofstream(dir / "viejo.TXT") << "antes";
    // Relative names are resolved against BaseDir and given the default extension, so "Ana"
    // becomes Ana.TXT in dir.
    a.BaseDir = dir.string();
    // A non-empty return refuses the name and is shown as a message; here any name containing
    // datos is refused.
    app.onRefuseSaveName = [](const std::string& r) { return r.find("datos") != std::string::npos ? "no ahí" : ""; };
    ui::SaveOptions o;
    o.defaultExt = "TXT";
    auto guardar = [&](const std::string& guion) {
        EXPECT_TRUE(a.RunText(guion)) << a.Error();
        // The script queues its answers first, then the dialog takes them.
        return app.SaveDialog(o);
    };
    EXPECT_EQ(guardar("answer name Ana\n"), (dir / "Ana.TXT").string());
    EXPECT_EQ(guardar("answer name /tmp/datos/x\n"), std::nullopt);
    EXPECT_EQ(app.Messages.back(), "no ahí");
    // viejo.TXT exists, so a replace question follows: no gives no name, yes gives the file.
    EXPECT_EQ(guardar("answer name viejo\nanswer no\n"), std::nullopt);
    EXPECT_EQ(guardar("answer name viejo\nanswer yes\n"), (dir / "viejo.TXT").string());
    fs::remove_all(dir);
}

TEST(Tokens, QuotesAndComments) {
    // Quoted text keeps its spaces and escaped quotes and loses its outer quotes; an unquoted #
    // starts a comment that is dropped.
    EXPECT_EQ(ui::Automation::Tokens(R"(expect A.b.caption = "dos  palabras \"y\" más" # nota)"),
              (std::vector<std::string>{"expect", "A.b.caption", "=", "dos  palabras \"y\" más"}));
    EXPECT_EQ(ui::Automation::Tokens("   "), std::vector<std::string>{});
}

}  // namespace
