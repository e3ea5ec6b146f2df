// The keyboard on the headless backend: the focus and its tab order, the keys
// of lists, grids and trees (the same events as the mouse), Enter, Space and
// Escape, and the focus mark.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ui/automation.h"
#include "ui/headless/headless.h"
#include "ui/render.h"
#include "ui/ui.h"

namespace {

struct Keys : ::testing::Test {
    ui::Application app{ui::CreateHeadlessBackend(1280, 1024, 96)};
};

// A small screen: a background picture, a door, a text box on the door's
// line, a panel with a list and a button, and the way out at the bottom.
class Pantalla : public ui::Form {
public:
    explicit Pantalla(ui::Application& a) : ui::Form(a, "TPrueba") {
        SetClientSize(400, 400);
        color = ui::colores::White;
        Fondo.SetBounds(0, 0, 400, 400);
        Puerta.SetBounds(200, 10, 80, 30);
        Puerta.Transparent = true;
        Nombre.SetBounds(300, 20, 80, 24);  // lower than the door, but on its line
        Panel.SetBounds(10, 100, 300, 150);
        Lista.SetBounds(5, 5, 100, 68);
        Aceptar.SetBounds(150, 5, 75, 25);
        Salir.SetBounds(10, 350, 75, 25);
        Oculta.SetBounds(10, 60, 50, 20);
        Oculta.Visible = false;
        Apagado.SetBounds(100, 60, 50, 20);
        Apagado.Enabled = false;
        for (ui::Label* l : {&Puerta, &Oculta}) l->onClick = [this] { eventos.push_back("puerta"); };
        Puerta.onMouseDown = [this](ui::MouseButton, ui::Shift, int, int) { eventos.push_back("down"); };
        Puerta.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { eventos.push_back("up"); };
        Salir.onClick = [this] { eventos.push_back("salir"); };
        Aceptar.onClick = [this] { eventos.push_back("aceptar"); };
        Aceptar.Default = true;
        Salir.Cancel = true;
    }
    ui::Image& Fondo = add<ui::Image>("Fondo");  // no handler: not a stop
    ui::Label& Puerta = add<ui::Label>("Puerta");
    ui::Edit& Nombre = add<ui::Edit>("Nombre");
    ui::Panel& Panel = add<ui::Panel>("Panel");
    ui::ListBox& Lista = addIn<ui::ListBox>(Panel, "Lista");
    ui::Button& Aceptar = addIn<ui::Button>(Panel, "Aceptar");
    ui::Button& Salir = add<ui::Button>("Salir");
    ui::Label& Oculta = add<ui::Label>("Oculta");
    ui::Button& Apagado = add<ui::Button>("Apagado");
    std::vector<std::string> eventos;
};

std::vector<std::string> Nombres(const std::vector<ui::Control*>& v) {
    std::vector<std::string> n;
    for (auto* c : v) n.push_back(c->Name);
    return n;
}

TEST_F(Keys, TabFollowsReadingOrderWithinContainersAndSkipsWhatCannotAct) {
    Pantalla f(app);
    f.Show();
    const std::vector<std::string> lectura{"Puerta", "Nombre", "Lista", "Aceptar", "Salir"};
    EXPECT_EQ(Nombres(f.TabOrderList()), lectura);

    // Tab from nothing goes to the first, wraps at the end; Shift+Tab goes back.
    std::vector<std::string> visitados;
    for (int i = 0; i < 6; ++i) {
        f.Key(ui::key::Tab, {});
        visitados.push_back(f.Focused()->Name);
    }
    EXPECT_EQ(visitados, (std::vector<std::string>{"Puerta", "Nombre", "Lista", "Aceptar", "Salir", "Puerta"}));
    f.Key(ui::key::Tab, {true, false, false});
    EXPECT_EQ(f.Focused()->Name, "Salir");

    // A control that hides loses the focus; one shown again takes its place.
    f.Salir.Visible = false;
    EXPECT_EQ(f.Focused(), nullptr);
    f.Oculta.Visible = true;
    EXPECT_EQ(Nombres(f.TabOrderList()), (std::vector<std::string>{"Puerta", "Nombre", "Oculta", "Lista", "Aceptar"}));

    // TabOrder moves a control among its siblings; the panel's children keep theirs.
    f.Salir.Visible = true;
    f.Salir.TabOrder = 0;
    EXPECT_EQ(Nombres(f.TabOrderList()), (std::vector<std::string>{"Salir", "Puerta", "Nombre", "Oculta", "Lista", "Aceptar"}));

    // A press moves the focus to the control, or to its nearest parent that takes it.
    f.FocusByMouse(&f.Aceptar);
    EXPECT_EQ(f.Focused(), &f.Aceptar);
    f.FocusByMouse(&f.Fondo);
    EXPECT_EQ(f.Focused(), &f.Aceptar);  // a picture that does nothing keeps it where it was
}

TEST_F(Keys, EnterAndSpaceActAsAClickAndTheFormKeepsItsOwnKeysFirst) {
    Pantalla f(app);
    f.Show();
    f.Key(ui::key::Return, {});  // nothing focused: the default button
    EXPECT_EQ(f.eventos, (std::vector<std::string>{"aceptar"}));
    f.eventos.clear();

    f.SetFocus(&f.Puerta);
    f.Key(ui::key::Return, {});  // the door, with a mouse click's events in order
    f.Key(ui::key::Space, {});
    EXPECT_EQ(f.eventos, (std::vector<std::string>{"down", "up", "puerta", "down", "up", "puerta"}));
    f.eventos.clear();

    int vistas = 0;
    f.onKeyDown = [&](int& k, ui::Shift) {
        ++vistas;
        if (k == ui::key::Return) k = 0;  // the form's handler wins
    };
    f.Key(ui::key::Return, {});
    EXPECT_TRUE(f.eventos.empty());
    f.Key(ui::key::Escape, {});  // not handled by the form: the cancel button
    EXPECT_EQ(f.eventos, (std::vector<std::string>{"salir"}));
    EXPECT_EQ(vistas, 2);

    // A real button in focus takes Enter itself, not the default one.
    f.eventos.clear();
    f.SetFocus(&f.Salir);
    f.Key(ui::key::Space, {});
    EXPECT_EQ(f.eventos, (std::vector<std::string>{"salir"}));
}

TEST_F(Keys, EscapeClicksTheCancelButtonNestedDeepest) {
    Pantalla f(app);
    auto& cerrar = f.addIn<ui::Button>(f.Panel, "Cerrar");
    cerrar.Cancel = true;
    cerrar.onClick = [&] { f.eventos.push_back("cerrar"); };
    f.Show();
    f.Key(ui::key::Escape, {});
    f.Panel.Visible = false;
    f.Key(ui::key::Escape, {});
    EXPECT_EQ(f.eventos, (std::vector<std::string>{"cerrar", "salir"}));
}

// What a list, grid or tree reports, so that a key's events can be compared
// with a click's.
struct Registro {
    std::vector<std::string> v;
    void Conectar(ui::Control& c) {
        c.onMouseDown = [this](ui::MouseButton, ui::Shift, int, int) { v.push_back("down"); };
        c.onMouseUp = [this](ui::MouseButton, ui::Shift, int, int) { v.push_back("up"); };
        c.onClick = [this] { v.push_back("click"); };
        c.onDblClick = [this] { v.push_back("dbl"); };
    }
};

TEST_F(Keys, ListKeysMoveTheSelectionKeepingItInView) {
    struct Caso {
        const char* teclas;
        int desde, indice, arriba, cambios;
    };
    // Ten items of 17 pixels, four shown; a page is three rows.
    const Caso casos[] = {
        {"Down", -1, 0, 0, 1},    {"Up", 0, 0, 0, 0},       {"Down Down", 2, 4, 1, 2}, {"End", 0, 9, 6, 1},
        {"Home", 9, 0, 0, 1},     {"PageDown", 0, 3, 0, 1}, {"PageDown PageDown", 0, 6, 3, 2},
        {"PageUp", 5, 2, 2, 1},   {"Down", 9, 9, 6, 0},     {"Left", 3, 3, 0, 0},
    };
    for (const Caso& c : casos) {
        ui::Form f(app, "TLista");
        auto& l = f.add<ui::ListBox>("Lista");
    f.Show();
        f.Show();
        l.SetBounds(0, 0, 100, 68);
        for (int i = 0; i < 10; ++i) l.Add("fila " + std::to_string(i));
        l.ItemIndex = c.desde;
        if (c.desde > 3) l.ScrollTo(c.desde - 3);
        Registro r;
        r.Conectar(l);
        int cambios = 0;
        l.onSelectionChange = [&] { ++cambios; };
        f.SetFocus(&l);
        std::istringstream in(c.teclas);
        for (std::string t; in >> t;) f.Key(ui::KeyFromName(t), {});
        SCOPED_TRACE(std::string(c.teclas) + " from " + std::to_string(c.desde));
        EXPECT_EQ(l.ItemIndex, c.indice);
        EXPECT_EQ(l.TopIndex, c.arriba);
        EXPECT_EQ(cambios, c.cambios);
        EXPECT_TRUE(r.v.empty());  // walking the rows clicks none of them
    }
}

TEST_F(Keys, EnterOnAListIsAClickOnItsRowThenADoubleClickAndMultiSelectWaitsForSpace) {
    ui::Form f(app, "TLista");
    auto& l = f.add<ui::ListBox>("Lista");
    f.Show();
    l.SetBounds(0, 0, 100, 68);
    for (int i = 0; i < 10; ++i) l.Add("fila");
    Registro teclado, raton;
    teclado.Conectar(l);
    f.SetFocus(&l);
    f.Key(ui::key::Down, {});
    f.Key(ui::key::Return, {});
    EXPECT_EQ(teclado.v, (std::vector<std::string>{"down", "up", "click", "dbl"}));
    // The same row clicked with the mouse reports the same.
    raton.Conectar(l);
    const ui::Rect r = l.ItemRect(0);
    l.Click({r.left + r.width() / 2, r.top + r.height() / 2});
    l.DblClick({r.left + r.width() / 2, r.top + r.height() / 2});
    EXPECT_EQ(raton.v, (std::vector<std::string>{"down", "up", "click", "dbl"}));

    l.MultiSelect = true;
    l.ItemIndex = -1;
    f.Key(ui::key::Down, {});
    f.Key(ui::key::Down, {});
    EXPECT_EQ(l.ItemIndex, 1);
    EXPECT_FALSE(l.IsSelected(0));
    EXPECT_FALSE(l.IsSelected(1));
    f.Key(ui::key::Space, {});
    EXPECT_TRUE(l.IsSelected(1));
    f.Key(ui::key::Space, {});
    EXPECT_FALSE(l.IsSelected(1));
}

TEST_F(Keys, GridKeysMoveTheCellThroughOnSelectCellAndEnterClicksIt) {
    struct Caso {
        const char* teclas;
        int col, fila, arriba;
    };
    // Three columns, a fixed heading row and five rows, three of them shown;
    // the last column refuses to be chosen.
    const Caso casos[] = {
        {"Down", 0, 1, 1},       {"Down Down Down Down", 0, 4, 2}, {"End", 0, 5, 3},       {"End Home", 0, 1, 1},
        {"Down Right", 1, 1, 1}, {"Down Right Right", 1, 1, 1},    {"Down Left", 0, 1, 1}, {"PageDown", 0, 3, 1},
    };
    for (const Caso& c : casos) {
        ui::Form f(app, "TRejilla");
        auto& g = f.add<ui::StringGrid>("Rejilla");
        f.Show();
        g.SetColCount(3);
        g.SetRowCount(6);
        g.FixedRows = 1;
        g.DefaultRowHeight = 20;
        g.SetBounds(0, 0, 200, 80);
        g.TopRow = 1;
        std::vector<std::pair<int, int>> pedidas;
        g.onSelectCell = [&](int col, int row, bool& puede) {
            pedidas.push_back({col, row});
            puede = col < 2;
        };
        f.SetFocus(&g);
        std::istringstream in(c.teclas);
        for (std::string t; in >> t;) f.Key(ui::KeyFromName(t), {});
        SCOPED_TRACE(c.teclas);
        EXPECT_EQ(g.Col, c.col);
        EXPECT_EQ(g.Row, c.fila);
        EXPECT_EQ(g.TopRow, c.arriba);
        EXPECT_FALSE(pedidas.empty());
        Registro r;
        r.Conectar(g);
        f.Key(ui::key::Return, {});
        EXPECT_EQ(r.v, (std::vector<std::string>{"down", "up", "click", "dbl"}));
        EXPECT_EQ(pedidas.back(), std::make_pair(g.Col, g.Row));  // the click chose the same cell
    }
}

TEST_F(Keys, TreeKeysWalkExpandAndCollapse) {
    ui::Form f(app, "TArbol");
    auto& t = f.add<ui::TreeView>("Arbol");
    f.Show();
    t.SetBounds(0, 0, 200, 200);
    const int a = t.AddChild(-1, "A"), a1 = t.AddChild(a, "A1"), a2 = t.AddChild(a, "A2");
    const int b = t.AddChild(-1, "B");
    t.AddChild(b, "B1");
    std::vector<int> cambios;
    t.onChange = [&](int n) { cambios.push_back(n); };
    f.SetFocus(&t);
    struct Paso {
        const char* tecla;
        int elegido;
        bool aAbierto;
    };
    const Paso pasos[] = {
        {"Down", a, false}, {"Right", a, true},  {"Right", a1, true}, {"Down", a2, true}, {"Left", a, true},
        {"Left", a, false}, {"Down", b, false},  {"Home", a, false},  {"End", b, false},
    };
    for (const Paso& p : pasos) {
        f.Key(ui::KeyFromName(p.tecla), {});
        EXPECT_EQ(t.Selected, p.elegido) << p.tecla;
        EXPECT_EQ(t.GetNode(a).expanded, p.aAbierto) << p.tecla;
    }
    EXPECT_EQ(cambios, (std::vector<int>{a, a1, a2, a, b, a, b}));
    Registro r;
    r.Conectar(t);
    f.Key(ui::key::Space, {});
    EXPECT_EQ(r.v, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(t.Selected, b);
}

TEST_F(Keys, ScriptsPressTabShiftTabAndReadTheFocus) {
    Pantalla f(app);
    f.Show();
    std::ostringstream out;
    ui::Automation au(app, out);
    ASSERT_TRUE(au.RunText("expect TPrueba.focus = \"\"\n"
                           "key Tab\n"
                           "expect TPrueba.focus = Puerta\n"
                           "key Shift+Tab TPrueba\n"
                           "expect TPrueba.focus = Salir\n"
                           "click TPrueba.Lista 10 10\n"
                           "expect TPrueba.focus = Lista\n"
                           "key Space\n"
                           "key End\n"
                           "key PageUp\n"
                           "key Home\n"))
        << au.Error();
    EXPECT_EQ(f.Lista.ItemIndex, -1);  // an empty list takes the keys and does nothing
    EXPECT_FALSE(au.RunLine("key Meta+Tab"));
}

TEST_F(Keys, TheFocusMarkShowsOnceTheKeyboardIsUsed) {
    Pantalla f(app);
    f.Show();
    auto pixel = [&] {
        ui::Bitmap b(f.Width, f.Height);
        ui::Canvas c = b.GetCanvas();
        ui::RenderForm(f, c);
        return b.Pixel(f.Puerta.Left + 1, f.Puerta.Top + 1);
    };
    f.FocusByMouse(&f.Puerta);  // a click alone draws no mark
    EXPECT_EQ(pixel(), ui::colores::White);
    f.Key(ui::key::Tab, {});
    f.Key(ui::key::Tab, {true, false, false});
    ASSERT_EQ(f.Focused(), &f.Puerta);
    EXPECT_EQ(pixel(), ui::colores::Black);
}

TEST_F(Keys, AClickThatSwitchesTheViewLeavesTheFocusOnTheListThatNowShows) {
    // A list of branches that, once a row is chosen, gives way to the list of
    // that branch's degrees: the arrows must go on working without a click.
    Pantalla f(app);
    auto& segunda = f.addIn<ui::ListBox>(f.Panel, "Segunda");
    segunda.SetBounds(5, 80, 100, 60);
    segunda.Items = {"uno", "dos", "tres"};
    segunda.Visible = false;
    f.Lista.Items = {"a", "b"};
    f.Lista.onClick = [&] {
        f.Lista.Visible = false;
        segunda.Visible = true;
    };
    f.Show();
    std::ostringstream out;
    ui::Automation au(app, out);
    ASSERT_TRUE(au.RunText("click TPrueba.Lista row 1\n"
                           "expect TPrueba.focus = Segunda\n"
                           "key Down\n"
                           "expect TPrueba.Segunda.itemindex = 0\n"))
        << au.Error();
    // A view that shows no list leaves no focus behind to a hidden control.
    segunda.Visible = false;
    app.Sync();
    EXPECT_EQ(f.Focused(), nullptr);
}

}  // namespace
