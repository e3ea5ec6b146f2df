// Components on the headless backend: events, owner drawing, geometry of
// lists and grids, timers on the virtual clock, modal answers, pictures.
#include <glib.h>
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "ui/automation.h"
#include "ui/headless/headless.h"
#include "ui/ui.h"

namespace {

// Each test builds its own Application on a fresh headless backend created with
// CreateHeadlessBackend(1280, 1024, 96). hb() downcasts with static_cast, which is valid only
// because that factory made the backend; tests call it for the virtual clock (Now, Advance,
// ActiveTimers).
struct Fixture : ::testing::Test {
    ui::Application app{ui::CreateHeadlessBackend(1280, 1024, 96)};
    ui::HeadlessBackend& hb() { return static_cast<ui::HeadlessBackend&>(app.backend()); }
};

// A two-button form shaped like a yes/no question: Si is the default button with ModalResult 6, No
// is the cancel button with ModalResult 2. The close handler hides the name box and counts closes,
// so the tests can see each time the form closed.
class Dialog : public ui::Form {
public:
    // The reference members below are bound by add<> in declaration order before this body runs,
    // so the body can already set their properties.
    explicit Dialog(ui::Application& a) : ui::Form(a, "TForm4") {
        SetClientSize(382, 144);
        Si.Default = true;
        Si.ModalResult = 6;
        No.Cancel = true;
        No.ModalResult = 2;
        EditNombre.Visible = false;
        // The handler captures this, so it is only valid while the Dialog object lives.
        onClose = [this] { EditNombre.Visible = false; ++closes; };
    }
    ui::Label& LabelNombre = add<ui::Label>("LabelNombre");
    ui::Edit& EditNombre = add<ui::Edit>("EditNombre");
    ui::Button& Si = add<ui::Button>("ShadowSi");
    ui::Button& No = add<ui::Button>("ShadowNo");
    int closes = 0;
};

TEST_F(Fixture, ClickRunsHandlersAndButtonsSetModalResult) {
    Dialog d(app);
    int clicks = 0;
    d.Si.onClick = [&] { ++clicks; };
    // Clicking a button with a nonzero ModalResult runs its onClick and copies that result to the
    // owning form.
    d.Si.Click({5, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(d.ModalResult, 6);

    // Scripted answers: yes clicks the default button, no the cancel button,
    // a name is typed into the visible edit box first.
    app.QueueAnswer({ui::Answer::Kind::Yes, {}});
    // A Yes answer clicks the default button, so ShowModal returns Si's 6.
    EXPECT_EQ(d.ShowModal(), 6);
    app.QueueAnswer({ui::Answer::Kind::No, {}});
    // A No answer clicks the cancel button, giving No's 2.
    EXPECT_EQ(d.ShowModal(), 2);
    d.EditNombre.Visible = true;
    d.EditNombre.MaxLength = 3;
    // "Anabel" is typed into the now-visible box, and MaxLength 3 cuts it to "Ana" before the
    // default button is clicked.
    app.QueueAnswer({ui::Answer::Kind::Name, "Anabel"});
    EXPECT_EQ(d.ShowModal(), 6);
    EXPECT_EQ(d.EditNombre.Text, "Ana");
    EXPECT_FALSE(d.EditNombre.Visible);  // the form's close handler ran after each use
    EXPECT_EQ(d.closes, 3);
    EXPECT_FALSE(d.Visible);

    // Nobody answered: reported, and the dialog takes its cancel answer.
    std::string unanswered;
    // The report handler receives a text naming the waiting window: "form " followed by the class
    // name given to the Form constructor.
    app.onUnanswered = [&](const std::string& w) { unanswered = w; };
    // With the answer queue empty, ShowModal does not block; it returns mr::Cancel.
    EXPECT_EQ(d.ShowModal(), ui::mr::Cancel);
    EXPECT_EQ(unanswered, "form TForm4");
}

// Whatever bytes are typed, the box holds valid UTF-8 (what Pango is given),
// and its length limit counts letters.
TEST(Edit, TypedTextIsMadeValidUtf8BeforeItIsCut) {
    // Each case pairs the typed bytes and a length limit with the exact text expected in the box;
    // in every case with limit 0 the text keeps its full length.
    const struct {
        const char* typed;
        int max;
        const char* held;
    } cases[] = {
        {"Jos\xe9", 0, "Jos\xef\xbf\xbd"},                      // Latin-1 byte
        {"a\xc3", 0, "a\xef\xbf\xbd"},                          // cut sequence at the end
        {"\xed\xa0\x80x", 0, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdx"},  // a surrogate
        {"\xc0\xaf" "b", 0, "\xef\xbf\xbd\xef\xbf\xbd" "b"},           // overlong "/"
        {"\xff\xfeIES", 3, "\xef\xbf\xbd\xef\xbf\xbdI"},           // cut after three letters
        {"Mar\xc3\xad" "a", 4, "Mar\xc3\xad"},                      // valid text as it was
    };
    for (const auto& c : cases) {
        ui::Edit e("EditNombre");
        e.MaxLength = c.max;
        e.SetText(c.typed);
        // Streaming c.typed names the failing case in the test output.
        EXPECT_EQ(e.Text, c.held) << c.typed;
        // Validity is checked with GLib as well, so an expected string that was itself invalid
        // UTF-8 would still be caught.
        EXPECT_TRUE(g_utf8_validate(e.Text.data(), static_cast<gssize>(e.Text.size()), nullptr)) << c.typed;
    }
}

TEST_F(Fixture, KeysReachDefaultAndCancelButtonsAfterKeyPreview) {
    Dialog d(app);
    std::vector<int> seen;
    // The form's onKeyDown sees each key before any button does, and it may change the key;
    // setting it to 0 swallows it.
    d.onKeyDown = [&](int& k, ui::Shift) {
        seen.push_back(k);
        if (k == 'X') k = 0;  // handled: nothing else happens
    };
    d.Show();  // keys reach only buttons that are showing
    // Return reaches the default button, which sets the form's result to 6.
    d.Key(ui::key::Return, {});
    EXPECT_EQ(d.ModalResult, 6);
    // Escape reaches the cancel button, which sets 2.
    d.Key(ui::key::Escape, {});
    EXPECT_EQ(d.ModalResult, 2);
    // The result is reset so the next check can show that the swallowed key changed nothing.
    d.ModalResult = 0;
    d.Key('X', {});
    EXPECT_EQ(d.ModalResult, 0);
    // The handler saw all three keys, including the one it swallowed.
    EXPECT_EQ(seen, (std::vector<int>{ui::key::Return, ui::key::Escape, 'X'}));
}

TEST_F(Fixture, MessageBoxesTakeQueuedAnswersAndAreLogged) {
    // Answers are consumed in queue order: Yes goes to the first question box, No to the second.
    app.QueueAnswer({ui::Answer::Kind::Yes, {}});
    app.QueueAnswer({ui::Answer::Kind::No, {}});
    EXPECT_EQ(app.MessageBox("¿Salir?", "", ui::MsgKind::YesNoQuestion), ui::mr::Yes);
    // An information box takes no queued answer, so the No stays queued for the next question.
    app.ShowMessage("aviso");  // an information box takes no answer
    EXPECT_EQ(app.MessageBox("¿Salir?", "", ui::MsgKind::YesNoQuestion), ui::mr::No);
    // Messages logs the text of every box, question or information, in the order they were shown.
    EXPECT_EQ(app.Messages, (std::vector<std::string>{"¿Salir?", "aviso", "¿Salir?"}));
}

// The extension check looks only at the last path part: "x.y" in a folder name does not count as
// an extension, but ".txt" on the file does, in any letter case.
TEST_F(Fixture, SaveDialogAddsDefaultExtensionOnlyWhenMissing) {
    ui::SaveOptions o;
    o.defaultExt = "TXT";
    o.fileName = "Ana";
    struct Case { ui::Answer a; std::optional<std::string> want; };
    // A Yes accepts the proposed fileName, a Name answer replaces it, and No cancels, which gives
    // nullopt.
    const Case cases[] = {
        {{ui::Answer::Kind::Yes, {}}, "Ana.TXT"},
        {{ui::Answer::Kind::Name, "/tmp/x/notas"}, "/tmp/x/notas.TXT"},
        {{ui::Answer::Kind::Name, "/tmp/x.y/notas.txt"}, "/tmp/x.y/notas.txt"},
        {{ui::Answer::Kind::No, {}}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each SaveDialog call consumes exactly one queued answer, so one answer is queued per
        // case.
        app.QueueAnswer(c.a);
        EXPECT_EQ(app.SaveDialog(o), c.want);
    }
}

TEST_F(Fixture, RadioButtonsWithTheSameParentExcludeEachOther) {
    ui::Form f(app, "F");
    auto& panel = f.add<ui::Panel>("P");
    auto& cas = f.addIn<ui::RadioButton>(panel, "cas");
    auto& cat = f.addIn<ui::RadioButton>(panel, "cat");
    auto& other = f.add<ui::RadioButton>("other");
    other.SetChecked(true);
    cas.SetChecked(true);
    // Clicking cat unchecks its sibling cas in the same panel. "other" was checked first and stays
    // checked.
    cat.Click({1, 1});
    EXPECT_FALSE(cas.Checked());
    EXPECT_TRUE(cat.Checked());
    EXPECT_TRUE(other.Checked());  // another parent, another group
}

// Showing() holds only when the control and all its parents are visible. Visible is the control's
// own flag and is not changed when a parent is hidden.
TEST_F(Fixture, VisibilityFollowsParentsAndAlignmentFillsClient) {
    ui::Form f(app, "F");
    f.SetClientSize(1024, 768);
    auto& panel = f.add<ui::Panel>("P");
    auto& img = f.addIn<ui::Image>(panel, "I");
    f.Show();
    EXPECT_TRUE(img.Showing());
    panel.Hide();
    EXPECT_FALSE(img.Showing());
    EXPECT_TRUE(img.Visible);
    auto& back = f.add<ui::Image>("fondo");
    back.align = ui::Align::Client;
    // Realign lays out aligned children again; Align::Client then fills the whole 1024x768 client
    // area. Rects are left, top, right, bottom.
    f.Realign();
    EXPECT_EQ(back.BoundsRect(), (ui::Rect{0, 0, 1024, 768}));
    // Hit testing finds the topmost visible child.
    panel.Show();
    panel.SetBounds(10, 10, 100, 100);
    // back was added last and covers the whole form, so without SendToBack it would be topmost and
    // would win every hit test.
    back.SendToBack();
    // img's bounds are relative to the panel: the panel is at (10,10), so img covers form points
    // 15..35, and (20,20) hits it.
    img.SetBounds(5, 5, 20, 20);
    EXPECT_EQ(f.ControlAt({20, 20}), &img);
    // (50,50) is inside the panel but outside img; (500,500) is outside the panel, so only the
    // background is there.
    EXPECT_EQ(f.ControlAt({50, 50}), &panel);
    EXPECT_EQ(f.ControlAt({500, 500}), &back);
}

// 100 pixels of 20-pixel rows show 5 rows. ItemAtPos gives TopIndex plus y/ItemHeight: y 45 gives
// row 2, or row 5 once TopIndex is 3. Points above the list or right of its width give -1.
TEST_F(Fixture, ListBoxGeometryFixedAndVariableHeights) {
    ui::Form f(app, "F");
    auto& l = f.add<ui::ListBox>("L");
    l.SetBounds(0, 0, 200, 100);
    l.style = ui::ListStyle::OwnerDrawFixed;
    l.ItemHeight = 20;
    for (int i = 0; i < 10; ++i) l.Add("linea " + std::to_string(i));
    EXPECT_EQ(l.ItemAtPos({10, 0}), 0);
    EXPECT_EQ(l.ItemAtPos({10, 45}), 2);
    EXPECT_EQ(l.ItemAtPos({10, -1}), -1);
    EXPECT_EQ(l.ItemAtPos({250, 10}), -1);
    l.ScrollTo(3);
    EXPECT_EQ(l.TopIndex, 3);
    EXPECT_EQ(l.ItemAtPos({10, 45}), 5);
    // Row 4 is the second row shown when TopIndex is 3, so it spans y 20..40. The scroll strip
    // takes 14 pixels, so the rect ends at x 186 rather than 200.
    EXPECT_EQ(l.ItemRect(4), (ui::Rect{0, 20, 186, 40}));  // the scroll strip takes 14 pixels
    l.ScrollTo(100);  // the last page stays full
    // ScrollTo(100) is clamped to 10 items minus 5 shown rows, which gives 5.
    EXPECT_EQ(l.TopIndex, 5);
    l.MouseWheel(120, {}, {});
    // A wheel delta of +120 is one notch up, and it moves three rows: 5 becomes 2.
    EXPECT_EQ(l.TopIndex, 2);

    // Variable heights: even rows 10, odd rows 30.
    l.style = ui::ListStyle::OwnerDrawVariable;
    // The rows run 0:0..10, 1:10..40, 2:40..50, 3:50..80, 4:80..90, 5:90..120, so y 85 falls in
    // row 4 and y 99 in row 5.
    l.onMeasureItem = [](int i, int& h) { h = i % 2 ? 30 : 10; };
    // TopIndex is set back to 0 because the wheel left it at 2, which would shift every row.
    l.TopIndex = 0;
    EXPECT_EQ(l.ItemAtPos({1, 9}), 0);
    EXPECT_EQ(l.ItemAtPos({1, 10}), 1);
    EXPECT_EQ(l.ItemAtPos({1, 39}), 1);
    EXPECT_EQ(l.ItemAtPos({1, 40}), 2);
    EXPECT_EQ(l.ItemRect(3), (ui::Rect{0, 50, 186, 80}));
    EXPECT_EQ(l.ItemAtPos({1, 85}), 4);
    EXPECT_EQ(l.ItemAtPos({1, 99}), 5);
}

// The list is placed at (10,10), but clicks and the rects passed to onDrawItem are relative to the
// list's own corner.
TEST_F(Fixture, ListBoxOwnerDrawGetsEachShownItemWithItsRectangleAndState) {
    ui::Form f(app, "F");
    f.SetClientSize(300, 200);
    auto& l = f.add<ui::ListBox>("L");
    l.SetBounds(10, 10, 200, 50);
    l.style = ui::ListStyle::OwnerDrawFixed;
    l.ItemHeight = 20;
    l.Items = {"a", "b", "c", "d"};
    std::vector<std::tuple<int, ui::Rect, bool>> calls;
    l.onDrawItem = [&](ui::Canvas& c, int i, ui::Rect r, ui::DrawState s) {
        calls.emplace_back(i, r, s.selected);
        c.FillRect(r);
    };
    int clicks = 0;
    l.onClick = [&] { ++clicks; };
    // y 25 lies in the second 20-pixel row, so ItemIndex becomes 1 and onClick runs once.
    l.Click({5, 25});  // second row
    EXPECT_EQ(l.ItemIndex, 1);
    EXPECT_EQ(clicks, 1);
    f.Show();
    const auto png = (std::filesystem::temp_directory_path() / "ui_list.png").string();
    ASSERT_TRUE(app.backend().Snapshot(f, png));
    std::filesystem::remove(png);
    // Rows start at 0, 20 and 40 in a 50-pixel list, so the third row is drawn even though it is
    // cut. The fourth row starts at 60, below the bottom, and is skipped.
    ASSERT_EQ(calls.size(), 3u);  // the fourth row is below the list's bottom
    EXPECT_EQ(calls[0], std::make_tuple(0, ui::Rect{0, 0, 186, 20}, false));
    // Only the clicked row is passed with selected set.
    EXPECT_EQ(calls[1], std::make_tuple(1, ui::Rect{0, 20, 186, 40}, true));
    EXPECT_EQ(calls[2], std::make_tuple(2, ui::Rect{0, 40, 186, 60}, false));

    // A press on the scroll strip scrolls and is no click on a row.
    int ups = 0;
    l.onMouseUp = [&](ui::MouseButton, ui::Shift, int, int) { ++ups; };
    // x 195 is inside the 14-pixel strip at the right (186..200), and y 45 is at its bottom end,
    // so TopIndex goes from 0 to 1. Neither onClick nor onMouseUp runs, and the selection stays.
    l.Click({195, 45});  // the down arrow
    EXPECT_EQ(l.TopIndex, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(l.ItemIndex, 1);
    l.Click({195, 5});  // the up arrow
    EXPECT_EQ(l.TopIndex, 0);
    // A press on a row fires both onMouseUp and onClick.
    l.Click({5, 5});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ups, 1);

    // Multi-select toggles per item.
    l.MultiSelect = true;
    // With MultiSelect each click toggles that item's selection: item 0 is clicked twice and ends
    // unselected, item 2 is clicked once and ends selected.
    l.Click({5, 5});
    l.Click({5, 45});
    l.Click({5, 5});
    EXPECT_FALSE(l.IsSelected(0));
    EXPECT_TRUE(l.IsSelected(2));
}

// With 20-pixel rows and widths 50, 100 and 150, cell (col 1, row 2) spans x 50..150 and y 40..60.
// Cell and CellText take the column first. CellText returns "" for a cell outside the grid.
TEST_F(Fixture, GridCellsRectanglesAndSelection) {
    ui::Form f(app, "F");
    auto& g = f.add<ui::StringGrid>("G");
    g.SetBounds(0, 0, 300, 100);
    g.SetColCount(3);
    g.SetRowCount(10);
    g.FixedRows = 1;
    g.DefaultRowHeight = 20;
    g.ColWidths = {50, 100, 150};
    g.Cell(1, 2) = "Valencia";
    EXPECT_EQ(g.CellText(1, 2), "Valencia");
    EXPECT_EQ(g.CellText(7, 70), "");
    EXPECT_EQ(g.CellRect(1, 2), (ui::Rect{50, 40, 150, 60}));
    int c = 0, r = 0;
    ASSERT_TRUE(g.MouseToCell({60, 45}, c, r));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 2);
    // Scrolling keeps the fixed row 0 at the top. Row 4 comes next, at y 20..40, and rows 1..3
    // have an empty rect because they are not shown.
    g.TopRow = 4;  // rows 1..3 scrolled away, the fixed row stays
    EXPECT_EQ(g.CellRect(0, 0), (ui::Rect{0, 0, 50, 20}));
    EXPECT_EQ(g.CellRect(1, 2), (ui::Rect{}));
    EXPECT_EQ(g.CellRect(1, 4), (ui::Rect{50, 20, 150, 40}));
    bool allow = false;
    // onSelectCell can veto a selection by setting can to false. The first click leaves Row at 0;
    // the second one moves it to (1,4).
    g.onSelectCell = [&](int, int, bool& can) { can = allow; };
    g.Click({60, 25});
    EXPECT_EQ(g.Row, 0);
    allow = true;
    g.Click({60, 25});
    EXPECT_EQ(g.Row, 4);
    EXPECT_EQ(g.Col, 1);
    std::vector<std::pair<int, int>> drawn;
    g.onDrawCell = [&](ui::Canvas&, int col, int row, ui::Rect, ui::DrawState) { drawn.emplace_back(col, row); };
    f.Show();
    ASSERT_TRUE(app.backend().Snapshot(f, (std::filesystem::temp_directory_path() / "ui_grid.png").string()));
    // 100 pixels hold the fixed row plus rows 4..7, times 3 columns. Cells are drawn row by row,
    // so entry 3 is the first cell of row 4.
    EXPECT_EQ(drawn.size(), 3u * 5u);  // fixed row + rows 4..7
    EXPECT_EQ(drawn[3], std::make_pair(0, 4));
}

TEST_F(Fixture, TreeAbsoluteIndexAndRows) {
    ui::Form f(app, "F");
    auto& t = f.add<ui::TreeView>("tree");
    t.SetBounds(0, 0, 200, 200);
    // Passing -1 as the parent adds a root node. The returned ids are then used as parents, for
    // AbsoluteIndex and for comparisons.
    const int a = t.AddChild(-1, "Artes");
    const int a1 = t.AddChild(a, "Bellas Artes");
    const int b = t.AddChild(-1, "Ciencias");
    const int b1 = t.AddChild(b, "Física");
    // AbsoluteIndex is the position in depth-first order (Artes 0, Bellas Artes 1, Ciencias 2,
    // Física 3) whether or not nodes are expanded. VisibleNodes lists only the rows actually
    // shown, so collapsed children are left out.
    EXPECT_EQ(t.AbsoluteIndex(b1), 3);
    EXPECT_EQ(t.AbsoluteIndex(a1), 1);
    EXPECT_EQ(t.VisibleNodes(), (std::vector<int>{a, b}));
    t.FullExpand();
    // After FullExpand the rows are a, a1, b, b1, so row 2 is b.
    EXPECT_EQ(t.NodeAtPos({60, 2 * t.DefaultNodeHeight + 1}), b);
    int changed = -1;
    t.onChange = [&](int n) { changed = n; };
    // Clicking row 3 selects b1 and reports it through onChange.
    t.Click({60, 3 * t.DefaultNodeHeight + 1});
    EXPECT_EQ(t.Selected, b1);
    EXPECT_EQ(changed, b1);
    // x 4 on row 0 hits the expander rather than the text. It collapses a, which hides a1 and
    // moves b up to row 1.
    t.Click({4, 1});  // the expander of the first node
    EXPECT_FALSE(t.GetNode(a).expanded);
    EXPECT_EQ(t.NodeAtPos({60, 1 * t.DefaultNodeHeight + 1}), b);
}

// The four scrolling kinds, each built with 20 scrolling rows and room for 5; a
// kind's own first-row field (TopIndex, TopRow, TopLine) is read beside FirstRow().
struct Scroller {
    // Both members refer to a control owned by the form passed to MakeScroller, so a Scroller must
    // not outlive that form.
    ui::ScrollingControl* control;
    std::function<int()> ownFirst;
};

// Each kind is set up so that ScrollRows() is 20 and RowsShown() is 5. Any kind name not tested
// above produces a RichView. The kind string is also used as the control's name.
Scroller MakeScroller(ui::Form& f, const std::string& kind) {
    if (kind == "ListBox") {
        auto& l = f.add<ui::ListBox>(kind);
        l.style = ui::ListStyle::OwnerDrawFixed;
        l.ItemHeight = 20;
        for (int i = 0; i < 20; ++i) l.Add("fila");
        l.Height = 100;
        return {&l, [&l] { return l.TopIndex; }};
    }
    if (kind == "StringGrid") {  // with a fixed row above, which never scrolls
        auto& g = f.add<ui::StringGrid>(kind);
        g.SetRowCount(21);
        g.FixedRows = 1;
        g.DefaultRowHeight = 20;
        // The fixed row's 20 pixels plus 5 scrolling rows of 20 give 120.
        g.Height = 120;
        // TopRow counts the fixed row, so TopRow 1 is read as scroll position 0.
        return {&g, [&g] { return g.TopRow - g.FixedRows; }};
    }
    if (kind == "TreeView") {
        auto& t = f.add<ui::TreeView>(kind);
        for (int i = 0; i < 20; ++i) t.AddChild(-1, "rama");
        t.DefaultNodeHeight = 20;
        t.Height = 100;
        return {&t, [&t] { return t.TopIndex; }};
    }
    auto& r = f.add<ui::RichView>(kind);
    for (int i = 0; i < 20; ++i) r.AddLine("linea");
    r.Height = 2 + 5 * r.ScrollRowHeight(0);  // a margin of 2 above the first line
    return {&r, [&r] { return r.TopLine; }};
}

TEST_F(Fixture, ScrollingKindsAnswerWheelStripAndClampingAlike) {
    enum class Act { Wheel, UpArrow, DownArrow, TrackAbove, TrackBelow };
    struct Step {
        const char* what;
        Act act;
        int delta;
        int first;
    };
    // The last possible first row is 20 - 5 = 15. A notch (120) moves 3 rows, an arrow moves 1, a
    // track press moves a page of 5, and every move is clamped to 0..15. For example, 3 plus two
    // notches down (6) gives 9, and 12 plus a page gives 17, which is clamped to 15.
    const Step steps[] = {
        {"a notch down moves three rows", Act::Wheel, -120, 3},
        {"two notches more", Act::Wheel, -240, 9},
        {"ten notches stop where the last page is full", Act::Wheel, -1200, 15},
        {"a notch up", Act::Wheel, 120, 12},
        {"the up arrow moves one row", Act::UpArrow, 0, 11},
        {"the down arrow moves one row", Act::DownArrow, 0, 12},
        {"the track below the thumb moves a page, clamped", Act::TrackBelow, 0, 15},
        {"the down arrow at the end stays", Act::DownArrow, 0, 15},
        {"the track above the thumb moves a page", Act::TrackAbove, 0, 10},
        {"ten notches up stop at the first row", Act::Wheel, 1200, 0},
        {"the up arrow at the top stays", Act::UpArrow, 0, 0},
    };
    for (const std::string kind : {"ListBox", "StringGrid", "TreeView", "RichView"}) {
        SCOPED_TRACE(kind);
        ui::Form f(app, "F");
        f.SetClientSize(400, 400);
        const Scroller s = MakeScroller(f, kind);
        ui::ScrollingControl& c = *s.control;
        c.Width = 200;
        int clicks = 0, ups = 0;
        c.onClick = [&] { ++clicks; };
        c.onMouseUp = [&](ui::MouseButton, ui::Shift, int, int) { ++ups; };
        ASSERT_EQ(c.ScrollRows(), 20);
        ASSERT_TRUE(c.Overflows());
        ASSERT_EQ(c.RowsShown(), 5);
        // x sits 3 pixels inside the right edge, within the scroll strip.
        const int x = c.Width - 3;
        for (const Step& st : steps) {
            SCOPED_TRACE(st.what);
            switch (st.act) {
                // MouseWheel returns true when the control takes the wheel.
                case Act::Wheel: EXPECT_TRUE(c.MouseWheel(st.delta, {}, {10, 10})); break;
                case Act::UpArrow: c.Click({x, 2}); break;
                case Act::DownArrow: c.Click({x, c.Height - 2}); break;
                // The point just below the up arrow lies on the track above the thumb, and the
                // point just above the down arrow lies on the track below it.
                case Act::TrackAbove: c.Click({x, ui::ScrollingControl::kStripWidth + 1}); break;
                case Act::TrackBelow: c.Click({x, c.Height - ui::ScrollingControl::kStripWidth - 1}); break;
            }
            // The shared FirstRow() and the kind's own field must agree after every step.
            EXPECT_EQ(c.FirstRow(), st.first);
            EXPECT_EQ(s.ownFirst(), st.first);
        }
        // Presses on the strip are neither clicks nor releases for the screen.
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(ups, 0);

        // The screen's own wheel handler comes first.
        c.onMouseWheel = [](int, ui::Shift, ui::Point) { return true; };
        c.MouseWheel(-120, {}, {10, 10});
        EXPECT_EQ(c.FirstRow(), 0);
        c.onMouseWheel = nullptr;

        // Rows that all fit: no strip, the wheel stays at the top, and a press at
        // the right edge is a click like any other.
        c.Height = 1000;
        EXPECT_FALSE(c.Overflows());
        c.MouseWheel(-120, {}, {10, 10});
        EXPECT_EQ(c.FirstRow(), 0);
        c.Click({x, 2});
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Fixture, TimersRunOnTheVirtualClockInTimeOrder) {
    ui::Form f(app, "F");
    auto& fast = f.add<ui::Timer>("fast", 100);
    auto& slow = f.add<ui::Timer>("slow", 250, true);
    std::vector<std::string> log;
    fast.onTimer = [&] {
        log.push_back("f" + std::to_string(hb().Now()));
        // Stopping inside the handler at 300 prevents the ticks that would come at 400 and 500.
        if (hb().Now() >= 300) fast.Stop();  // a timer may stop itself
    };
    slow.onTimer = [&] { log.push_back("s" + std::to_string(hb().Now())); };
    fast.Start();
    hb().Advance(99);
    EXPECT_TRUE(log.empty());
    // The clock goes from 99 to 550. Ticks from both timers come out in time order.
    hb().Advance(451);  // to 550
    EXPECT_EQ(log, (std::vector<std::string>{"f100", "f200", "s250", "f300", "s500"}));
    EXPECT_FALSE(fast.Enabled());
    // Restarting counts from now; a changed interval restarts a running timer.
    log.clear();
    // Changing the interval of a running timer restarts it from now (550), so the next tick comes
    // at 650 and not at 600.
    slow.SetInterval(100);
    hb().Advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"s650"}));
    slow.Stop();
    // With both timers stopped, the backend has no active timers left.
    EXPECT_EQ(hb().ActiveTimers(), 0);
}

TEST_F(Fixture, TimersOfADestroyedFormNeverFire) {
    int fired = 0;
    {
        ui::Form f(app, "F");
        auto& t = f.add<ui::Timer>("t", 10, true);
        t.onTimer = [&] { ++fired; };
    }
    hb().Advance(100);
    EXPECT_EQ(fired, 0);
}

// A tiled image paints the very pixels a tiled picture holds, without
// keeping a control-sized picture, until something draws into it.
TEST(Bitmaps, ATiledImageIsPaintedAsAPattern) {
    // A 3x2 transparent tile whose only opaque pixel is blue at (0,0).
    ui::Bitmap tile(3, 2, ui::Color::None());  // transparent but one pixel
    {
        ui::Canvas c = tile.GetCanvas();
        c.brush.color = ui::colores::Blue;
        c.FillRect({0, 0, 1, 1});
    }
    ui::Image img("img");
    img.SetBounds(0, 0, 8, 5);
    img.Tile(tile);
    EXPECT_TRUE(img.Tiled());
    // Tile keeps only the pattern; Picture stays empty until something draws into the image.
    EXPECT_TRUE(img.Picture.Empty());
    ui::Bitmap pintado(8, 5, ui::colores::Black);
    {
        ui::Canvas c = pintado.GetCanvas();
        img.Paint(c);
    }
    // The painted pixels are compared with TileBitmap's output at every point of the 8x5 area.
    const ui::Bitmap esperado = ui::TileBitmap(tile, 8, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(pintado.Pixel(x, y), esperado.Pixel(x, y)) << x << "," << y;

    {
        // Getting the canvas turns the pattern into an 8x5 picture. Tiles start at multiples of 3
        // and 2, so (6,4) is a tile's blue corner, and red is drawn next to it.
        ui::Canvas c = img.GetCanvas();  // drawing makes the picture
        c.brush.color = ui::colores::Red;
        c.FillRect({7, 4, 8, 5});
    }
    EXPECT_FALSE(img.Tiled());
    EXPECT_EQ(img.Picture.Pixel(6, 4), ui::colores::Blue);
    EXPECT_EQ(img.Picture.Pixel(7, 4), ui::colores::Red);
}

TEST(Bitmaps, TileTransparencyAndFrames) {
    ui::Bitmap tile(3, 2, ui::colores::Red);
    tile.GetCanvas().brush.color = ui::colores::Blue;
    {
        ui::Canvas c = tile.GetCanvas();
        c.brush.color = ui::colores::Blue;
        c.FillRect({0, 0, 1, 1});
    }
    // A 3x2 tile repeated over 7x5 starts copies at x 0, 3, 6 and y 0, 2, 4, so those corners are
    // blue; (4,3) is offset (1,1) inside a tile and stays red.
    const ui::Bitmap t = ui::TileBitmap(tile, 7, 5);
    EXPECT_EQ(t.Width(), 7);
    EXPECT_EQ(t.Pixel(3, 2), ui::colores::Blue);  // a tile starts at every (3i, 2j)
    EXPECT_EQ(t.Pixel(6, 4), ui::colores::Blue);
    EXPECT_EQ(t.Pixel(4, 3), ui::colores::Red);

    ui::Bitmap key(4, 4, ui::colores::Green);
    {
        ui::Canvas c = key.GetCanvas();
        c.brush.color = ui::colores::Yellow;
        c.FillRect({1, 1, 3, 3});
    }
    // The bottom-left pixel (0,3) is green, so every green pixel becomes fully transparent, while
    // the yellow centre keeps its colour.
    key.MakeTransparent();  // the bottom-left pixel's colour goes
    EXPECT_EQ(key.Alpha(0, 3), 0);
    EXPECT_EQ(key.Pixel(1, 1), ui::colores::Yellow);

    ui::ImageFrames frames;
    frames.FrameWidth = 2;
    frames.FrameHeight = 2;
    ui::Bitmap strip(6, 2, ui::colores::White);
    {
        ui::Canvas c = strip.GetCanvas();
        c.brush.color = ui::colores::Navy;
        c.FillRect({4, 0, 6, 2});
    }
    // A 6x2 strip cut into 2x2 frames gives 3 frames, numbered from 0; frame 2 is the navy columns
    // 4..5.
    frames.AddStrip(strip);
    ASSERT_EQ(frames.Count(), 3);
    ui::Bitmap dst(4, 4, ui::colores::White);
    {
        ui::Canvas c = dst.GetCanvas();
        c.DrawFrame(1, 1, frames, 2);
        // Index 9 is past the last frame, so DrawFrame draws nothing and (0,0) stays white.
        c.DrawFrame(0, 0, frames, 9);  // no such frame: nothing
    }
    EXPECT_EQ(dst.Pixel(1, 1), ui::colores::Navy);
    EXPECT_EQ(dst.Pixel(0, 0), ui::colores::White);

    // A missing file gives an empty bitmap instead of an error.
    EXPECT_TRUE(ui::Bitmap::LoadFromFile("/nonexistent/chica.bmp").Empty());
}

TEST(Bitmaps, LoadsBmpWrittenByTheTest) {
    // A 2x1 24-bit BMP: blue then red (rows bottom-up, BGR, padded to 4 bytes).
    const unsigned char bmp[] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,
                                 0, 0, 0, 0, 8, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 255, 0, 0, 0, 0, 255, 0, 0};
    const auto path = std::filesystem::temp_directory_path() / "ui_test.bmp";
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(fp);
    std::fwrite(bmp, 1, sizeof bmp, fp);
    std::fclose(fp);
    const ui::Bitmap b = ui::Bitmap::LoadFromFile(path.string());
    // The file is removed before the asserts, so a failing assert cannot leave it behind.
    std::filesystem::remove(path);
    ASSERT_EQ(b.Width(), 2);
    EXPECT_EQ(b.Pixel(0, 0), ui::colores::Blue);
    EXPECT_EQ(b.Pixel(1, 0), (ui::Color{255, 0, 0}));
}

TEST_F(Fixture, SnapshotShowsComponentsAndTheSpriteLayer) {
    ui::Form f(app, "F");
    f.SetClientSize(200, 100);
    f.color = ui::colores::White;
    // The tiled green picture covers the whole client area, so any spot not drawn by something
    // else shows green.
    auto& fondo = f.add<ui::Image>("fondo");
    fondo.SetBounds(0, 0, 200, 100);
    fondo.Tile(ui::Bitmap(10, 10, ui::Color(0, 200, 0)));
    auto& lab = f.add<ui::Label>("lab");
    lab.SetBounds(10, 10, 100, 30);
    // A transparent label paints only its text, leaving the picture visible around it.
    lab.Transparent = true;
    lab.Caption = "Tasmira";
    lab.font.height = 20;
    lab.font.color = ui::colores::Maroon;
    auto& shape = f.add<ui::Shape>("s");
    shape.SetBounds(150, 50, 20, 20);
    shape.brush.color = ui::colores::Blue;
    shape.Visible = false;
    {
        // Drawing on the form's canvas before Show goes to a layer that the snapshot puts over the
        // components.
        ui::Canvas c = f.GetCanvas();  // a sprite over the picture
        c.brush.color = ui::colores::Yellow;
        c.FillRect({180, 0, 200, 20});
    }
    f.Show();
    const auto png = (std::filesystem::temp_directory_path() / "ui_snap.png").string();
    ASSERT_TRUE(app.backend().Snapshot(f, png));
    const ui::Bitmap b = ui::Bitmap::LoadFromFile(png);
    std::filesystem::remove(png);
    ASSERT_EQ(b.Width(), 200);
    EXPECT_EQ(b.Pixel(5, 90), ui::Color(0, 200, 0));       // the tiled picture
    EXPECT_EQ(b.Pixel(190, 10), ui::colores::Yellow);      // the sprite
    EXPECT_EQ(b.Pixel(160, 60), ui::Color(0, 200, 0));     // hidden shape not drawn
    int maroon = 0;
    // Text is antialiased, so the check counts dark-red pixels in the label's area rather than
    // comparing exact colours. The green background and the white form fail this test.
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 110; ++x)
            if (const auto p = b.Pixel(x, y); p.r > 90 && p.g < 40) ++maroon;
    EXPECT_GT(maroon, 30);  // the caption is there, over the picture
}

}  // namespace

