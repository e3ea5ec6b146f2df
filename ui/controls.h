// Components of the form library. Each is a plain object holding its state:
// screens read and write the public fields freely; the backend shows the state
// after every event (a handler never has to ask for a repaint).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bitmap.h"
#include "canvas.h"
#include "types.h"

namespace ui {

class Application;
class Container;
class Form;

// Properties as text, for automation's dump and expect.
using PropList = std::vector<std::pair<std::string, std::string>>;

class Component {
public:
    explicit Component(std::string name) : Name(std::move(name)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    std::string Name;
    int Tag = 0;
    Form* owner = nullptr;

    virtual const char* Kind() const = 0;
    virtual void Props(PropList& out) const;
};

using MouseEvent = std::function<void(MouseButton, Shift, int x, int y)>;
using MoveEvent = std::function<void(Shift, int x, int y)>;
using WheelEvent = std::function<bool(int delta, Shift, Point)>;  // true: handled
using KeyEvent = std::function<void(int& key, Shift)>;

// Anything with a place on a form.
class Control : public Component {
public:
    using Component::Component;

    int Left = 0, Top = 0, Width = 64, Height = 24;
    bool Visible = true;
    bool Enabled = true;
    std::string Caption;
    std::string Hint;
    bool ShowHint = true;
    Cursor cursor = Cursor::Default;
    Color color = Color::None();  // None: the parent's colour
    Font font;
    Align align = Align::None;

    std::function<void()> onClick, onDblClick;
    MouseEvent onMouseDown, onMouseUp;
    MoveEvent onMouseMove, onMouseEnter, onMouseLeave;
    WheelEvent onMouseWheel;

    Container* Parent() const { return parent_; }
    void SetParent(Container& p);
    void SetBounds(int l, int t, int w, int h) { Left = l, Top = t, Width = w, Height = h; }
    Rect BoundsRect() const { return Rect::Bounds(Left, Top, Width, Height); }
    Rect ClientRect() const { return Rect::Bounds(0, 0, Width, Height); }
    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    // Visible and every parent up to the form visible.
    bool Showing() const;
    void BringToFront();
    void SendToBack();
    Point ToForm(Point p) const;  // control coordinates -> form client coordinates
    Color EffectiveColor() const;
    void Invalidate();  // the state did not change but the drawing must (owner draw)

    // Drawn by the library itself (no native widget).
    virtual bool Drawn() const { return true; }
    virtual bool IsContainer() const { return false; }
    virtual void Paint(Canvas& c);

    // Input with the library's own behaviour, then the events. Coordinates are
    // the control's own. Click() is a whole click at p (down, up, click).
    virtual void MouseDown(MouseButton b, Shift s, Point p);
    virtual void MouseUp(MouseButton b, Shift s, Point p);
    virtual void MouseMove(Shift s, Point p);
    virtual void Click(Point p);
    virtual void DblClick(Point p);
    virtual bool MouseWheel(int delta, Shift s, Point p);

    void Props(PropList& out) const override;

    // False when the last press was taken by the control itself (its scroll
    // strip): that press makes no click. Resets on reading.
    bool TakeClick() {
        const bool c = !pressTaken_;
        pressTaken_ = false;
        return c;
    }

