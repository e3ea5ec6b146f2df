// The GTK 3 backend on a real (virtual) display: component kinds drawn on a
// form defined here, native widgets present, timers on the main loop.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/automation.h"
#include "ui/gtk/gtk_backend.h"
#include "ui/ui.h"

namespace {

// Returns null when no DISPLAY is set or the GTK backend cannot be created, and each test then
// skips. The argument count and vector are passed by pointer so the backend may rewrite them,
// which is why the program name sits in a writable local array.
std::unique_ptr<ui::Application> MakeApp() {
    if (!std::getenv("DISPLAY")) return nullptr;
    int argc = 1;
    char name[] = "ui_gtk_tests";
    char* args[] = {name, nullptr};
    char** argv = args;
    auto be = ui::CreateGtkBackend(&argc, &argv);
    if (!be) return nullptr;
    return std::make_unique<ui::Application>(std::move(be));
}

// A form whose components sit at known places and colours, so the first test can check single
// pixels of its snapshot. Boton, Nombre, Barra, cas, cat, Combo and Desliza are children of
// PanelAbajo, and their bounds are relative to it. For example, Boton at (10, 10) inside the panel
// at y 180 covers form pixels x 10 to 110 and y 190 to 220.
class Muestra : public ui::Form {
public:
    explicit Muestra(ui::Application& a) : ui::Form(a, "Muestra") {
        SetClientSize(400, 300);
        color = ui::colores::White;
        Caption = "Muestra";
        Fondo.SetBounds(0, 0, 400, 60);
        // The 8×8 green bitmap is tiled over the 400×60 strip, so any pixel there, such as (395,
        // 2), should be that green.
        Fondo.Tile(ui::Bitmap(8, 8, ui::Color(0, 160, 0)));
        Titulo.SetBounds(10, 10, 300, 40);
        Titulo.Transparent = true;
        Titulo.Caption = "Tasmira 2013/14";
        Titulo.font.height = 24;
        Titulo.font.color = ui::colores::Maroon;
        Titulo.ShadowColor = ui::colores::White;
        // Covers x 320 to 370 and y 5 to 55, so its centre (345, 30) should be blue.
        Circulo.SetBounds(320, 5, 50, 50);
        Circulo.shape = ui::ShapeType::Circle;
        Circulo.brush.color = ui::colores::Blue;
        Lista.SetBounds(10, 70, 150, 100);
        Lista.style = ui::ListStyle::OwnerDrawFixed;
        Lista.ItemHeight = 20;
        Lista.Items = {"uno", "dos", "tres"};
        // Row 1 is painted red and the others yellow. drawnItems counts calls, which proves the
        // backend went through the owner-draw path.
        Lista.onDrawItem = [this](ui::Canvas& c, int i, ui::Rect r, ui::DrawState) {
            c.brush.color = i == 1 ? ui::colores::Red : ui::colores::Yellow;
            c.FillRect(r);
            ++drawnItems;
        };
        Rejilla.SetBounds(170, 70, 220, 100);
        Rejilla.SetColCount(2);
        Rejilla.SetRowCount(3);
        Rejilla.Cell(0, 0) = "Región";
        PanelAbajo.SetBounds(0, 180, 400, 120);
        PanelAbajo.color = ui::Color(253, 236, 192);
        Boton.SetBounds(10, 10, 100, 30);
        Boton.Caption = "Aceptar";
        Boton.onClick = [this] { ++clicks; };
        Nombre.SetBounds(120, 10, 120, 28);
        Barra.SetBounds(10, 50, 200, 16);
        Barra.Position = 50;
        cas.SetBounds(250, 10, 120, 24);
        cas.Caption = "Castellano";
        cas.SetChecked(true);
        cat.SetBounds(250, 40, 120, 24);
        cat.Caption = "Catal./Valenc.";
        Combo.SetBounds(10, 75, 160, 30);
        Combo.Items = {"Ramas", "Grupos"};
        Combo.Text = "Agrupar";
        Desliza.SetBounds(380, 10, 16, 100);
        Desliza.Max = 10;
    }
    ui::Image& Fondo = add<ui::Image>("Fondo");
    ui::ShadowLabel& Titulo = add<ui::ShadowLabel>("Titulo");
    ui::Shape& Circulo = add<ui::Shape>("Circulo");
    ui::ListBox& Lista = add<ui::ListBox>("Lista");
    ui::StringGrid& Rejilla = add<ui::StringGrid>("Rejilla");
    ui::Panel& PanelAbajo = add<ui::Panel>("PanelAbajo");
    ui::Button& Boton = addIn<ui::Button>(PanelAbajo, "Boton");
    ui::Edit& Nombre = addIn<ui::Edit>(PanelAbajo, "Nombre");
    ui::ProgressBar& Barra = addIn<ui::ProgressBar>(PanelAbajo, "Barra");
    ui::RadioButton& cas = addIn<ui::RadioButton>(PanelAbajo, "cas");
    ui::RadioButton& cat = addIn<ui::RadioButton>(PanelAbajo, "cat");
    ui::ComboBox& Combo = addIn<ui::ComboBox>(PanelAbajo, "Combo");
    ui::ScrollBar& Desliza = addIn<ui::ScrollBar>(PanelAbajo, "Desliza");
    // The interval is 20, but the timer is only started in the first test, after the snapshot.
    ui::Timer& Reloj = add<ui::Timer>("Reloj", 20);
    // Incremented by the handlers above and read by the tests.
    int drawnItems = 0, clicks = 0;
};

TEST(GtkBackend, DrawsComponentKindsAndRunsTimers) {
    auto app = MakeApp();
    if (!app) GTEST_SKIP() << "no display";
    auto& f = app->CreateForm<Muestra>();
    bool framed = false;
    // The loop below polls up to 200 times for this callback, so the first frame may arrive late
    // without hanging the test.
    app->backend().OnFirstFrame(f, [&] { framed = true; });
    f.Show();
    for (int i = 0; i < 200 && !framed; ++i) app->backend().Wait(10);
    ASSERT_TRUE(framed);
    EXPECT_GT(f.drawnItems, 0);

    const auto png = (std::filesystem::temp_directory_path() / "ui_gtk_muestra.png").string();
    std::ostringstream out;
    ui::Automation a(*app, out);
    // The script clicks the button, then the second radio button, then saves the form's snapshot
    // as a PNG.
    ASSERT_TRUE(a.RunText("click Muestra.Boton\nclick Muestra.cat\nsnapshot Muestra " + png + "\n")) << a.Error();
    EXPECT_EQ(f.clicks, 1);
    // cas and cat share PanelAbajo, so clicking cat must uncheck cas.
    EXPECT_FALSE(f.cas.Checked());
    const ui::Bitmap b = ui::Bitmap::LoadFromFile(png);
    ASSERT_EQ(b.Width(), 400);
    EXPECT_EQ(b.Pixel(345, 30), ui::colores::Blue);             // the shape
    EXPECT_EQ(b.Pixel(100, 95), ui::colores::Red);              // owner-drawn row 1
    EXPECT_EQ(b.Pixel(395, 2), ui::Color(0, 160, 0));           // the tiled picture
    EXPECT_EQ(b.Pixel(5, 295), ui::Color(253, 236, 192));        // the panel
    // The first loop scans the caption's box (10..310, 10..50). The threshold accepts reddish
    // shades, including antialiased ones, but not the green tile or the white shadow. The second
    // loop counts pixels in the button's rect that differ from the panel colour.
    int maroon = 0, buttonish = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 310; ++x)
            if (auto p = b.Pixel(x, y); p.r > 90 && p.g < 50 && p.b < 50) ++maroon;
    for (int y = 190; y < 220; ++y)
        for (int x = 10; x < 110; ++x)
            if (b.Pixel(x, y) != ui::Color(253, 236, 192)) ++buttonish;
    EXPECT_GT(maroon, 50);     // the caption over the picture
    EXPECT_GT(buttonish, 100);  // a real button is drawn there
    // Setting this variable keeps the PNG for inspection.
    if (!std::getenv("TASMIRA_KEEP_SNAPSHOTS")) std::filesystem::remove(png);  // to look at it

