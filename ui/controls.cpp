/*
 * Paints, hit-tests and describes the basic widgets of the screens. Each control draws itself
 * through a Canvas in its own client coordinates, turns mouse presses into selection or scrolling,
 * and lists its state as name/value pairs through Props, which first call the base class's Props.
 * Controls form a tree through Container children lists, and ControlAt searches that list from
 * last to first. The drawn lists (ListBox, StringGrid, TreeView, RichView) share a scroll strip at
 * the right edge whose geometry PaintStrip and StripPress compute the same way, and pressTaken_
 * records that a press hit the strip so the matching mouse-up is not passed on. Timer ties a
 * callback to the application's backend timer and syncs the application after each tick.
 */
#include "controls.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>

#include "application.h"
#include "form.h"

namespace ui {

namespace {
// Formatters that turn property values into the text Props reports.
std::string B(bool v) { return v ? "true" : "false"; }
std::string I(int v) { return std::to_string(v); }
// Colours print as #RRGGBB in hex, and a colour marked none prints "none"; buf holds the 7
// characters plus the terminator.
std::string C(Color c) {
    if (c.none) return "none";
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}
// Puts "|" between items and none at either end: {"a","b"} gives "a|b", and an empty list gives an
// empty string.
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "|" : "") + v[i];
    return s;
}
// Draws a one-pixel 3D edge, with left and top in one colour and right and bottom in the other;
// Raised puts white at top-left and Lowered swaps the colours. Each LineTo continues from the
// previous end point, clockwise from the top-left corner. Right and bottom are exclusive, hence
// the -1.
void Bevel3d(Canvas& c, const Rect& r, Bevel b) {
    if (b == Bevel::None) return;
    const Color hi = colores::White, lo = colores::Gray;
    c.pen.width = 1;
    c.pen.color = b == Bevel::Raised ? hi : lo;
    c.Line(r.left, r.bottom - 1, r.left, r.top);
    c.LineTo(r.right - 1, r.top);
    c.pen.color = b == Bevel::Raised ? lo : hi;
    c.LineTo(r.right - 1, r.bottom - 1);
    c.LineTo(r.left, r.bottom - 1);
}
// The scroll strip of drawn lists: arrows at both ends, a thumb between.
constexpr int kStrip = 14;

// Paints the strip in the right kStrip pixels of a w by h control. track is the height between the
// two arrow squares. The thumb's length is its share shown/total of the track, at least 12 pixels,
// and its top moves across track - len as first goes from 0 to total - shown. Example: h 114,
// total 40, shown 10, first 15 gives track 86, len 21, span 30, y = 14 + 65*15/30 = 46.
void PaintStrip(Canvas& c, int w, int h, int first, int shown, int total) {
    const Rect r{w - kStrip, 0, w, h};
    c.brush.color = Color(230, 230, 230);
    c.brush.style = BrushStyle::Solid;
    c.FillRect(r);
    c.brush.color = Color(160, 160, 160);
    // max(1, ...) keeps track positive on controls shorter than the two arrows, and span's max(1,
    // ...) avoids a division by zero when everything fits.
    const int track = std::max(1, h - 2 * kStrip);
    const int len = std::max(12, total > 0 ? track * shown / total : track);
    const int span = std::max(1, total - shown);
    const int y = kStrip + (track - len) * std::clamp(first, 0, span) / span;
    c.FillRect({r.left + 3, y, r.right - 3, y + len});
    c.pen.color = Color(120, 120, 120);
    c.pen.width = 1;
    const int mx = r.left + kStrip / 2;
    // Each arrow is four rows that widen by a pixel per side. The up arrow has its apex at row 4
    // and widens down to row 7; the down arrow has its apex at h-5 and widens up to h-8.
    for (int i = 0; i < 4; ++i) {
        c.Line(mx - i, 4 + i, mx + i + 1, 4 + i);
        c.Line(mx - i, h - 5 - i, mx + i + 1, h - 5 - i);
    }
}

// New first row after a press at y on the strip.
int StripPress(int h, int y, int first, int shown, int total) {
    // Repeats PaintStrip's thumb geometry so the hit areas match what was drawn. The arrow squares
    // move by one row, and the track above or below the thumb moves by a page (shown, at least 1).
    // The thumb itself leaves first unchanged. The result is not clamped; each caller clamps it to
    // its own range.
    if (y < kStrip) return first - 1;
    if (y >= h - kStrip) return first + 1;
    const int track = std::max(1, h - 2 * kStrip);
    const int len = std::max(12, total > 0 ? track * shown / total : track);
    const int span = std::max(1, total - shown);
    const int thumb = kStrip + (track - len) * std::clamp(first, 0, span) / span;
    if (y < thumb) return first - std::max(1, shown);
    if (y >= thumb + len) return first + std::max(1, shown);
    return first;
}
}  // namespace

// ---- Component / Control ---------------------------------------------------
void Component::Props(PropList& out) const {
    // The first entries of a Props list; subclass Props call this first, through Control::Props
    // for controls.
    out.push_back({"name", Name});
    out.push_back({"kind", Kind()});
    out.push_back({"tag", I(Tag)});
}

void Control::SetParent(Container& p) {
    // Setting the same parent again does nothing and keeps the control's place in the order.
    // Otherwise the control is unlinked from the old parent's children first, so it is listed
    // under only one parent. It joins the new parent at the end, where ControlAt finds it first.
    if (parent_ == &p) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = &p;
    p.children_.push_back(this);
}

bool Control::Showing() const {
    // A control shows only if it and every ancestor up to the root are Visible.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Visible) return false;
    return true;
}

void Control::BringToFront() {
    // Moves the control to the end of its parent's children, where ControlAt finds it first;
    // SendToBack below puts it at the start, where it is found last. Without a parent both do
    // nothing.
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    v.push_back(this);
}

void Control::SendToBack() {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    v.insert(v.begin(), this);
}

Point Control::ToForm(Point p) const {
    // Adds each control's Left/Top going up the chain but stops before the root, whose own
    // position is not added, so the result is relative to the root's client area.
    for (const Control* c = this; c && c->parent_; c = c->parent_) p.x += c->Left, p.y += c->Top;
    return p;
}

Color Control::EffectiveColor() const {
    // Takes the colour of the nearest control, itself included, that has one set; BtnFace when
    // none does.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->color.none) return c->color;
    return colores::BtnFace;
}

void Control::Invalidate() {
    // Asks the backend to repaint the owning form, and only while that form is Visible.
    if (owner && owner->Visible) owner->app.backend().Update(*owner);
}