namespace {

TEST_F(Fixture, RichTextTreeAndPaintBoxDrawTheirOwnColours) {
    ui::Form f(app, "F");
    f.SetClientSize(300, 200);
    auto& rich = f.add<ui::RichView>("RichSalidas");
    rich.SetBounds(0, 0, 150, 100);
    rich.color = ui::colores::White;
    ui::Font big;
    big.height = 30;
    big.bold = true;
    big.color = ui::colores::Red;
    rich.AddLine("Salidas", big);
    ui::Font small = big;
    small.color = ui::colores::Blue;
    rich.AddLine("Profesiones", small);
    auto& tree = f.add<ui::TreeView>("tree");
    tree.SetBounds(150, 0, 150, 100);
    const int top = tree.AddChild(-1, "WWWW");
    tree.AddChild(top, "MMMM");
    tree.FullExpand();
    tree.font.height = 16;
    tree.font.bold = true;
    // onPaintText sets the canvas font colour for each node just before its text is drawn, based
    // on its depth: maroon for the root, navy for the child.
    tree.onPaintText = [&](ui::Canvas& c, int node) { c.font.color = tree.Level(node) == 0 ? ui::colores::Maroon : ui::colores::Navy; };
    auto& pb = f.add<ui::PaintBox>("chart1");
    pb.SetBounds(0, 100, 300, 100);
    {
        // The paint box is at y 100, so its local points map to the form 100 pixels lower: local
        // (10,10) is form (10,110).
        ui::Canvas c = pb.GetCanvas();  // drawn outside any paint: it stays
        c.brush.color = ui::colores::Green;
        c.FillRect({0, 0, 50, 50});
    }
    int paints = 0;
    // The paint box's onPaint draws on top of what was kept; local (250..300, 50..100) is form
    // (250..300, 150..200).
    pb.onPaint = [&](ui::Canvas& c) {
        ++paints;
        c.brush.color = ui::colores::Yellow;
        c.FillRect({250, 50, 300, 100});
    };
    f.Show();
    const auto png = (std::filesystem::temp_directory_path() / "ui_kinds.png").string();
    ASSERT_TRUE(app.backend().Snapshot(f, png));
    const ui::Bitmap b = ui::Bitmap::LoadFromFile(png);
    std::filesystem::remove(png);
    // Counts the pixels in r for which pred holds, adding the bool as 0 or 1.
    auto count = [&](ui::Rect r, auto pred) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += pred(b.Pixel(x, y));
        return n;
    };
    const auto reddish = [](ui::Color p) { return p.r > 180 && p.g < 80 && p.b < 80; };
    const auto bluish = [](ui::Color p) { return p.b > 180 && p.r < 80 && p.g < 80; };
    // First line red above the second, blue, line.
    EXPECT_GT(count({0, 0, 150, 35}, reddish), 50);
    EXPECT_EQ(count({0, 0, 150, 35}, bluish), 0);
    EXPECT_GT(count({0, 35, 150, 100}, bluish), 50);
    // Tree: the top node maroon on row 0, the child navy on row 1.
    const auto maroon = [](ui::Color p) { return p.r > 90 && p.g < 40 && p.b < 40; };
    const auto navy = [](ui::Color p) { return p.b > 90 && p.r < 40 && p.g < 40; };
    // The tree rows are checked in 18-pixel bands, with the tree's left edge at x 150.
    EXPECT_GT(count({150, 0, 300, 18}, maroon), 20);
    EXPECT_GT(count({150, 18, 300, 36}, navy), 20);
    EXPECT_EQ(count({150, 18, 300, 36}, maroon), 0);
    EXPECT_EQ(b.Pixel(10, 110), ui::colores::Green);
    EXPECT_EQ(b.Pixel(290, 190), ui::colores::Yellow);
    // The snapshot painted the box exactly once.
    EXPECT_EQ(paints, 1);
}