    int ticks = 0;
    // The handler stops its own timer on the third tick. Wait(300) then leaves room for more
    // ticks, so a count of exactly 3 shows that Stop took effect.
    f.Reloj.onTimer = [&] {
        if (++ticks == 3) f.Reloj.Stop();
    };
    f.Reloj.Start();
    app->backend().Wait(300);
    EXPECT_EQ(ticks, 3);
    f.Hide();
}

// Keys as the window gets them: Tab gives a real button GTK's focus and a drawn
// list its drawing area's; Space on the button clicks it once, not twice.
TEST(GtkBackend, TabMovesGtksFocusWithTheFormsAndKeysActOnce) {
    auto app = MakeApp();
    if (!app) GTEST_SKIP() << "no display";
    auto& f = app->CreateForm<Muestra>();
    f.Show();
    app->ProcessMessages();
    GtkWidget* win = nullptr;
    // The list of top-level windows is freed with g_list_free. The window is found by the caption
    // the form set.
    GList* tops = gtk_window_list_toplevels();
    for (GList* l = tops; l; l = l->next)
        if (g_strcmp0(gtk_window_get_title(GTK_WINDOW(l->data)), "Muestra") == 0) win = GTK_WIDGET(l->data);
    g_list_free(tops);
    ASSERT_NE(win, nullptr);
    // Builds a key press and sends it straight to the window's key-press-event signal, then runs
    // pending work. The window gets an extra reference because gdk_event_free releases the event's
    // window. The return value says whether a handler took the key.
    auto press = [&](guint keyval, guint state = 0) {
        GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
        e->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(win)));
        e->key.keyval = keyval;
        e->key.state = state;
        gboolean taken = FALSE;
        g_signal_emit_by_name(win, "key-press-event", e, &taken);
        gdk_event_free(e);
        app->ProcessMessages();
        return taken;
    };
    // Each Tab must be consumed. The loop gives up after 12 presses, and the ASSERT then reports
    // it.
    for (int i = 0; i < 12 && f.Focused() != &f.Lista; ++i) EXPECT_TRUE(press(GDK_KEY_Tab));
    ASSERT_EQ(f.Focused(), &f.Lista);
    // The list is drawn rather than native, so GTK's focus lands on the GtkFixed it draws in.
    EXPECT_TRUE(GTK_IS_FIXED(gtk_window_get_focus(GTK_WINDOW(win))));
    EXPECT_TRUE(press(GDK_KEY_Down));
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    // GDK reports Shift+Tab as ISO_Left_Tab with the shift bit set, so the test sends both.
    for (int i = 0; i < 12 && f.Focused() != &f.Boton; ++i) press(GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
    ASSERT_EQ(f.Focused(), &f.Boton);
    EXPECT_TRUE(GTK_IS_BUTTON(gtk_window_get_focus(GTK_WINDOW(win))));
    // Exactly one click shows that the form's key handling and the native button's activation do
    // not both fire.
    EXPECT_TRUE(press(GDK_KEY_space));
    EXPECT_EQ(f.clicks, 1);
    f.Hide();
}