void Control::Paint(Canvas& c) {
    // Fills with this control's own colour, not EffectiveColor, so a none colour leaves the
    // parent's painting showing through.
    if (color.none) return;
    c.brush.color = color;
    c.brush.style = BrushStyle::Solid;
    c.FillRect(ClientRect());
}

void Control::MouseDown(MouseButton b, Shift s, Point p) {
    if (onMouseDown) onMouseDown(b, s, p.x, p.y);
}
void Control::MouseUp(MouseButton b, Shift s, Point p) {
    if (onMouseUp) onMouseUp(b, s, p.x, p.y);
}
void Control::MouseMove(Shift s, Point p) {
    if (onMouseMove) onMouseMove(s, p.x, p.y);
}
void Control::Click(Point p) {
    // Replays a left press and release at p with no shift keys, so subclass MouseDown/MouseUp
    // logic such as list selection runs; onClick then fires only if TakeClick allows it.
    MouseDown(MouseButton::Left, {}, p);
    MouseUp(MouseButton::Left, {}, p);
    if (TakeClick() && onClick) onClick();
}
void Control::DblClick(Point) {
    if (onDblClick) onDblClick();
}
// Gives false when no handler is set, which lets the subclasses fall back to their own scrolling;
// a handler that returns true stops that.
bool Control::MouseWheel(int delta, Shift s, Point p) { return onMouseWheel && onMouseWheel(delta, s, p); }

void Control::Props(PropList& out) const {
    Component::Props(out);
    out.push_back({"left", I(Left)});
    out.push_back({"top", I(Top)});
    out.push_back({"width", I(Width)});
    out.push_back({"height", I(Height)});
    out.push_back({"visible", B(Visible)});
    out.push_back({"showing", B(Showing())});
    out.push_back({"enabled", B(Enabled)});
    out.push_back({"caption", Caption});
    out.push_back({"hint", Hint});
    out.push_back({"color", C(color)});
    out.push_back({"font.name", font.name});
    out.push_back({"font.size", I(font.size)});
    out.push_back({"font.height", I(font.height)});
    out.push_back({"font.color", C(font.color)});
    out.push_back({"font.bold", B(font.bold)});
    // Only HandPoint and No have names here; any other cursor reports "default".
    out.push_back({"cursor", cursor == Cursor::HandPoint ? "handpoint" : cursor == Cursor::No ? "no" : "default"});
}

// ---- Container -------------------------------------------------------------
void Container::Realign() {
    // Lays out aligned children in list order. Each Top/Bottom/Left/Right child takes a strip off
    // the matching edge of the remaining free rectangle, keeping its own height (top/bottom) or
    // width (left/right). Example: a 400x300 container with a Top child 40 high, then a Left child
    // 100 wide, leaves free = {100, 40, 400, 300}.
    Rect free = ClientRect();
    for (Control* c : children_) {
        if (!c->Visible || c->align == Align::None) continue;
        switch (c->align) {
            case Align::Top: c->SetBounds(free.left, free.top, free.width(), c->Height); free.top += c->Height; break;
            case Align::Bottom: c->SetBounds(free.left, free.bottom - c->Height, free.width(), c->Height); free.bottom -= c->Height; break;
            case Align::Left: c->SetBounds(free.left, free.top, c->Width, free.height()); free.left += c->Width; break;
            case Align::Right: c->SetBounds(free.right - c->Width, free.top, c->Width, free.height()); free.right -= c->Width; break;
            default: break;
        }
    }
    // Client-aligned children get whatever is left after the edge strips, hidden ones included;
    // several Client children overlap.
    for (Control* c : children_)
        if (c->align == Align::Client) c->SetBounds(free.left, free.top, free.width(), free.height());
    // Runs after this container's layout so nested containers lay out at their new size.
    for (Control* c : children_)
        if (c->IsContainer()) static_cast<Container*>(c)->Realign();
}

Control* Container::ControlAt(Point p, bool enabledOnly) {
    // Searches from the last child to the first so the topmost control wins. p is in this
    // container's client coordinates and is shifted by the child's Left/Top when descending. A
    // point on no visible child (or, with enabledOnly, no enabled one) returns the container
    // itself.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible || (enabledOnly && !c->Enabled) || !c->BoundsRect().contains(p)) continue;
        if (c->IsContainer()) return static_cast<Container*>(c)->ControlAt({p.x - c->Left, p.y - c->Top}, enabledOnly);
        return c;
    }
    return this;
}

// ---- Label -----------------------------------------------------------------
int Label::TextWidth() const { return MeasureTextWidth(font, Caption); }
int Label::TextHeight() const { return MeasureTextHeight(font, Caption); }
void Label::AdjustSize() {
    // A wrapped label keeps its Width and takes the height its wrapped caption needs; an unwrapped
    // label takes both measures of its caption, at the default 96 ppi.
    if (!AutoSize) return;
    if (WordWrap) {
        Height = MeasureWrappedHeight(font, Caption, Width);
    } else {
        Width = TextWidth();
        Height = TextHeight();
    }
}

void Label::Paint(Canvas& c) {
    if (!Transparent) {
        c.brush.color = EffectiveColor();
        c.brush.style = BrushStyle::Solid;
        c.FillRect(ClientRect());
    }
    c.font = font;
    // Only the canvas's copy of the font turns gray for a disabled label; the label's own font
    // stays as it is.
    if (!Enabled) c.font.color = colores::Gray;
    c.TextRect(ClientRect(), Caption, alignment, layout, WordWrap);
}

void Label::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"transparent", B(Transparent)});
    out.push_back({"wordwrap", B(WordWrap)});
}

void ShadowLabel::Paint(Canvas& c) {
    if (!Transparent) {
        c.brush.color = EffectiveColor();
        c.brush.style = BrushStyle::Solid;
        c.FillRect(ClientRect());
    }
    c.font = font;
    // The caption is drawn twice, first in ShadowColor and then in the font colour, so the text
    // covers its shadow.
    c.font.color = ShadowColor;
    Rect r = ClientRect();
    // The shadow rectangle is shifted by ShadowSize, not shrunk, so with the same alignment its
    // text lands ShadowSize pixels down and right of the main text.
    Rect sh{r.left + ShadowSize, r.top + ShadowSize, r.right + ShadowSize, r.bottom + ShadowSize};
    c.TextRect(sh, Caption, alignment, layout, WordWrap);
    c.font.color = font.color;
    c.TextRect(r, Caption, alignment, layout, WordWrap);
}

// ---- Buttons ---------------------------------------------------------------
void Button::Click(Point p) {
    Control::Click(p);
    // After the usual click, a ModalResult other than None is copied to the owning form's
    // ModalResult.
    if (ModalResult != mr::None && owner) owner->ModalResult = ModalResult;
}