TEST_F(Fixture, PrintToSendsAScreensReportToThePdf) {
    // The check reads the PDF back through pdftotext, so the test is skipped when that tool is
    // missing.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext not installed";
    ui::Form f(app, "TForm1");
    auto& bot = f.add<ui::Button>("BotImprimirN");
    bot.onClick = [&] {
        if (!app.PrintDialog()) return;
        ui::Printer& p = app.GetPrinter();
        p.Title = "el Tasmira";
        p.BeginDoc();
        p.GetCanvas().TextOut(200, 200, "Informe del grado");
        p.EndDoc();
    };
    f.Show();
    const auto pdf = (std::filesystem::temp_directory_path() / "ui_auto_print.pdf").string();
    std::ostringstream out;
    ui::Automation a(app, out);
    // The script clicks the print button both before and after print-to; only the file named by
    // print-to is checked. On failure the automation error is reported.
    ASSERT_TRUE(a.RunText("click TForm1.BotImprimirN\nprint-to " + pdf + "\nclick TForm1.BotImprimirN\n")) << a.Error();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    FILE* p = popen(("pdftotext '" + pdf + "' -").c_str(), "r");
    ASSERT_TRUE(p);
    char buf[256] = {};
    // Only the first 255 bytes of the extracted text are read, so the report line must come early
    // in the output.
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, p);
    pclose(p);
    EXPECT_NE(std::string(buf, n).find("Informe del grado"), std::string::npos);
    std::filesystem::remove(pdf);
}

}  // namespace