// ShowModal runs a nested loop. The form's timer keeps ticking inside it, and on its second tick
// clicks the button whose ModalResult is Yes. That click ends the loop with Yes and hides the
// form.
TEST(GtkBackend, ModalFormRunsItsOwnLoopUntilAButtonAnswers) {
    auto app = MakeApp();
    if (!app) GTEST_SKIP() << "no display";
    ui::Form& d = app->CreateForm<ui::Form>("TForm4");
    d.SetClientSize(382, 144);
    auto& si = d.add<ui::Button>("ShadowSi");
    si.ModalResult = ui::mr::Yes;
    si.Default = true;
    // Timers keep running inside the modal loop: one of them answers.
    auto& reloj = d.add<ui::Timer>("Reloj", 50);
    int ticks = 0;
    reloj.onTimer = [&] {
        if (++ticks == 2) si.Click({1, 1});
    };
    reloj.Start();
    EXPECT_EQ(d.ShowModal(), ui::mr::Yes);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(d.Visible);
    reloj.Stop();
}

// The shown top-level window whose title is `title`.
GtkWindow* Shown(const std::string& title) {
    GtkWindow* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l; l = l->next) {
        GtkWindow* w = GTK_WINDOW(l->data);
        const char* t = gtk_window_get_title(w);
        if (t && title == t && gtk_widget_get_mapped(GTK_WIDGET(w))) found = w;
    }
    g_list_free(all);
    return found;
}