void Button::Paint(Canvas& c) {
    c.brush.color = color.none ? colores::BtnFace : color;
    c.brush.style = BrushStyle::Solid;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    c.font = font;
    if (!Enabled) c.font.color = colores::Gray;
    c.TextRect(ClientRect(), Caption, Alignment::Center, Layout::Center, false);
}

void PictureButton::Paint(Canvas& c) {
    c.brush.color = color.none ? colores::BtnFace : color;
    c.brush.style = BrushStyle::Solid;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    // The glyph sits 4 pixels from the left, centred vertically. The caption starts 4 pixels past
    // it and is left-aligned, or is centred across the whole button when there is no glyph.
    int x = 4;
    if (!Glyph.Empty()) {
        c.Draw(x, (Height - Glyph.Height()) / 2, Glyph);
        x += Glyph.Width() + 4;
    }
    c.font = font;
    c.TextRect({x, 0, Width, Height}, Caption, Glyph.Empty() ? Alignment::Center : Alignment::Left, Layout::Center);
}

// ---- Panel -----------------------------------------------------------------
void Panel::Paint(Canvas& c) {
    c.brush.color = EffectiveColor();
    c.brush.style = BrushStyle::Solid;
    c.FillRect(ClientRect());
    Bevel3d(c, ClientRect(), BevelOuter);
    if (!Caption.empty()) {
        c.font = font;
        // The caption wraps inside a 2-pixel margin, which leaves the bevel lines uncovered.
        c.TextRect({2, 2, Width - 2, Height - 2}, Caption, alignment, Layout::Center, true);
    }
}

// ---- Image -----------------------------------------------------------------
void Image::Tile(const Bitmap& tile) { Picture = TileBitmap(tile, Width, Height); }

Canvas Image::GetCanvas() {
    // An image without a picture gets a blank one at the control's current size, so drawing on the
    // returned canvas lands in Picture.
    if (Picture.Empty()) Picture = Bitmap(Width, Height);
    return Picture.GetCanvas();
}

void Image::Paint(Canvas& c) {
    if (Picture.Empty()) return;
    const Bitmap* b = &Picture;
    if (Transparent) {
        // Transparent pictures draw from a copy passed through MakeTransparent. The copy is
        // rebuilt when Picture's surface pointer differs from the one it was made from, or when
        // the copy is empty.
        if (keyedFrom_ != Picture.surface() || keyed_.Empty()) {
            keyed_ = Picture.Clone();
            keyed_.MakeTransparent();
            keyedFrom_ = Picture.surface();
        }
        b = &keyed_;
    }
    if (Stretch) {
        Rect r = ClientRect();
        if (Proportional) {
            // Uses the smaller of the two scale factors so the whole picture fits. A 200x100
            // picture in a 100x100 control gets k = 0.5 and draws at 100x50, at y 25 when centred.
            const double k = std::min(static_cast<double>(Width) / b->Width(), static_cast<double>(Height) / b->Height());
            const int w = static_cast<int>(b->Width() * k), h = static_cast<int>(b->Height() * k);
            r = Center ? Rect::Bounds((Width - w) / 2, (Height - h) / 2, w, h) : Rect::Bounds(0, 0, w, h);
        }
        c.StretchDraw(r, *b);
    } else if (Center) {
        // When the picture is bigger than the control the offsets go negative, which crops it
        // equally on both sides.
        c.Draw((Width - b->Width()) / 2, (Height - b->Height()) / 2, *b);
    } else {
        c.Draw(0, 0, *b);
    }
}

void Image::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"picture", Picture.Empty() ? "empty" : I(Picture.Width()) + "x" + I(Picture.Height())});
}

// ---- Shape / Bevel ---------------------------------------------------------
void Shape::Paint(Canvas& c) {
    // The canvas takes the shape's whole brush and pen.
    c.brush = brush;
    c.pen = pen;
    int w = Width, h = Height;
    // Square, Circle and RoundSquare use the shorter side for both sizes, and every shape is
    // centred. Example: a 100x60 Circle draws in a 60x60 box at x 20.
    if (shape == ShapeType::Square || shape == ShapeType::Circle || shape == ShapeType::RoundSquare) w = h = std::min(w, h);
    const Rect r = Rect::Bounds((Width - w) / 2, (Height - h) / 2, w, h);
    switch (shape) {
        case ShapeType::Rectangle:
        case ShapeType::Square: c.Rectangle(r); break;
        case ShapeType::RoundRect:
        // The corner radii are a quarter of the shorter side.
        case ShapeType::RoundSquare: c.RoundRect(r, std::min(w, h) / 4, std::min(w, h) / 4); break;
        case ShapeType::Ellipse:
        case ShapeType::Circle: c.Ellipse(r); break;
    }
}

// Box draws one bevel around the control, and Frame adds an opposite bevel one pixel inside it,
// giving a double line. The line shapes draw two adjacent one-pixel lines at their edge, first in
// colour a and then in colour b.
void BevelBox::Paint(Canvas& c) {
    const Rect r = ClientRect();
    const Color a = style == Bevel::Lowered ? colores::Gray : colores::White;
    const Color b = style == Bevel::Lowered ? colores::White : colores::Gray;
    c.pen.width = 1;
    switch (shape) {
        case BevelShape::Box:
        case BevelShape::Frame:
            Bevel3d(c, r, style);
            if (shape == BevelShape::Frame) Bevel3d(c, {1, 1, Width - 1, Height - 1}, style == Bevel::Lowered ? Bevel::Raised : Bevel::Lowered);
            break;
        case BevelShape::TopLine: c.pen.color = a; c.Line(0, 0, Width, 0); c.pen.color = b; c.Line(0, 1, Width, 1); break;
        case BevelShape::BottomLine: c.pen.color = a; c.Line(0, Height - 2, Width, Height - 2); c.pen.color = b; c.Line(0, Height - 1, Width, Height - 1); break;
        case BevelShape::LeftLine: c.pen.color = a; c.Line(0, 0, 0, Height); c.pen.color = b; c.Line(1, 0, 1, Height); break;
        case BevelShape::RightLine: c.pen.color = a; c.Line(Width - 2, 0, Width - 2, Height); c.pen.color = b; c.Line(Width - 1, 0, Width - 1, Height); break;
    }
}

// ---- PaintBox --------------------------------------------------------------
Canvas PaintBox::GetCanvas() {
    // The backing bitmap follows the control's size. On a change a new transparent bitmap is made
    // and the old content is copied to its top-left, so drawings survive a resize wherever they
    // still fit.
    if (backing_.Width() != Width || backing_.Height() != Height) {
        Bitmap n(Width, Height, Color::None());
        if (!backing_.Empty()) n.GetCanvas().Draw(0, 0, backing_);
        backing_ = n;
    }
    Canvas c = backing_.GetCanvas();
    c.font = font;
    return c;
}

