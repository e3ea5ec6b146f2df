// What a screen reader is told: names of components and the parts of lists,
// trees and grids, and where a click on a part lands (scrolled into view first).
#include <gtest/gtest.h>

#include "ui/headless/headless.h"
#include "ui/ui.h"

namespace {

// Each test gets a fresh headless application and one form to add its controls to.
struct Accesible : ::testing::Test {
    ui::Application app{ui::CreateHeadlessBackend(1280, 1024, 96)};
    ui::Form& f = app.CreateForm<ui::Form>("TForm9");
};

TEST_F(Accesible, NamesComeFromTheRightField) {
    auto& puerta = f.add<ui::Label>("LabelCarreras");
    // An onClick handler makes this label a door, which takes its name from its hint before its
    // caption.
    puerta.onClick = [] {};
    auto& boton = f.add<ui::Button>("ButtonGrabar");
    boton.onClick = [] {};
    auto& dibujo = f.add<ui::PictureButton>("BotImprimir");
    auto& texto = f.add<ui::Label>("Label1");
    auto& mapa = f.add<ui::Image>("mapaComarcas");
    struct Caso {
        ui::Control* c;
        std::string caption, hint, accessible, esperado;
    };
    // Hints and captions are flattened: a line break, LF or CRLF, becomes one space and outer
    // spaces are trimmed, so "Estudios\nuniversitarios\n" becomes "Estudios universitarios".
    const Caso casos[] = {
        {&puerta, "Grados", "Estudios\nuniversitarios\n", "", "Estudios universitarios"},  // a door: its hint
        {&puerta, "Grados", "", "", "Grados"},                                           // no hint: the caption
        {&boton, "Grabar\r\ncambios", "Guarda el idioma", "", "Grabar cambios"},           // a real button: the caption
        {&dibujo, "Imprimir", "Imprime la lista", "", "Imprime la lista"},                 // a picture button: its hint
        {&texto, "  Hola ", "", "", "Hola"},
        {&texto, "", "", "", "Label1"},
        {&mapa, "", "", "", "Mapa comarcas"},                                            // only a name: made readable
        {&puerta, "Grados", "Estudios", "Puerta de los grados", "Puerta de los grados"},  // set by the screen
    };
    for (const Caso& k : casos) {
        // All three fields are set each time so one case's values do not carry into the next on
        // the same control.
        k.c->Caption = k.caption, k.c->Hint = k.hint, k.c->AccessibleName = k.accessible;
        EXPECT_EQ(ui::AccessibleNameOf(*k.c), k.esperado) << k.c->Name << " caption=" << k.caption;
    }
}

TEST_F(Accesible, ListRowsAreRevealedAndClickedInTheirMiddle) {
    auto& l = f.add<ui::ListBox>("Lista");
    // Two rows of 17 end at 34, so the third row, 34 to 51, is cut by the bottom at 50.
    l.SetBounds(0, 0, 120, 50);  // room for two whole rows of 17 and a part of the third
    for (int i = 0; i < 10; ++i) l.Add("fila\n" + std::to_string(i));
    l.ItemIndex = 3;
    auto v = ui::AccessibleItemsOf(l);
    ASSERT_EQ(v.size(), 10u);
    // The line break in the item text is read as a space.
    EXPECT_EQ(v[3].name, "fila 3");
    EXPECT_EQ(v[3].role, ui::AccessibleRole::ListItem);
    EXPECT_TRUE(v[3].selected);
    EXPECT_FALSE(v[0].selected);
    EXPECT_EQ(v[7].rect.height(), 0);  // scrolled out of view
    // Row 2 is cut by the bottom edge, row 7 out of view: both scroll in first.
    for (int fila : {0, 2, 7, 9}) {
        // Reveal scrolls the row into view and returns a point inside it. Mapping the point back
        // must give the same row, and the row must end within the height.
        const auto p = ui::RevealAccessibleItem(l, fila);
        ASSERT_TRUE(p) << fila;
        EXPECT_EQ(l.ItemAtPos(*p), fila);
        EXPECT_LE(l.ItemRect(fila).bottom, l.Height) << fila;
    }
    // Rows outside 0 to 9 give no point.
    EXPECT_FALSE(ui::RevealAccessibleItem(l, 10));
    EXPECT_FALSE(ui::RevealAccessibleItem(l, -1));
}

TEST_F(Accesible, TreeRowsClickPastTheExpandBoxAndSelectTheirNode) {
    auto& t = f.add<ui::TreeView>("Arbol");
    t.SetBounds(0, 0, 200, 40);
    const int rama = t.AddChild(-1, "Rama");
    for (int i = 0; i < 5; ++i) t.AddChild(rama, "Hoja " + std::to_string(i));
    t.FullExpand();
    auto v = ui::AccessibleItemsOf(t);
    // FullExpand shows the branch and its five leaves: six rows, the branch at level 0 and the
    // leaves at 1.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].level, 0);
    EXPECT_EQ(v[4].level, 1);
    EXPECT_EQ(v[4].role, ui::AccessibleRole::TreeItem);
    for (int fila : {0, 4, 5}) {
        const auto p = ui::RevealAccessibleItem(t, fila);
        ASSERT_TRUE(p) << fila;
        // VisibleNodes turns a row number into the node shown there, to compare with what the
        // click selects.
        const int nodo = t.VisibleNodes()[static_cast<std::size_t>(fila)];
        t.Click(*p);
        EXPECT_EQ(t.Selected, nodo) << fila;
        EXPECT_TRUE(t.GetNode(rama).expanded) << "the click must not fold the branch";
    }
}

TEST_F(Accesible, GridCellsNameHeadersAndScrollTheirRowIn) {
    auto& g = f.add<ui::StringGrid>("Rejilla");
    g.SetBounds(0, 0, 200, 80);
    g.SetColCount(2);
    g.SetRowCount(8);
    g.FixedRows = 1;
    g.DefaultColWidth = 90;
    g.DefaultRowHeight = 20;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 2; ++c) g.Cell(c, r) = std::to_string(c) + "," + std::to_string(r);
    // Items run row by row, two per row. Index 13 is 6×2+1, column 1 of row 6, whose text is
    // "1,6"; index 1 lies in the fixed row and so is a header.
    auto v = ui::AccessibleItemsOf(g);
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(v[1].role, ui::AccessibleRole::ColumnHeader);
    EXPECT_EQ(v[13].name, "1,6");
    EXPECT_EQ(v[13].role, ui::AccessibleRole::TableCell);
    // At 20 per row only rows 0 to 3 fit in 80, so row 6 must be scrolled in before its cell is
    // hit.
    const auto p = ui::RevealAccessibleItem(g, 13);
    ASSERT_TRUE(p);
    int c = -1, r = -1;
    ASSERT_TRUE(g.MouseToCell(*p, c, r));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 6);
}

TEST_F(Accesible, OtherControlsListWhatTheScreenSays) {
    auto& p = f.add<ui::PaintBox>("Grafico");
    // With no handler a paint box has no parts.
    EXPECT_TRUE(ui::AccessibleItemsOf(p).empty());
    p.onAccessibleItems = [] {
        ui::AccessibleItem a{"Sanidad: 12", ui::AccessibleRole::Bar, {10, 10, 60, 30}, "12"};
        ui::AccessibleItem b{"Isla", ui::AccessibleRole::Region, {0, 0, 40, 40}};
        b.point = ui::Point{5, 35};
        return std::vector<ui::AccessibleItem>{a, b};
    };
    EXPECT_EQ(ui::AccessibleItemsOf(p).size(), 2u);
    // Item a has no point, so its rect's middle is used: (10+60)/2 = 35 and (10+30)/2 = 20. Item
    // b's own point is returned as is.
    EXPECT_EQ(ui::RevealAccessibleItem(p, 0), (ui::Point{35, 20}));
    EXPECT_EQ(ui::RevealAccessibleItem(p, 1), (ui::Point{5, 35}));
}

}  // namespace