// Walks the widget tree depth first, collecting button labels and named icons. Children come in
// gtk_container_get_children order, which fixes the order the question test expects, yes before
// no. Buttons are containers too, so their children are also visited.
void Collect(GtkWidget* w, std::vector<std::string>& buttons, std::vector<std::string>& icons) {
    if (GTK_IS_BUTTON(w)) {
        if (const char* l = gtk_button_get_label(GTK_BUTTON(w))) buttons.push_back(l);
    } else if (GTK_IS_IMAGE(w) && gtk_image_get_storage_type(GTK_IMAGE(w)) == GTK_IMAGE_ICON_NAME) {
        const gchar* name = nullptr;
        gtk_image_get_icon_name(GTK_IMAGE(w), &name, nullptr);
        if (name) icons.push_back(name);
    }
    if (GTK_IS_CONTAINER(w)) {
        GList* kids = gtk_container_get_children(GTK_CONTAINER(w));
        for (GList* k = kids; k; k = k->next) Collect(GTK_WIDGET(k->data), buttons, icons);
        g_list_free(kids);
    }
}

TEST(GtkBackend, QuestionShowsItsIconAndTheProgramsWordsForYesAndNo) {
    // LANGUAGE is set before the backend starts, so GTK's own strings cannot vary with the
    // desktop. Only the program's captions should show on the buttons.
    setenv("LANGUAGE", "en", 1);  // a desktop in another language changes nothing
    auto app = MakeApp();
    if (!app) GTEST_SKIP() << "no display";
    struct Caso {
        std::string si, no;
        bool responde;
        int esperado;
    } casos[] = {{"Sí", "No", true, ui::mr::Yes}, {"Bai", "Ez", false, ui::mr::No}, {"Si", "Non", true, ui::mr::Yes}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.si);
        app->YesCaption = c.si;
        app->NoCaption = c.no;
        std::vector<std::string> buttons, icons;
        bool seen = false;
        // Looks at the box from inside its own loop, then answers it.
        const long long t = app->backend().StartTimer(20, [&] {
            GtkWindow* w = Shown("Tasmira");
            if (!w || seen) return;
            seen = true;
            Collect(GTK_WIDGET(w), buttons, icons);
            gtk_dialog_response(GTK_DIALOG(w), c.responde ? GTK_RESPONSE_YES : GTK_RESPONSE_NO);
        });
        const int r = app->MessageBox("¿Seguro que quieres salir?", "", ui::MsgKind::YesNoQuestion);
        // Stopped after MessageBox returns, so the next case starts with a fresh timer.
        app->backend().StopTimer(t);
        ASSERT_TRUE(seen);
        EXPECT_EQ(r, c.esperado);
        EXPECT_EQ(buttons, (std::vector<std::string>{c.si, c.no}));
        EXPECT_EQ(icons, std::vector<std::string>{"dialog-question"});
    }
}