void PaintBox::Paint(Canvas& c) {
    // onPaint draws into the backing bitmap, not onto the screen canvas, and the bitmap is copied
    // to the screen afterwards. Without onPaint, whatever was drawn earlier through GetCanvas is
    // shown again.
    if (onPaint) {
        Canvas b = GetCanvas();
        onPaint(b);
    }
    if (!backing_.Empty()) c.Draw(0, 0, backing_);
}

// ---- ListBox ---------------------------------------------------------------
void ListBox::Clear() {
    Items.clear();
    Selected.clear();
    ItemIndex = -1;
    TopIndex = 0;
}

// A single-select list takes ItemIndex as its selection. A multi-select list uses Selected, which
// may be shorter than Items; entries missing from it count as unselected.
bool ListBox::IsSelected(int i) const {
    if (i < 0 || i >= Count()) return false;
    if (!MultiSelect) return i == ItemIndex;
    return static_cast<std::size_t>(i) < Selected.size() && Selected[static_cast<std::size_t>(i)];
}

void ListBox::SetSelected(int i, bool on) {
    // Out-of-range indices are ignored. In single-select mode, turning an item off clears
    // ItemIndex only when ItemIndex is that item. Selected grows to the item count before it is
    // written.
    if (i < 0 || i >= Count()) return;
    if (!MultiSelect) {
        if (on) ItemIndex = i;
        else if (ItemIndex == i) ItemIndex = -1;
        return;
    }
    if (Selected.size() < Items.size()) Selected.resize(Items.size(), false);
    Selected[static_cast<std::size_t>(i)] = on;
}

int ListBox::ItemHeightOf(int i) const {
    // Rows are 17 pixels high when ItemHeight is not positive, and variable owner-draw lists let
    // onMeasureItem change the height per item. Heights below 1 become 1, so every loop over rows
    // advances.
    int h = ItemHeight > 0 ? ItemHeight : 17;
    if (style == ListStyle::OwnerDrawVariable && onMeasureItem) onMeasureItem(i, h);
    return std::max(1, h);
}

bool ListBox::Overflows() const {
    // True once the heights counted from the first item, not from TopIndex, pass Height; the strip
    // then appears and ItemsWidth narrows the rows by kStrip.
    int y = 0;
    for (int k = 0; k < Count(); ++k)
        if ((y += ItemHeightOf(k)) > Height) return true;
    return false;
}

int ListBox::ItemsWidth() const { return Overflows() ? std::max(0, Width - kStrip) : Width; }

Rect ListBox::ItemRect(int i) const {
    // Rows above TopIndex, and rows starting at or below the bottom edge, give an empty Rect; the
    // last shown row may be partly cut off.
    if (i < TopIndex || i >= Count()) return {};
    int y = 0;
    for (int k = TopIndex; k < i; ++k) {
        y += ItemHeightOf(k);
        if (y >= Height) return {};
    }
    return Rect::Bounds(0, y, ItemsWidth(), ItemHeightOf(i));
}

int ListBox::ItemAtPos(Point p) const {
    // Walks down from TopIndex until p.y falls inside a row; points in the strip, above the top or
    // below the last shown row give -1.
    if (p.x < 0 || p.x >= ItemsWidth() || p.y < 0) return -1;
    int y = 0;
    for (int k = std::max(0, TopIndex); k < Count(); ++k) {
        const int h = ItemHeightOf(k);
        if (p.y < y + h) return k;
        y += h;
        if (y >= Height) break;
    }
    return -1;
}

int ListBox::VisibleCount() const {
    int y = 0, n = 0;
    // Counts only the rows that fit wholly from TopIndex; the result is at least 1 so a page step
    // always moves.
    for (int k = std::max(0, TopIndex); k < Count() && y + ItemHeightOf(k) <= Height; ++k) y += ItemHeightOf(k), ++n;
    return std::max(1, n);
}

void ListBox::ScrollTo(int top) {
    // The last page stays full: the top never passes the point where the last item shows.
    int last = Count() - 1, y = 0;
    int maxTop = Count();
    for (int k = last; k >= 0; --k) {
        y += ItemHeightOf(k);
        if (y > Height) break;
        maxTop = k;
    }
    if (maxTop >= Count()) maxTop = std::max(0, Count() - 1);
    TopIndex = std::clamp(top, 0, std::max(0, maxTop));
}

void ListBox::Paint(Canvas& c) {
    const Color bg = color.none ? colores::White : color;
    c.brush.color = bg;
    c.brush.style = BrushStyle::Solid;
    c.FillRect(ClientRect());
    // Selected grows here as well, so IsSelected can read an entry for every row.
    if (Selected.size() < Items.size()) Selected.resize(Items.size(), false);
    int y = 0;
    const int w = ItemsWidth();
    for (int i = std::max(0, TopIndex); i < Count() && y < Height; ++i) {
        const int h = ItemHeightOf(i);
        const Rect r = Rect::Bounds(0, y, w, h);
        DrawState st;
        st.selected = IsSelected(i);
        st.focused = i == ItemIndex;
        // Save/Restore around each row bound that row's clip to its own rectangle.
        c.Save();
        c.SetClip(r);
        // The brush is set to the selection or background colour before onDrawItem runs, so a
        // handler can fill the row with it; selected rows get white text.
        c.brush.color = st.selected ? SelectionColor : bg;
        c.brush.style = BrushStyle::Solid;
        c.font = font;
        if (st.selected) c.font.color = colores::White;
        if (style != ListStyle::Standard && onDrawItem) {
            onDrawItem(c, i, r, st);
        } else {
            c.FillRect(r);
            c.TextRect({r.left + 2, r.top, r.right, r.bottom}, Items[static_cast<std::size_t>(i)], Alignment::Left, Layout::Center);
        }
        c.Restore();
        y += h;
    }
    // The strip is drawn only when the rows were narrowed for it.
    if (w < Width) PaintStrip(c, Width, Height, TopIndex, VisibleCount(), Count());
}

void ListBox::MouseDown(MouseButton b, Shift s, Point p) {
    // A press in the strip scrolls and marks the press as taken, so neither the press nor the
    // later release reaches the mouse handlers.
    if (p.x >= ItemsWidth() && Overflows()) {
        pressTaken_ = true;
        ScrollTo(StripPress(Height, p.y, TopIndex, VisibleCount(), Count()));
        return;
    }
    pressTaken_ = false;
    const int i = ItemAtPos(p);
    // A left press on an item makes it ItemIndex (toggling it in multi-select lists) and fires
    // onSelectionChange, even when the same item is pressed again.
    if (i >= 0 && b == MouseButton::Left) {
        if (MultiSelect) SetSelected(i, !IsSelected(i));
        ItemIndex = i;
        if (onSelectionChange) onSelectionChange();
    }
    Control::MouseDown(b, s, p);
}

