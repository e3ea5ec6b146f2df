// The drawing area of each container: painting the drawn components and
// passing mouse, wheel, hint and key input to them.
#include "../render.h"
#include "peers.h"

namespace ui::gtkpeers {

namespace {

// Sums Left/Top from k up to, but not including, within. For k equal to within or null the result
// is (0,0). Example: a button at (5,8) in a panel at (20,30) on the form gives (25,38) within the
// form.
Point Offset(Control* k, Container* within) {
    Point p{0, 0};
    for (Control* c = k; c && c != within; c = c->Parent()) p.x += c->Left, p.y += c->Top;
    return p;
}

// The point is truncated to whole pixels, and local becomes the point relative to the control
// ControlAt finds there.
Control* Target(ContainerPeer* cp, double x, double y, Point& local) {
    const Point p{static_cast<int>(x), static_cast<int>(y)};
    Control* t = cp->box->ControlAt(p);
    const Point o = Offset(t, cp->box);
    local = {p.x - o.x, p.y - o.y};
    return t;
}

// GDK numbers the buttons 1 left, 2 middle, 3 right. Any other number is treated as Left.
MouseButton ButtonOf(guint b) { return b == 3 ? MouseButton::Right : b == 2 ? MouseButton::Middle : MouseButton::Left; }

}  // namespace

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    // The canvas always assumes 96 pixels per inch.
    Canvas cv(cr, 96);
    if (cp->form) {
        Form& f = *cp->form;
        f.Realign();
        // A form without its own colour gets the button-face colour. Then come children, onPaint,
        // the form's layer at 0,0 and the focus mark, in that order.
        cv.brush.color = f.color.none ? colores::BtnFace : f.color;
        cv.FillRect(f.ClientRect());
        PaintChildren(f, cv, false);
        if (f.onPaint) f.onPaint(cv);
        cv.Draw(0, 0, f.Layer());
        PaintFocusMark(f, cv);
        cp->be->FirstFrameDone(f);
    } else {
        cp->box->Paint(cv);
        PaintChildren(*cp->box, cv, false);
        PaintFocusMark(*cp->box, cv);
    }
    return FALSE;  // GtkFixed then draws the child widgets on top
}

gboolean OnPress(GtkWidget*, GdkEventButton* e, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    Point lp;
    Control* t = Target(cp, e->x, e->y, lp);
    // GDK sends a double-click after the two single presses, so it only calls DblClick. Other
    // press types, such as a triple press, reach no control, but AfterEvent still syncs.
    if (e->type == GDK_2BUTTON_PRESS) {
        t->DblClick(lp);
    } else if (e->type == GDK_BUTTON_PRESS) {
        // Remembered so the release goes back to this control even when the pointer has moved off
        // it.
        cp->pressed = t;
        if (Form* f = cp->box->owner) f->FocusByMouse(t);
        t->MouseDown(ButtonOf(e->button), ShiftOf(e->state), lp);
    }
    // Syncs the application so model changes made by the control reach GTK before the next event.
    cp->be->AfterEvent();
    return TRUE;
}

gboolean OnRelease(GtkWidget*, GdkEventButton* e, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    Point lp;
    Control* t = Target(cp, e->x, e->y, lp);
    Control* pressed = cp->pressed;
    cp->pressed = nullptr;
    if (pressed && pressed != t) {
        // Released elsewhere: the pressed control gets the release, no click.
        const Point o = Offset(pressed, cp->box);
        pressed->MouseUp(ButtonOf(e->button), ShiftOf(e->state), {static_cast<int>(e->x) - o.x, static_cast<int>(e->y) - o.y});
    } else {
        t->MouseUp(ButtonOf(e->button), ShiftOf(e->state), lp);
        // A click is raised only for the left button and only when the control takes it.
        if (t->TakeClick() && e->button == 1 && t->onClick) t->onClick();
    }
    cp->be->AfterEvent();
    return TRUE;
}

