/*
 * Base behaviour of every component. The parent's children_ vector holds the links, and its order
 * is the stacking order, with the last child topmost. The code walks up the parent chain for
 * visibility, form coordinates and colour, sends mouse input to the event handlers, docks children
 * in Realign, and dumps properties. Click builds a down and an up before onClick, and a press the
 * control took itself suppresses onClick through TakeClick.
 */
#include "control.h"

#include <algorithm>

#include "../application.h"
#include "../form.h"
#include "common.h"

namespace ui {
using namespace detail;

void Component::Props(PropList& out) const {
    out.push_back({"name", Name});
    out.push_back({"kind", Kind()});
    out.push_back({"tag", I(Tag)});
}

void Control::SetParent(Container& p) {
    if (parent_ == &p) return;
    // The control leaves its old parent's list first, so it sits in only one list. The same-parent
    // check above keeps it from being added twice.
    if (parent_) std::erase(parent_->children_, this);
    parent_ = &p;
    p.children_.push_back(this);
}

bool Control::Showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Visible) return false;
    return true;
}

// The end of children_ is topmost, since ControlAt scans from the back.
void Control::BringToFront() {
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
    // Stops before the control that has no parent, so the root's own Left and Top are never added.
    // Example: (2,3) in a child at (10,5) of a panel at (100,50) gives (112,58).
    for (const Control* c = this; c && c->parent_; c = c->parent_) p.x += c->Left, p.y += c->Top;
    return p;
}

// Uses the first colour set up the chain, else BtnFace.
Color Control::EffectiveColor() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->color.none) return c->color;
    return colores::BtnFace;
}

void Control::Invalidate() {
    // Asks the backend to redraw only when the owning form exists and is visible.
    if (owner && owner->Visible) owner->app.backend().Update(*owner);
}

void Control::Paint(Canvas& c) {
    // With no colour nothing is painted, so what lies beneath shows through.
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
    MouseDown(MouseButton::Left, {}, p);
    MouseUp(MouseButton::Left, {}, p);
    // TakeClick is read, and so reset, even when there is no onClick.
    if (TakeClick() && onClick) onClick();
}
void Control::DblClick(Point) {
    if (onDblClick) onDblClick();
}
// Without a handler the wheel counts as not handled.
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
    out.push_back({"cursor", cursor == Cursor::HandPoint ? "handpoint" : cursor == Cursor::No ? "no" : "default"});
}

// ---- Container -------------------------------------------------------------
void Container::Realign() {
    // Edge-aligned children take strips off the remaining rectangle in children_ order. Example:
    // client 200x100, a Top child of height 20, then a Left child of width 50: Top gets
    // (0,0,200,20), Left gets (0,20,50,100), and (50,20,200,100) remains.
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
    // Client children fill what remains after every edge child. Several Client children overlap,
    // and hidden ones are sized too.
    for (Control* c : children_)
        if (c->align == Align::Client) c->SetBounds(free.left, free.top, free.width(), free.height());
    // Nested containers realign after their own bounds are set.
    for (Control* c : children_)
        if (c->IsContainer()) static_cast<Container*>(c)->Realign();
}

Control* Container::ControlAt(Point p, bool enabledOnly) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible || (enabledOnly && !c->Enabled) || !c->BoundsRect().contains(p)) continue;
        // The search goes into a container with p made relative to it, and gets the container
        // itself when no child of it is hit.
        if (c->IsContainer()) return static_cast<Container*>(c)->ControlAt({p.x - c->Left, p.y - c->Top}, enabledOnly);
        return c;
    }
    // The container itself when no child is hit.
    return this;
}

}  // namespace ui