void ListBox::MouseUp(MouseButton b, Shift s, Point p) {
    if (!pressTaken_) Control::MouseUp(b, s, p);
}

bool ListBox::MouseWheel(int delta, Shift s, Point p) {
    if (Control::MouseWheel(delta, s, p)) return true;
    // Each 120-unit wheel notch scrolls three rows, and a positive delta scrolls up. Integer
    // division drops partial notches, so a delta of 60 does not scroll.
    ScrollTo(TopIndex - delta / 120 * 3);
    return true;
}

void ListBox::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"items", Join(Items)});
    out.push_back({"count", I(Count())});
    out.push_back({"itemindex", I(ItemIndex)});
    out.push_back({"topindex", I(TopIndex)});
    // "text" is listed only while an item is chosen, and "selected" lists the chosen indices
    // separated by commas.
    if (ItemIndex >= 0 && ItemIndex < Count()) out.push_back({"text", Items[static_cast<std::size_t>(ItemIndex)]});
    std::string sel;
    for (int i = 0; i < Count(); ++i)
        if (IsSelected(i)) sel += (sel.empty() ? "" : ",") + I(i);
    out.push_back({"selected", sel});
}

// ---- StringGrid ------------------------------------------------------------
void StringGrid::SetColCount(int n) { cols_ = std::max(0, n); }
void StringGrid::SetRowCount(int n) {
    // Shrinking drops the stored rows beyond the new count; growing stores nothing, because Cell
    // adds rows when they are used.
    rows_ = std::max(0, n);
    if (cells_.size() > static_cast<std::size_t>(rows_)) cells_.resize(static_cast<std::size_t>(rows_));
}

std::string& StringGrid::Cell(int c, int r) {
    // Cells outside the grid are kept too (a screen may fill before sizing).
    c = std::max(0, c), r = std::max(0, r);
    if (cells_.size() <= static_cast<std::size_t>(r)) cells_.resize(static_cast<std::size_t>(r) + 1);
    auto& row = cells_[static_cast<std::size_t>(r)];
    if (row.size() <= static_cast<std::size_t>(c)) row.resize(static_cast<std::size_t>(c) + 1);
    return row[static_cast<std::size_t>(c)];
}

std::string StringGrid::CellText(int c, int r) const {
    // Cells never stored read as empty strings, and reading stores nothing.
    if (c < 0 || r < 0 || static_cast<std::size_t>(r) >= cells_.size()) return {};
    const auto& row = cells_[static_cast<std::size_t>(r)];
    return static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : std::string();
}

int StringGrid::ColWidth(int c) const {
    // A missing or negative ColWidths entry means DefaultColWidth; RowHeight follows the same rule
    // with DefaultRowHeight.
    if (c >= 0 && static_cast<std::size_t>(c) < ColWidths.size() && ColWidths[static_cast<std::size_t>(c)] >= 0)
        return ColWidths[static_cast<std::size_t>(c)];
    return DefaultColWidth;
}

int StringGrid::RowHeight(int r) const {
    if (r >= 0 && static_cast<std::size_t>(r) < RowHeights.size() && RowHeights[static_cast<std::size_t>(r)] >= 0)
        return RowHeights[static_cast<std::size_t>(r)];
    return DefaultRowHeight;
}

Rect StringGrid::CellRect(int c, int r) const {
    // Columns do not scroll, so x is the sum of the widths of the columns before c. Fixed rows
    // stay at the top, and scrolling rows continue below them from top, which is TopRow but never
    // above FixedRows. Example: FixedRows 1, TopRow 5, rows 20 high: row 5 is at y 20, row 6 at y
    // 40, and rows 1 to 4 give empty Rects.
    if (c < 0 || c >= cols_ || r < 0 || r >= rows_) return {};
    int x = 0;
    for (int k = 0; k < c; ++k) x += ColWidth(k);
    const int top = std::max(TopRow, FixedRows);
    int y = 0;
    if (r < FixedRows) {
        for (int k = 0; k < r; ++k) y += RowHeight(k);
    } else {
        if (r < top) return {};
        for (int k = 0; k < FixedRows; ++k) y += RowHeight(k);
        for (int k = top; k < r; ++k) y += RowHeight(k);
    }
    if (y >= Height || x >= Width) return {};
    return Rect::Bounds(x, y, ColWidth(c), RowHeight(r));
}

bool StringGrid::Overflows() const {
    // Counts every row from 0, whatever TopRow is.
    int y = 0;
    for (int r = 0; r < rows_; ++r)
        if ((y += RowHeight(r)) > Height) return true;
    return false;
}

bool StringGrid::MouseToCell(Point p, int& col, int& row) const {
    // Points in the strip are refused first. Cells with an empty Rect, which are scrolled off or
    // out of view, never match.
    if (Overflows() && p.x >= Width - kStrip) {
        col = row = -1;
        return false;
    }
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            const Rect cr = CellRect(c, r);
            if (cr.width() > 0 && cr.contains(p)) {
                col = c, row = r;
                return true;
            }
        }
    col = row = -1;
    return false;
}

void StringGrid::Paint(Canvas& c) {
    const Color bg = color.none ? colores::White : color;
    c.brush.color = bg;
    c.brush.style = BrushStyle::Solid;
    c.FillRect(ClientRect());
    // Each cell is clipped to itself, filled with FixedColor if fixed and with the background
    // otherwise, then drawn by onDrawCell or as plain text. st marks the non-fixed cell at (Col,
    // Row) as selected.
    for (int r = 0; r < rows_; ++r)
        for (int k = 0; k < cols_; ++k) {
            const Rect cr = CellRect(k, r);
            if (cr.width() <= 0) continue;
            DrawState st;
            st.fixed = r < FixedRows || k < FixedCols;
            st.selected = !st.fixed && r == Row && k == Col;
            c.Save();
            c.SetClip(cr);
            c.brush.color = st.fixed ? FixedColor : bg;
            c.brush.style = BrushStyle::Solid;
            c.font = font;
            c.FillRect(cr);
            if (onDrawCell) onDrawCell(c, k, r, cr, st);
            else c.TextRect({cr.left + 2, cr.top, cr.right, cr.bottom}, CellText(k, r), Alignment::Left, Layout::Center);
            c.Restore();
            // Grid lines are drawn after Restore, outside the cell's clip, on the last pixel
            // column and last pixel row of the cell.
            if (GridLines) {
                c.pen.color = colores::Silver;
                c.pen.width = 1;
                c.Line(cr.right - 1, cr.top, cr.right - 1, cr.bottom - 1);
                c.Line(cr.left, cr.bottom - 1, cr.right - 1, cr.bottom - 1);
            }
        }
    if (Overflows()) {
        int fixedH = 0;
        for (int r = 0; r < FixedRows; ++r) fixedH += RowHeight(r);
        // The strip counts only scrolling rows, and it estimates how many show from
        // DefaultRowHeight rather than from each row's own height.
        const int shown = std::max(1, (Height - fixedH) / std::max(1, DefaultRowHeight));
        PaintStrip(c, Width, Height, std::max(TopRow, FixedRows) - FixedRows, shown, rows_ - FixedRows);
    }
}