TEST(GtkBackend, CentredFormOpensInTheMiddleOfTheDesktopAtItsOwnSize) {
    auto app = MakeApp();
    if (!app) GTEST_SKIP() << "no display";
    GdkRectangle wa;
    // Falls back to monitor 0 when the display reports no primary monitor.
    gdk_monitor_get_workarea(gdk_display_get_primary_monitor(gdk_display_get_default())
                                 ? gdk_display_get_primary_monitor(gdk_display_get_default())
                                 : gdk_display_get_monitor(gdk_display_get_default(), 0),
                             &wa);
    ui::Form& f = app->CreateForm<ui::Form>("Centrada");
    f.Caption = "Centrada";
    f.SetClientSize(400, 300);
    f.Show();
    GtkWindow* w = nullptr;
    while (!(w = Shown("Centrada"))) gtk_main_iteration();
    int x = 0, y = 0;
    // The client area's screen origin. For a 1280×1024 work area at (0, 0), the expected x is
    // (1280 − 400) / 2 = 440 and y is (1024 − 300) / 2 = 362. The vertical tolerance leaves room
    // for a title bar.
    gdk_window_get_origin(gtk_widget_get_window(GTK_WIDGET(w)), &x, &y);
    // With a window manager the frame shares the margins; without one this is exact.
    EXPECT_NEAR(x, wa.x + (wa.width - 400) / 2, 2);
    EXPECT_NEAR(y, wa.y + (wa.height - 300) / 2, 24);
    f.Hide();
}

}  // namespace

// Last: X11's macros (None, Status, ...) would clash with the names above.
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

namespace {

// A dock matches a running window to its launcher by the window class (X11)
// or the app id (Wayland) against the desktop entry; the packaging files and
// the backend must name the same program and icon.
TEST(GtkBackend, WindowClassAndIconMatchTheDesktopEntry) {
    // The packaging files are checked before a display is needed, so this half runs even where the
    // rest skips.
    const std::string pk = std::string(TASMIRA_SOURCE_DIR) + "/packaging/";
    const std::string entrada = pk + ui::kIdAplicacion + ".desktop";
    GKeyFile* kf = g_key_file_new();
    ASSERT_TRUE(g_key_file_load_from_file(kf, entrada.c_str(), G_KEY_FILE_NONE, nullptr)) << entrada;
    // Returns an empty string for a missing key and frees the string GLib allocated.
    auto clave = [&](const char* k) {
        gchar* v = g_key_file_get_string(kf, "Desktop Entry", k, nullptr);
        std::string r = v ? v : "";
        g_free(v);
        return r;
    };
    EXPECT_EQ(clave("StartupWMClass"), ui::kIdAplicacion);
    EXPECT_EQ(clave("Icon"), ui::kIcono);
    g_key_file_free(kf);
    EXPECT_TRUE(std::filesystem::exists(pk + ui::kIdAplicacion + ".metainfo.xml"));
    // Each hicolor size must exist and have exactly that many pixels per side.
    // gdk_pixbuf_get_file_info returns null when the file cannot be read.
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string png = pk + "icons/hicolor/" + std::to_string(lado) + "x" + std::to_string(lado) + "/apps/" + ui::kIcono + ".png";
        int w = 0, h = 0;
        EXPECT_TRUE(gdk_pixbuf_get_file_info(png.c_str(), &w, &h)) << png;
        EXPECT_EQ(w, lado) << png;
        EXPECT_EQ(h, lado) << png;
    }

    auto app = MakeApp();
    if (!app) GTEST_SKIP() << "no display";
    EXPECT_STREQ(gtk_window_get_default_icon_name(), ui::kIcono);
    ui::Form& f = app->CreateForm<ui::Form>("ConClase");
    f.Caption = "ConClase";
    f.SetClientSize(200, 100);
    f.Show();
    GtkWindow* w = nullptr;
    while (!(w = Shown("ConClase"))) gtk_main_iteration();
    GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(w));
    // WM_CLASS exists only on X11. Under Wayland the hint check is skipped. Both strings from
    // XGetClassHint are released with XFree.
    if (GDK_IS_X11_WINDOW(gw)) {
        XClassHint ch{};
        ASSERT_TRUE(XGetClassHint(GDK_WINDOW_XDISPLAY(gw), GDK_WINDOW_XID(gw), &ch));
        EXPECT_STREQ(ch.res_name, ui::kIdAplicacion);
        EXPECT_STREQ(ch.res_class, ui::kClaseVentana);
        XFree(ch.res_name);
        XFree(ch.res_class);
    }
    f.Hide();
}

}  // namespace