    // Backend data (one peer per control); screens never touch it.
    void* peer = nullptr;

protected:
    bool pressTaken_ = false;

private:
    friend class Container;
    Container* parent_ = nullptr;
};

class Container : public Control {
public:
    using Control::Control;
    bool IsContainer() const override { return true; }
    const std::vector<Control*>& Children() const { return children_; }
    // Applies the alignment of the children (client, top, ...).
    void Realign();
    // Topmost visible child (recursively) at p (container coordinates); this when none.
    Control* ControlAt(Point p, bool enabledOnly = true);

private:
    friend class Control;
    std::vector<Control*> children_;
};

class Label : public Control {
public:
    using Control::Control;
    bool Transparent = false;
    bool WordWrap = false;
    bool AutoSize = false;  // Width/Height follow the caption (see TextWidth)
    Alignment alignment = Alignment::Left;
    Layout layout = Layout::Top;
    const char* Kind() const override { return "Label"; }
    int TextWidth() const;
    int TextHeight() const;
    void AdjustSize();  // AutoSize now (the backend also does it on every update)
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;
};

// A label drawn with a shadow of a second colour.
class ShadowLabel : public Label {
public:
    using Label::Label;
    Color ShadowColor = colores::Gray;
    int ShadowSize = 1;
    const char* Kind() const override { return "ShadowLabel"; }
    void Paint(Canvas& c) override;
};

class Button : public Control {
public:
    explicit Button(std::string name) : Control(std::move(name)) { Width = 75, Height = 25; }
    bool Default = false;  // Enter on the form clicks it
    bool Cancel = false;   // Escape on the form clicks it
    int ModalResult = mr::None;
    const char* Kind() const override { return "Button"; }
    bool Drawn() const override { return false; }
    void Click(Point p) override;
    void Paint(Canvas& c) override;  // headless look
};

// A button with a picture beside its caption.
class PictureButton : public Button {
public:
    using Button::Button;
    Bitmap Glyph;
    const char* Kind() const override { return "PictureButton"; }
    void Paint(Canvas& c) override;
};

enum class Bevel { None, Raised, Lowered };

class Panel : public Container {
public:
    explicit Panel(std::string name) : Container(std::move(name)) { Width = 185, Height = 41; }
    Bevel BevelOuter = Bevel::Raised;
    Alignment alignment = Alignment::Center;
    const char* Kind() const override { return "Panel"; }
    void Paint(Canvas& c) override;  // background, bevel and caption; children apart
};

class Image : public Control {
public:
    explicit Image(std::string name) : Control(std::move(name)) { Width = 105, Height = 105; }
    Bitmap Picture;
    bool Stretch = false;
    bool Center = false;
    bool Proportional = false;
    bool Transparent = false;  // the picture's key colour is not drawn
    const char* Kind() const override { return "Image"; }
    // Covers the control with copies of tile (the picture becomes control-sized).
    void Tile(const Bitmap& tile);
    // Drawing into the picture (made control-sized and white when empty).
    Canvas GetCanvas();
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;

private:
    Bitmap keyed_;  // Picture with its key colour removed, made when first drawn
    cairo_surface_t* keyedFrom_ = nullptr;
};

// A list of pictures of one fixed frame size.
class ImageList : public Component {
public:
    ImageList(std::string name, int w = 16, int h = 16) : Component(std::move(name)) {
        frames.FrameWidth = w, frames.FrameHeight = h;
    }
    ImageFrames frames;
    int Width() const { return frames.FrameWidth; }
    int Height() const { return frames.FrameHeight; }
    int Count() const { return frames.Count(); }
    void Add(const Bitmap& b) { frames.Add(b); }
    void AddStrip(const Bitmap& b) { frames.AddStrip(b); }
    void Draw(Canvas& c, int x, int y, int n) const { c.DrawFrame(x, y, frames, n); }
    const char* Kind() const override { return "ImageList"; }
};

enum class ShapeType { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

class Shape : public Control {
public:
    using Control::Control;
    ShapeType shape = ShapeType::Rectangle;
    Brush brush;
    Pen pen;
    const char* Kind() const override { return "Shape"; }
    void Paint(Canvas& c) override;
};

enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };

class BevelBox : public Control {
public:
    using Control::Control;
    BevelShape shape = BevelShape::Box;
    Bevel style = Bevel::Lowered;
    const char* Kind() const override { return "Bevel"; }
    void Paint(Canvas& c) override;
};

// A drawing area: onPaint draws it. Drawing outside onPaint (GetCanvas) stays
// until drawn over, as the charts need.
class PaintBox : public Control {
public:
    using Control::Control;
    std::function<void(Canvas&)> onPaint;
    Canvas GetCanvas();
    const char* Kind() const override { return "PaintBox"; }
    void Paint(Canvas& c) override;

private:
    Bitmap backing_;
};

struct DrawState {
    bool selected = false;
    bool focused = false;
    bool fixed = false;  // grid: a fixed cell
};

enum class ListStyle { Standard, OwnerDrawFixed, OwnerDrawVariable };

class ListBox : public Control {
public:
    explicit ListBox(std::string name) : Control(std::move(name)) { Width = 100, Height = 100; }
    std::vector<std::string> Items;
    ListStyle style = ListStyle::Standard;
    int ItemHeight = 17;
    int ItemIndex = -1;
    int TopIndex = 0;
    bool MultiSelect = false;
    std::vector<bool> Selected;  // per item; kept as long as Items by the list itself
    Color SelectionColor = colores::Navy;
    // Owner draw: the canvas comes with the brush and font set for the state.
    std::function<void(Canvas&, int index, Rect, DrawState)> onDrawItem;
    std::function<void(int index, int& height)> onMeasureItem;
    std::function<void()> onSelectionChange;