void StringGrid::MouseDown(MouseButton b, Shift s, Point p) {
    // Strip presses work as in ListBox, and TopRow stays between FixedRows and the last position
    // that still fills a page.
    if (Overflows() && p.x >= Width - kStrip) {
        pressTaken_ = true;
        int fixedH = 0;
        for (int k = 0; k < FixedRows; ++k) fixedH += RowHeight(k);
        const int shown = std::max(1, (Height - fixedH) / std::max(1, DefaultRowHeight));
        const int first = StripPress(Height, p.y, std::max(TopRow, FixedRows) - FixedRows, shown, rows_ - FixedRows);
        TopRow = FixedRows + std::clamp(first, 0, std::max(0, rows_ - FixedRows - shown));
        return;
    }
    pressTaken_ = false;
    int c = 0, r = 0;
    // Only non-fixed cells can be selected, and onSelectCell may refuse the selection by clearing
    // can.
    if (b == MouseButton::Left && MouseToCell(p, c, r) && r >= FixedRows && c >= FixedCols) {
        bool can = true;
        if (onSelectCell) onSelectCell(c, r, can);
        if (can) Col = c, Row = r;
    }
    Control::MouseDown(b, s, p);
}

void StringGrid::MouseUp(MouseButton b, Shift s, Point p) {
    if (!pressTaken_) Control::MouseUp(b, s, p);
}

bool StringGrid::MouseWheel(int delta, Shift s, Point p) {
    if (Control::MouseWheel(delta, s, p)) return true;
    // Scrolls one row per 120-unit notch, keeping TopRow between FixedRows and the last row.
    TopRow = std::clamp(std::max(TopRow, FixedRows) - delta / 120, FixedRows, std::max(FixedRows, rows_ - 1));
    return true;
}

void StringGrid::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"colcount", I(cols_)});
    out.push_back({"rowcount", I(rows_)});
    out.push_back({"col", I(Col)});
    out.push_back({"row", I(Row)});
    out.push_back({"toprow", I(TopRow)});
    for (int r = 0; r < rows_; ++r) {
        std::vector<std::string> v;
        for (int c = 0; c < cols_; ++c) v.push_back(CellText(c, r));
        out.push_back({"row" + I(r), Join(v)});
    }
}

// ---- ComboBox --------------------------------------------------------------
void ComboBox::Choose(int i) {
    // -1 is accepted and clears the choice but leaves Text as it was; onChange fires even when i
    // is already the current index.
    if (i < -1 || i >= static_cast<int>(Items.size())) return;
    ItemIndex = i;
    if (i >= 0) Text = Items[static_cast<std::size_t>(i)];
    if (onChange) onChange();
}

void ComboBox::Paint(Canvas& c) {
    c.brush.color = colores::White;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    c.font = font;
    // Shows the chosen item, or Text when none is chosen; the right 18 pixels hold the drop-down
    // button box.
    const std::string t = ItemIndex >= 0 && ItemIndex < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(ItemIndex)] : Text;
    c.TextRect({4, 0, Width - 18, Height}, t, Alignment::Left, Layout::Center);
    c.brush.color = colores::BtnFace;
    c.Rectangle({Width - 18, 0, Width, Height});
}

void ComboBox::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"items", Join(Items)});
    out.push_back({"itemindex", I(ItemIndex)});
    out.push_back({"text", Text});
}

// ---- TreeView --------------------------------------------------------------
void TreeView::Clear() {
    nodes_.clear();
    Selected = -1;
    TopIndex = 0;
}

int TreeView::AddChild(int parent, const std::string& text) {
    // Nodes live in one vector and are known by their index. An out-of-range parent makes the node
    // a root, and a parent keeps its children's ids in the order they were added.
    Node n;
    n.text = text;
    n.parent = parent >= 0 && parent < NodeCount() ? parent : -1;
    nodes_.push_back(n);
    const int id = NodeCount() - 1;
    if (n.parent >= 0) nodes_[static_cast<std::size_t>(n.parent)].children.push_back(id);
    return id;
}

int TreeView::AbsoluteIndex(int id) const {
    // Position of id in a depth-first walk over all nodes, with roots in id order and collapsed
    // children counted too; -1 when id is not found. Once found, the walk stops counting.
    int idx = 0, found = -1;
    std::function<void(int)> walk = [&](int n) {
        if (found >= 0) return;
        if (n == id) found = idx;
        ++idx;
        for (int ch : GetNode(n).children) walk(ch);
    };
    for (int i = 0; i < NodeCount() && found < 0; ++i)
        if (GetNode(i).parent < 0) walk(i);
    return found;
}

int TreeView::Level(int id) const {
    // Counts parent links up to a root, so roots are level 0.
    int l = 0;
    for (int p = GetNode(id).parent; p >= 0; p = GetNode(p).parent) ++l;
    return l;
}

void TreeView::FullExpand() {
    for (auto& n : nodes_) n.expanded = true;
}
void TreeView::FullCollapse() {
    for (auto& n : nodes_) n.expanded = false;
}

std::vector<int> TreeView::VisibleNodes() const {
    // Rows in display order: depth-first, roots in id order, descending only into expanded nodes.
    // Paint, hit-testing and scrolling all index this list by row.
    std::vector<int> v;
    std::function<void(int)> walk = [&](int n) {
        v.push_back(n);
        if (GetNode(n).expanded)
            for (int ch : GetNode(n).children) walk(ch);
    };
    for (int i = 0; i < NodeCount(); ++i)
        if (GetNode(i).parent < 0) walk(i);
    return v;
}

bool TreeView::Overflows() const {
    // Every row is DefaultNodeHeight high, so the tree overflows when rows times that height pass
    // Height.
    return static_cast<int>(VisibleNodes().size()) * DefaultNodeHeight > Height;
}

