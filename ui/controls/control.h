// Component, Control and Container: the base of every component. Each is a plain
// object holding its state: screens read and write the public fields freely; the
// backend shows the state after every event (a handler never has to ask for a repaint).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../canvas.h"
#include "../types.h"
#include "accesible.h"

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

    // For screen readers: the name read out (empty: see AccessibleNameOf) and,
    // for a drawn control with parts of its own (a map, a chart), those parts.
    std::string AccessibleName;
    std::function<std::vector<AccessibleItem>()> onAccessibleItems;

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

    // Keyboard (the form holds the focus, form.h): the place among the siblings
    // in the tab order (-1: reading order), and the keys the control takes when
    // it has the focus (true: taken). Enter and Space act as a click.
    int TabOrder = -1;
    virtual bool KeyDown(int key, Shift s);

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

}  // namespace ui