    int Count() const { return static_cast<int>(Items.size()); }
    void Clear();
    void Add(const std::string& s) { Items.push_back(s); }
    bool IsSelected(int i) const;
    void SetSelected(int i, bool on);
    int ItemHeightOf(int i) const;
    Rect ItemRect(int i) const;  // in control coordinates; empty when scrolled out
    // Item under p (control coordinates); -1 outside the items.
    int ItemAtPos(Point p) const;
    int VisibleCount() const;
    void ScrollTo(int top);
    bool Overflows() const;  // more items than fit: a scroll strip shows at the right
    int ItemsWidth() const;  // width left to the items

    const char* Kind() const override { return "ListBox"; }
    void Paint(Canvas& c) override;
    void MouseDown(MouseButton b, Shift s, Point p) override;
    void MouseUp(MouseButton b, Shift s, Point p) override;
    bool MouseWheel(int delta, Shift s, Point p) override;
    void Props(PropList& out) const override;
};

class StringGrid : public Control {
public:
    explicit StringGrid(std::string name) : Control(std::move(name)) { Width = 320, Height = 120; }
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols = 0, FixedRows = 0;
    int DefaultColWidth = 64, DefaultRowHeight = 24;
    std::vector<int> ColWidths, RowHeights;  // empty entries: the defaults
    int Col = 0, Row = 0;  // selected cell
    int TopRow = 0;        // first scrolled (non-fixed) row shown
    bool GridLines = true;
    Color FixedColor = colores::BtnFace;

    std::string& Cell(int c, int r);
    std::string CellText(int c, int r) const;
    int ColWidth(int c) const;
    int RowHeight(int r) const;
    Rect CellRect(int c, int r) const;  // control coordinates; empty when not shown
    bool MouseToCell(Point p, int& c, int& r) const;
    bool Overflows() const;  // rows below the bottom: a scroll strip shows at the right

    std::function<void(Canvas&, int col, int row, Rect, DrawState)> onDrawCell;
    std::function<void(int col, int row, bool& canSelect)> onSelectCell;

    const char* Kind() const override { return "StringGrid"; }
    void Paint(Canvas& c) override;
    void MouseDown(MouseButton b, Shift s, Point p) override;
    void MouseUp(MouseButton b, Shift s, Point p) override;
    bool MouseWheel(int delta, Shift s, Point p) override;
    void Props(PropList& out) const override;

private:
    int cols_ = 5, rows_ = 5;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
};

class ComboBox : public Control {
public:
    explicit ComboBox(std::string name) : Control(std::move(name)) { Width = 145, Height = 27; }
    std::vector<std::string> Items;
    int ItemIndex = -1;
    std::string Text;  // shown while no item is chosen
    std::function<void()> onChange;
    const char* Kind() const override { return "ComboBox"; }
    bool Drawn() const override { return false; }
    // Choosing an item as the user does.
    void Choose(int index);
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;
};

// A tree of text nodes with owner-drawn text colours and pictures.
class TreeView : public Control {
public:
    explicit TreeView(std::string name) : Control(std::move(name)) { Width = 200, Height = 200; }
    struct Node {
        std::string text;
        int parent = -1;  // -1: top level
        std::vector<int> children;
        bool expanded = false;
    };
    int DefaultNodeHeight = 18;
    int Indent = 18;
    const ImageList* Images = nullptr;
    int Selected = -1;  // node id
    int TopIndex = 0;   // first shown row
    // Before a node's text is drawn: set the canvas font (colour, style).
    std::function<void(Canvas&, int node)> onPaintText;
    // Picture of a node (-1 none).
    std::function<void(int node, bool selected, int& index)> onGetImageIndex;
    std::function<void(int node)> onChange;