int TreeView::NodeAtPos(Point p) const {
    if (p.x < 0 || p.x >= (Overflows() ? Width - kStrip : Width) || p.y < 0 || p.y >= Height) return -1;
    const auto v = VisibleNodes();
    // Example: DefaultNodeHeight 18, TopIndex 4, p.y 40 gives row 2 + 4 = 6.
    const int row = p.y / DefaultNodeHeight + TopIndex;
    return row >= 0 && row < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(row)] : -1;
}

void TreeView::Paint(Canvas& c) {
    const Color bg = color.none ? colores::White : color;
    c.brush.color = bg;
    c.brush.style = BrushStyle::Solid;
    c.FillRect(ClientRect());
    const auto v = VisibleNodes();
    const int h = DefaultNodeHeight;
    for (int row = TopIndex; row < static_cast<int>(v.size()) && (row - TopIndex) * h < Height; ++row) {
        const int id = v[static_cast<std::size_t>(row)];
        const Node& n = GetNode(id);
        const int y = (row - TopIndex) * h;
        // Rows indent by Level * Indent. A node with children gets a 9-pixel box with a minus,
        // which a vertical bar turns into a plus while the node is collapsed. The 14-pixel button
        // column is kept on leaves as well, so texts line up.
        int x = 2 + Level(id) * Indent;
        c.pen.color = colores::Gray;
        c.pen.width = 1;
        if (!n.children.empty()) {
            c.brush.color = colores::White;
            c.Rectangle(Rect::Bounds(x, y + h / 2 - 4, 9, 9));
            c.Line(x + 2, y + h / 2, x + 7, y + h / 2);
            if (!n.expanded) c.Line(x + 4, y + h / 2 - 2, x + 4, y + h / 2 + 3);
        }
        x += 14;
        int img = -1;
        if (onGetImageIndex) onGetImageIndex(id, id == Selected, img);
        if (Images && img >= 0) {
            Images->Draw(c, x, y + (h - Images->Height()) / 2, img);
            x += Images->Width() + 2;
        }
        c.font = font;
        // onPaintText may change the canvas font before the text is measured, so the selection
        // highlight matches the width of the text as drawn.
        if (onPaintText) onPaintText(c, id);
        const int tw = c.TextWidth(n.text);
        if (id == Selected) {
            c.brush.color = colores::Silver;
            c.FillRect(Rect::Bounds(x - 1, y, tw + 4, h));
        }
        c.TextRect({x + 1, y, Width, y + h}, n.text, Alignment::Left, Layout::Center);
    }
    if (static_cast<int>(v.size()) * h > Height)
        PaintStrip(c, Width, Height, TopIndex, Height / h, static_cast<int>(v.size()));
}

void TreeView::MouseDown(MouseButton b, Shift s, Point p) {
    if (Overflows() && p.x >= Width - kStrip) {
        pressTaken_ = true;
        const int n = static_cast<int>(VisibleNodes().size()), shown = std::max(1, Height / DefaultNodeHeight);
        TopIndex = std::clamp(StripPress(Height, p.y, TopIndex, shown, n), 0, std::max(0, n - shown));
        return;
    }
    pressTaken_ = false;
    const int id = NodeAtPos(p);
    if (id >= 0 && b == MouseButton::Left) {
        // The hit area of the expand button is the same 14-pixel column that Paint leaves at the
        // node's indent. A press there toggles the node; elsewhere on the row it selects, firing
        // onChange only when the selection changes.
        const int x = 2 + Level(id) * Indent;
        if (!GetNode(id).children.empty() && p.x >= x && p.x < x + 14) {
            GetNode(id).expanded = !GetNode(id).expanded;
        } else if (Selected != id) {
            Selected = id;
            if (onChange) onChange(id);
        }
    }
    Control::MouseDown(b, s, p);
}

void TreeView::MouseUp(MouseButton b, Shift s, Point p) {
    if (!pressTaken_) Control::MouseUp(b, s, p);
}

void TreeView::DblClick(Point p) {
    const int id = NodeAtPos(p);
    // A double click toggles a node with children anywhere on its row, before the base handler
    // runs.
    if (id >= 0 && !GetNode(id).children.empty()) GetNode(id).expanded = !GetNode(id).expanded;
    Control::DblClick(p);
}

bool TreeView::MouseWheel(int delta, Shift s, Point p) {
    if (Control::MouseWheel(delta, s, p)) return true;
    const int n = static_cast<int>(VisibleNodes().size());
    // Three rows per notch, and the top stops where the last rows still fill the control.
    TopIndex = std::clamp(TopIndex - delta / 120 * 3, 0, std::max(0, n - Height / DefaultNodeHeight));
    return true;
}

void TreeView::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"count", I(NodeCount())});
    out.push_back({"selected", I(Selected)});
    out.push_back({"text", Selected >= 0 ? GetNode(Selected).text : std::string()});
    std::vector<std::string> v;
    for (int id : VisibleNodes()) v.push_back(GetNode(id).text);
    out.push_back({"items", Join(v)});
}

// ---- RichView --------------------------------------------------------------
std::string RichView::Text() const {
    std::string s;
    // Joins the lines with "\n", with none after the last line.
    for (std::size_t i = 0; i < Lines.size(); ++i) s += (i ? "\n" : "") + Lines[i].text;
    return s;
}

void RichView::Paint(Canvas& c) {
    const Color bg = color.none ? colores::White : color;
    c.brush.color = bg;
    c.brush.style = BrushStyle::Solid;
    c.FillRect(ClientRect());
    int y = 2;
    // Lines are drawn word-wrapped from TopLine, each in its own font, in a width that always
    // leaves room for the strip. An empty line is measured as one space so it still takes a line's
    // height.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, TopLine)); i < Lines.size() && y < Height; ++i) {
        c.font = Lines[i].font;
        const std::string& t = Lines[i].text.empty() ? std::string(" ") : Lines[i].text;
        const int h = c.WrappedHeight(t, Width - 6 - kStrip);
        c.TextRect({3, y, Width - 3 - kStrip, y + h}, t, Alignment::Left, Layout::Top, true);
        y += h;
    }
    // The strip shows when the view is scrolled or the text ran past the bottom; it works in
    // lines, not pixels, and counts one line as shown.
    if (TopLine > 0 || y > Height) PaintStrip(c, Width, Height, TopLine, 1, static_cast<int>(Lines.size()));
}

void RichView::MouseDown(MouseButton b, Shift s, Point p) {
    // Any press in the right kStrip pixels scrolls, three lines per page step, and the top stays
    // between the first and the last line.
    pressTaken_ = p.x >= Width - kStrip;
    if (pressTaken_) {
        const int n = static_cast<int>(Lines.size());
        TopLine = std::clamp(StripPress(Height, p.y, TopLine, 3, n), 0, std::max(0, n - 1));
        return;
    }
    Control::MouseDown(b, s, p);
}