gboolean OnMotion(GtkWidget* w, GdkEventMotion* e, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    Point lp;
    Control* t = Target(cp, e->x, e->y, lp);
    if (t != cp->hover) {
        // Leave handlers always receive an empty Shift and (0,0). Enter handlers get the real
        // state and local position.
        if (cp->hover && cp->hover->onMouseLeave) cp->hover->onMouseLeave({}, 0, 0);
        cp->hover = t;
        if (t->onMouseEnter) t->onMouseEnter(ShiftOf(e->state), lp.x, lp.y);
    }
    // A separate lookup, with false as its second argument, picks the control whose cursor is
    // shown.
    Control* under = cp->box->ControlAt({static_cast<int>(e->x), static_cast<int>(e->y)}, false);
    if (GdkWindow* gw = gtk_widget_get_window(w)) gdk_window_set_cursor(gw, CursorFor(under->cursor));
    t->MouseMove(ShiftOf(e->state), lp);
    cp->be->AfterEvent();
    return TRUE;
}

gboolean OnLeave(GtkWidget*, GdkEventCrossing* e, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    // Leaving into a child's own window keeps the pointer inside this area, so hover stays.
    if (e->detail == GDK_NOTIFY_INFERIOR) return FALSE;
    if (cp->hover && cp->hover->onMouseLeave) cp->hover->onMouseLeave({}, 0, 0);
    cp->hover = nullptr;
    cp->be->AfterEvent();
    return FALSE;
}

gboolean OnScroll(GtkWidget*, GdkEventScroll* e, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    int delta = 0;
    if (e->direction == GDK_SCROLL_UP) delta = 120;
    else if (e->direction == GDK_SCROLL_DOWN) delta = -120;
    else if (e->direction == GDK_SCROLL_SMOOTH) delta = static_cast<int>(-e->delta_y * 120);
    if (!delta) return FALSE;
    Point lp;
    Control* t = Target(cp, e->x, e->y, lp);
    bool handled = false;
    // The wheel bubbles up the parent chain until a control handles it, each control getting the
    // point in its own coordinates.
    for (Control* c = t; c && !handled; c = c->Parent()) {
        const Point o = Offset(c, cp->box);
        handled = c->MouseWheel(delta, ShiftOf(e->state), {static_cast<int>(e->x) - o.x, static_cast<int>(e->y) - o.y});
    }
    // Unhandled wheel input goes last to the form, in form coordinates.
    if (!handled && cp->box->owner) {
        Form* f = cp->box->owner;
        const Point o = cp->box->ToForm({static_cast<int>(e->x), static_cast<int>(e->y)});
        f->MouseWheel(delta, ShiftOf(e->state), o);
    }
    cp->be->AfterEvent();
    return TRUE;
}

gboolean OnTooltip(GtkWidget*, gint x, gint y, gboolean, GtkTooltip* tip, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    Point lp;
    Control* t = Target(cp, x, y, lp);
    if (!t || t->Hint.empty() || !t->ShowHint) return FALSE;
    gtk_tooltip_set_text(tip, t->Hint.c_str());
    const Point o = Offset(t, cp->box);
    GdkRectangle r{o.x, o.y, t->Width, t->Height};
    // Limiting the tip to the control's rectangle makes GTK ask again once the pointer leaves that
    // control.
    gtk_tooltip_set_tip_area(tip, &r);
    return TRUE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    auto* f = static_cast<Form*>(data);
    f->Close();
    f->app.Sync();
    // TRUE keeps GTK from destroying the window.
    return TRUE;  // the form hides itself (or not) through Close
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer data) {
    auto* f = static_cast<Form*>(data);
    static_cast<GtkBackend&>(f->app.backend()).Framed(*f);
    return FALSE;
}

gboolean OnKey(GtkWidget* w, GdkEventKey* e, gpointer data) {
    auto* f = static_cast<Form*>(data);
    const int k = KeyOf(e->keyval);
    // Keys KeyOf does not map are left to GTK.
    if (!k) return FALSE;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(w));
    const bool typing = focus && GTK_IS_ENTRY(focus);
    const bool special = k == key::Return || k == key::Escape || k == key::Tab;
    if (typing && !special) {
        // The arrows stay the entry's unless the form takes them (a search
        // box moving through the results listed under it).
        const bool arrow = k == key::Up || k == key::Down || k == key::PageUp || k == key::PageDown;
        // The handler consumes an arrow by setting taken to 0. Otherwise the entry still gets it.
        if (!arrow || !f->onKeyDown) return FALSE;
        int taken = k;
        f->onKeyDown(taken, ShiftOf(e->state));
        f->app.Sync();
        return taken == 0;
    }
    // GTK's own focus moves and activations would act a second time.
    return f->Key(k, ShiftOf(e->state)) || special;
}

}  // namespace ui::gtkpeers