    void Clear();
    int AddChild(int parent, const std::string& text);  // parent -1: top level; returns the id
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    const Node& GetNode(int id) const { return nodes_[static_cast<std::size_t>(id)]; }
    Node& GetNode(int id) { return nodes_[static_cast<std::size_t>(id)]; }
    int AbsoluteIndex(int id) const;  // position in the whole tree, depth first
    int Level(int id) const;
    void FullExpand();
    void FullCollapse();
    std::vector<int> VisibleNodes() const;
    int NodeAtPos(Point p) const;  // -1 when none
    bool Overflows() const;

    const char* Kind() const override { return "TreeView"; }
    void Paint(Canvas& c) override;
    void MouseDown(MouseButton b, Shift s, Point p) override;
    void MouseUp(MouseButton b, Shift s, Point p) override;
    void DblClick(Point p) override;
    bool MouseWheel(int delta, Shift s, Point p) override;
    void Props(PropList& out) const override;

private:
    std::vector<Node> nodes_;
};

// Read-only rich text: lines each with its own font and colour, word-wrapped.
class RichView : public Control {
public:
    explicit RichView(std::string name) : Control(std::move(name)) { Width = 300, Height = 200; }
    struct Line {
        std::string text;
        Font font;
    };
    std::vector<Line> Lines;
    int TopLine = 0;
    void Clear() { Lines.clear(), TopLine = 0; }
    void AddLine(const std::string& text) { Lines.push_back({text, font}); }
    void AddLine(const std::string& text, const Font& f) { Lines.push_back({text, f}); }
    std::string Text() const;  // all lines joined with '\n'
    const char* Kind() const override { return "RichView"; }
    void Paint(Canvas& c) override;
    void MouseDown(MouseButton b, Shift s, Point p) override;
    void MouseUp(MouseButton b, Shift s, Point p) override;
    bool MouseWheel(int delta, Shift s, Point p) override;
    void Props(PropList& out) const override;
};

class ScrollBar : public Control {
public:
    explicit ScrollBar(std::string name) : Control(std::move(name)) { Width = 17, Height = 120; }
    bool Vertical = true;
    int Min = 0, Max = 100, Position = 0;
    int SmallChange = 1, LargeChange = 1, PageSize = 0;
    std::function<void()> onChange;
    void SetPosition(int p);  // clamps; onChange when it moved
    const char* Kind() const override { return "ScrollBar"; }
    bool Drawn() const override { return false; }
    void Paint(Canvas& c) override;
    void Click(Point p) override;  // steps toward the clicked end
    bool MouseWheel(int delta, Shift s, Point p) override;
    void Props(PropList& out) const override;
};

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name) : Control(std::move(name)) { Width = 150, Height = 20; }
    int Min = 0, Max = 100, Position = 0;
    const char* Kind() const override { return "ProgressBar"; }
    bool Drawn() const override { return false; }
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;
};

// Radio buttons with the same parent exclude each other.
class RadioButton : public Control {
public:
    explicit RadioButton(std::string name) : Control(std::move(name)) { Width = 120, Height = 22; }
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    std::function<void()> onChange;
    const char* Kind() const override { return "RadioButton"; }
    bool Drawn() const override { return false; }
    void Click(Point p) override;
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;

private:
    bool checked_ = false;
};

class Edit : public Control {
public:
    explicit Edit(std::string name) : Control(std::move(name)) { Width = 120, Height = 25; }
    std::string Text;
    int MaxLength = 0;  // characters; 0 no limit
    bool ReadOnly = false;
    std::function<void()> onChange;
    void SetText(const std::string& t);  // as typed: cut to MaxLength, onChange
    const char* Kind() const override { return "Edit"; }
    bool Drawn() const override { return false; }
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;
};

// A repeating timer on the application's main loop (a virtual clock when headless).
class Timer : public Component {
public:
    Timer(std::string name, int interval = 1000, bool enabled = false)
        : Component(std::move(name)), interval_(interval), enabled_(enabled) {}
    ~Timer() override;
    std::function<void()> onTimer;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    void Start() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
    int Interval() const { return interval_; }
    void SetInterval(int ms);  // restarts a running timer
    const char* Kind() const override { return "Timer"; }
    void Props(PropList& out) const override;
    void Attach(Application* app);  // done by the form

private:
    void Arm();
    void Disarm();
    Application* app_ = nullptr;
    int interval_;
    bool enabled_;
    long long id_ = 0;
};

}  // namespace ui