void RichView::MouseUp(MouseButton b, Shift s, Point p) {
    if (!pressTaken_) Control::MouseUp(b, s, p);
}

bool RichView::MouseWheel(int delta, Shift s, Point p) {
    if (Control::MouseWheel(delta, s, p)) return true;
    TopLine = std::clamp(TopLine - delta / 120 * 3, 0, std::max(0, static_cast<int>(Lines.size()) - 1));
    return true;
}

void RichView::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"text", Text()});
    out.push_back({"count", I(static_cast<int>(Lines.size()))});
}

// ---- ScrollBar / ProgressBar -------------------------------------------------
void ScrollBar::SetPosition(int p) {
    // The upper bound leaves room for a page: Min 0, Max 100, PageSize 10 gives a range of 0..91.
    // onChange fires only when Position really changes.
    const int hi = std::max(Min, Max - std::max(PageSize - 1, 0));
    p = std::clamp(p, Min, hi);
    if (p == Position) return;
    Position = p;
    if (onChange) onChange();
}

void ScrollBar::Click(Point p) {
    // A click on the half nearer Min steps down by SmallChange, and the other half steps up.
    const bool towardsMin = Vertical ? p.y < Height / 2 : p.x < Width / 2;
    SetPosition(Position + (towardsMin ? -SmallChange : SmallChange));
    Control::Click(p);
}

bool ScrollBar::MouseWheel(int delta, Shift s, Point p) {
    if (Control::MouseWheel(delta, s, p)) return true;
    // One SmallChange, at least 1, per notch; a positive delta lowers Position.
    SetPosition(Position - delta / 120 * std::max(1, SmallChange));
    return true;
}

void ScrollBar::Paint(Canvas& c) {
    c.brush.color = colores::Silver;
    c.FillRect(ClientRect());
    // The 20-pixel thumb moves along the length minus 20, in proportion to Position - Min over Max
    // - Min.
    const int span = std::max(1, Max - Min);
    c.brush.color = colores::Gray;
    if (Vertical) {
        const int y = (Height - 20) * (Position - Min) / span;
        c.FillRect(Rect::Bounds(1, y, Width - 2, 20));
    } else {
        const int x = (Width - 20) * (Position - Min) / span;
        c.FillRect(Rect::Bounds(x, 1, 20, Height - 2));
    }
}

void ScrollBar::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"position", I(Position)});
    out.push_back({"min", I(Min)});
    out.push_back({"max", I(Max)});
}

void ProgressBar::Paint(Canvas& c) {
    c.brush.color = colores::White;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    const int span = std::max(1, Max - Min);
    c.brush.color = Color(53, 132, 228);
    // Fills the inside width times the clamped progress: Width 102, Min 0, Max 200, Position 50
    // fills 100*50/200 = 25 pixels.
    c.FillRect(Rect::Bounds(1, 1, (Width - 2) * (std::clamp(Position, Min, Max) - Min) / span, Height - 2));
}

void ProgressBar::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"position", I(Position)});
    out.push_back({"min", I(Min)});
    out.push_back({"max", I(Max)});
}

// ---- RadioButton / Edit ------------------------------------------------------
void RadioButton::SetChecked(bool on) {
    // Checking a button unchecks every other RadioButton with the same parent. Those calls only
    // turn buttons off, so they do not recurse further. onChange fires on each button whose state
    // changed.
    if (checked_ == on) return;
    checked_ = on;
    if (on && Parent())
        for (Control* c : Parent()->Children())
            if (auto* r = dynamic_cast<RadioButton*>(c); r && r != this) r->SetChecked(false);
    if (onChange) onChange();
}

void RadioButton::Click(Point p) {
    // A click only ever checks the button; it never unchecks it.
    SetChecked(true);
    Control::Click(p);
}

void RadioButton::Paint(Canvas& c) {
    c.brush.color = colores::White;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    const int d = 13, y = (Height - d) / 2;
    c.Ellipse(Rect::Bounds(1, y, d, d));
    if (checked_) {
        c.brush.color = colores::Black;
        c.Ellipse(Rect::Bounds(4, y + 3, d - 6, d - 6));
    }
    c.font = font;
    c.TextRect({d + 5, 0, Width, Height}, Caption, Alignment::Left, Layout::Center);
}

void RadioButton::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"checked", B(checked_)});
}

void Edit::SetText(const std::string& t) {
    std::string v = t;
    // MaxLength counts UTF-8 characters, not bytes. Bytes of the form 10xxxxxx continue a
    // character, so the cut falls before the lead byte of character MaxLength + 1: with MaxLength
    // 2, "héllo" keeps "hé", 3 bytes. Zero or less means no limit.
    if (MaxLength > 0) {
        // Cut at a character boundary after MaxLength characters.
        int n = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if ((static_cast<unsigned char>(v[i]) & 0xC0) != 0x80 && n++ == MaxLength) {
                v.resize(i);
                break;
            }
        }
    }
    if (v == Text) return;
    Text = v;
    if (onChange) onChange();
}

void Edit::Paint(Canvas& c) {
    c.brush.color = color.none ? colores::White : color;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    c.font = font;
    c.TextRect({4, 0, Width - 4, Height}, Text, Alignment::Left, Layout::Center);
}

void Edit::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"text", Text});
}

// ---- Timer -----------------------------------------------------------------
Timer::~Timer() { Disarm(); }

void Timer::Attach(Application* app) {
    // Arm needs the application, so a timer enabled before Attach starts when it is attached.
    app_ = app;
    if (enabled_) Arm();
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) Arm();
    else Disarm();
}

void Timer::SetInterval(int ms) {
    // Restarts a running timer so the new period takes effect.
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) {
        Disarm();
        Arm();
    }
}

void Timer::Arm() {
    // Stops any earlier backend timer first, so one Timer never holds two. A zero or negative
    // interval leaves it stopped. The callback captures this, and the destructor's Disarm stops it
    // when the Timer is destroyed.
    Disarm();
    if (!app_ || interval_ <= 0) return;
    id_ = app_->backend().StartTimer(interval_, [this] {
        if (onTimer) onTimer();
        if (app_) app_->Sync();
    });
}

void Timer::Disarm() {
    // An id_ of 0 means no backend timer is running.
    if (id_ && app_) app_->backend().StopTimer(id_);
    id_ = 0;
}

void Timer::Props(PropList& out) const {
    Component::Props(out);
    out.push_back({"enabled", B(enabled_)});
    out.push_back({"interval", I(interval_)});
}

}  // namespace ui
