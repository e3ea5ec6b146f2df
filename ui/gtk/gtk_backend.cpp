// GTK 3 peers: a window per form, a GtkFixed with its own GdkWindow per container
// (form client area, panels) whose draw handler paints the drawn components, and
// real widgets for buttons, edit boxes, radio buttons, scroll bars, progress bars
// and combo boxes. Widgets are made when a form is first shown.
#include "gtk_backend.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "../application.h"
#include "../placement.h"
#include "../render.h"

namespace ui {

namespace {

std::string Css(Color c) {
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", c.r, c.g, c.b);
    return b;
}

GdkCursor* CursorFor(Cursor c) {
    const char* name = c == Cursor::HandPoint ? "pointer" : c == Cursor::No ? "not-allowed" : c == Cursor::Cross ? "crosshair"
                     : c == Cursor::Wait ? "wait" : nullptr;
    if (!name) return nullptr;
    static std::map<Cursor, GdkCursor*> cache;
    auto& k = cache[c];
    if (!k) k = gdk_cursor_new_from_name(gdk_display_get_default(), name);
    return k;
}

Shift ShiftOf(guint state) {
    Shift s;
    s.shift = state & GDK_SHIFT_MASK;
    s.ctrl = state & GDK_CONTROL_MASK;
    s.alt = state & GDK_MOD1_MASK;
    return s;
}

int KeyOf(guint kv) {
    switch (kv) {
        case GDK_KEY_Escape: return key::Escape;
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter: return key::Return;
        case GDK_KEY_BackSpace: return key::Back;
        case GDK_KEY_Tab: return key::Tab;
        case GDK_KEY_space: return key::Space;
        case GDK_KEY_Page_Up: return key::PageUp;
        case GDK_KEY_Page_Down: return key::PageDown;
        case GDK_KEY_End: return key::End;
        case GDK_KEY_Home: return key::Home;
        case GDK_KEY_Left: return key::Left;
        case GDK_KEY_Up: return key::Up;
        case GDK_KEY_Right: return key::Right;
        case GDK_KEY_Down: return key::Down;
        case GDK_KEY_Delete: return key::Delete;
        case GDK_KEY_F1: return key::F1;
        default: break;
    }
    const guint u = gdk_keyval_to_upper(kv);
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return static_cast<int>(u);
    return 0;
}

class GtkBackend;

struct Peer {
    virtual ~Peer() = default;
    GtkWidget* w = nullptr;
    Control* ctl = nullptr;
    GtkBackend* be = nullptr;
    // Last state shown, to touch GTK only when something changed.
    int l = -1, t = -1, wd = -1, ht = -1;
    bool vis = false, en = true, first = true;
    std::string caption, hint, styleKey;
    GtkCssProvider* css = nullptr;
    bool guard = false;  // a change coming from the model, not the user
};

struct ContainerPeer : Peer {
    Container* box = nullptr;
    Form* form = nullptr;  // for the form's client area
    Control* pressed = nullptr;
    Control* hover = nullptr;
    std::vector<Control*> order;  // widget children as stacked in GTK
};

struct FormPeer {
    GtkWidget* win = nullptr;
    ContainerPeer* root = nullptr;
    std::string title;
    std::vector<std::function<void()>> firstFrame;
    bool drawn = false;
    bool framed = false;  // placed again with the window manager's frame counted
};

class GtkBackend : public Backend {
public:
    const char* Name() const override { return "gtk"; }
    bool Headless() const override { return false; }

    int ScreenWidth() const override { return Workarea().width; }
    int ScreenHeight() const override { return Workarea().height; }
    int PixelsPerInch() const override {
        GdkMonitor* m = Monitor();
        if (m) {
            GdkRectangle g;
            gdk_monitor_get_geometry(m, &g);
            const int mm = gdk_monitor_get_height_mm(m);
            if (mm > 0) return static_cast<int>(std::lround(g.height * 25.4 / mm));
        }
        return 96;
    }

    void ShowForm(Form& f) override;
    void HideForm(Form& f) override {
        if (auto it = forms_.find(&f); it != forms_.end() && it->second.win) gtk_widget_hide(it->second.win);
    }
    void RaiseForm(Form& f) override {
        if (auto it = forms_.find(&f); it != forms_.end() && it->second.win) gtk_window_present(GTK_WINDOW(it->second.win));
    }
    int RunModal(Form& f) override;
    void Update(Form& f) override;
    void FormGone(Form& f) override;

    void Run() override {
        if (!quit_) gtk_main();
    }
    void Quit() override {
        quit_ = true;
        if (gtk_main_level() > 0) gtk_main_quit();
    }
    void ProcessMessages() override {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    }
    void Wait(int ms) override {
        bool done = false;
        g_timeout_add(static_cast<guint>(std::max(ms, 1)), +[](gpointer d) -> gboolean {
            *static_cast<bool*>(d) = true;
            return G_SOURCE_REMOVE;
        }, &done);
        while (!done) gtk_main_iteration();
    }

    long long StartTimer(int ms, std::function<void()> fn) override;
    void StopTimer(long long id) override;

    int MessageBox(const std::string& text, const std::string& caption, MsgKind k) override;
    void Beep() override { gdk_display_beep(gdk_display_get_default()); }
    std::optional<std::string> SaveDialog(const SaveOptions& o) override;
    bool PrintDialog() override;
    bool PrintPages(const PrintJob& job) override;
    bool OpenDocument(const std::string& uri) override;
    bool Snapshot(Form& f, const std::string& png) override;
    void OnFirstFrame(Form& f, std::function<void()> fn) override {
        FormPeer& fp = forms_[&f];
        if (fp.drawn) fn();
        else fp.firstFrame.push_back(std::move(fn));
    }

    // ---- used by the signal handlers ----
    Application& app() { return *app_; }
    void AfterEvent() {
        if (app_) app_->Sync();
    }
    void FirstFrameDone(Form& f);
    void Framed(Form& f);
    GtkWindow* ActiveWindow() const {
        Form* a = app_ ? app_->ActiveForm() : nullptr;
        if (!a) return nullptr;
        auto it = forms_.find(a);
        return it != forms_.end() && it->second.win ? GTK_WINDOW(it->second.win) : nullptr;
    }

private:
    GdkMonitor* Monitor() const {
        GdkDisplay* d = gdk_display_get_default();
        if (!d) return nullptr;
        GdkMonitor* m = gdk_display_get_primary_monitor(d);
        return m ? m : gdk_display_get_monitor(d, 0);
    }
    GdkRectangle Workarea() const {
        GdkRectangle r{0, 0, 1024, 768};
        if (GdkMonitor* m = Monitor()) gdk_monitor_get_workarea(m, &r);
        return r;
    }
    void Build(Form& f, FormPeer& fp);
    void PlaceWindow(Form& f, FormPeer& fp, Frame frame);
    ContainerPeer* MakeContainer(Container& c, Form& f);
    void BuildChildren(ContainerPeer& cp, Form& f);
    Peer* MakeNative(Control& c, ContainerPeer& parent);
    void SyncContainer(ContainerPeer& cp);
    void SyncNative(Peer& p);
    void SyncStyle(Peer& p);
    void Place(Peer& p, GtkWidget* parentFixed);
    void DropPeers(Container& c);

    std::unordered_map<Form*, FormPeer> forms_;
    std::unordered_map<Control*, std::unique_ptr<Peer>> peers_;
    std::map<Container*, GtkRadioButton*> radioGroups_;
    struct TimerRec {
        guint source;
        std::function<void()> fn;
    };
    std::map<long long, TimerRec> timers_;
    long long nextTimer_ = 1;
    bool quit_ = false;
    GtkPrintSettings* printSettings_ = nullptr;
    GtkPageSetup* pageSetup_ = nullptr;
    GtkCssProvider* hintCss_ = nullptr;
    Color hintColor_ = Color::None();
};

// ---- container drawing and input ------------------------------------------------
Point Offset(Control* k, Container* within) {
    Point p{0, 0};
    for (Control* c = k; c && c != within; c = c->Parent()) p.x += c->Left, p.y += c->Top;
    return p;
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    Canvas cv(cr, 96);
    if (cp->form) {
        Form& f = *cp->form;
        f.Realign();
        cv.brush.color = f.color.none ? colores::BtnFace : f.color;
        cv.FillRect(f.ClientRect());
        PaintChildren(f, cv, false);
        if (f.onPaint) f.onPaint(cv);
        cv.Draw(0, 0, f.Layer());
        cp->be->FirstFrameDone(f);
    } else {
        cp->box->Paint(cv);
        PaintChildren(*cp->box, cv, false);
    }
    return FALSE;  // GtkFixed then draws the child widgets on top
}

Control* Target(ContainerPeer* cp, double x, double y, Point& local) {
    const Point p{static_cast<int>(x), static_cast<int>(y)};
    Control* t = cp->box->ControlAt(p);
    const Point o = Offset(t, cp->box);
    local = {p.x - o.x, p.y - o.y};
    return t;
}

MouseButton ButtonOf(guint b) { return b == 3 ? MouseButton::Right : b == 2 ? MouseButton::Middle : MouseButton::Left; }

gboolean OnPress(GtkWidget*, GdkEventButton* e, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
    Point lp;
    Control* t = Target(cp, e->x, e->y, lp);
    if (e->type == GDK_2BUTTON_PRESS) {
        t->DblClick(lp);
    } else if (e->type == GDK_BUTTON_PRESS) {
        cp->pressed = t;
        t->MouseDown(ButtonOf(e->button), ShiftOf(e->state), lp);
    }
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
        if (cp->hover && cp->hover->onMouseLeave) cp->hover->onMouseLeave({}, 0, 0);
        cp->hover = t;
        if (t->onMouseEnter) t->onMouseEnter(ShiftOf(e->state), lp.x, lp.y);
    }
    Control* under = cp->box->ControlAt({static_cast<int>(e->x), static_cast<int>(e->y)}, false);
    if (GdkWindow* gw = gtk_widget_get_window(w)) gdk_window_set_cursor(gw, CursorFor(under->cursor));
    t->MouseMove(ShiftOf(e->state), lp);
    cp->be->AfterEvent();
    return TRUE;
}

gboolean OnLeave(GtkWidget*, GdkEventCrossing* e, gpointer data) {
    auto* cp = static_cast<ContainerPeer*>(data);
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
    for (Control* c = t; c && !handled; c = c->Parent()) {
        const Point o = Offset(c, cp->box);
        handled = c->MouseWheel(delta, ShiftOf(e->state), {static_cast<int>(e->x) - o.x, static_cast<int>(e->y) - o.y});
    }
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
    gtk_tooltip_set_tip_area(tip, &r);
    return TRUE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    auto* f = static_cast<Form*>(data);
    f->Close();
    f->app.Sync();
    return TRUE;  // the form hides itself (or not) through Close
}

gboolean OnKey(GtkWidget* w, GdkEventKey* e, gpointer data) {
    auto* f = static_cast<Form*>(data);
    const int k = KeyOf(e->keyval);
    if (!k) return FALSE;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(w));
    const bool typing = focus && GTK_IS_ENTRY(focus);
    const bool special = k == key::Return || k == key::Escape;
    if (typing && !special) return FALSE;
    f->Key(k, ShiftOf(e->state));
    return special;
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer data) {
    auto* f = static_cast<Form*>(data);
    static_cast<GtkBackend&>(f->app.backend()).Framed(*f);
    return FALSE;
}

// ---- form peers -------------------------------------------------------------------
ContainerPeer* GtkBackend::MakeContainer(Container& c, Form& f) {
    auto cp = std::make_unique<ContainerPeer>();
    cp->be = this;
    cp->ctl = &c;
    cp->box = &c;
    cp->form = (&c == &f) ? &f : nullptr;
    GtkWidget* fx = gtk_fixed_new();
    gtk_widget_set_has_window(fx, TRUE);
    gtk_widget_add_events(fx, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK |
                                  GDK_LEAVE_NOTIFY_MASK | GDK_ENTER_NOTIFY_MASK);
    gtk_widget_set_has_tooltip(fx, TRUE);
    g_signal_connect(fx, "draw", G_CALLBACK(OnDraw), cp.get());
    g_signal_connect(fx, "button-press-event", G_CALLBACK(OnPress), cp.get());
    g_signal_connect(fx, "button-release-event", G_CALLBACK(OnRelease), cp.get());
    g_signal_connect(fx, "motion-notify-event", G_CALLBACK(OnMotion), cp.get());
    g_signal_connect(fx, "leave-notify-event", G_CALLBACK(OnLeave), cp.get());
    g_signal_connect(fx, "scroll-event", G_CALLBACK(OnScroll), cp.get());
    g_signal_connect(fx, "query-tooltip", G_CALLBACK(OnTooltip), cp.get());
    gtk_widget_set_size_request(fx, c.Width, c.Height);
    cp->w = fx;
    g_object_ref_sink(fx);
    ContainerPeer* raw = cp.get();
    c.peer = raw;
    peers_[&c] = std::move(cp);
    BuildChildren(*raw, f);
    return raw;
}

void GtkBackend::BuildChildren(ContainerPeer& cp, Form& f) {
    for (Control* k : cp.box->Children()) {
        if (peers_.count(k)) continue;
        Peer* p = nullptr;
        if (k->IsContainer()) p = MakeContainer(static_cast<Container&>(*k), f);
        else if (!k->Drawn()) p = MakeNative(*k, cp);
        if (!p) continue;
        gtk_fixed_put(GTK_FIXED(cp.w), p->w, k->Left, k->Top);
        p->l = k->Left, p->t = k->Top;
    }
}

void GtkBackend::Build(Form& f, FormPeer& fp) {
    GtkWidget* win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    fp.win = win;
    gtk_window_set_title(GTK_WINDOW(win), f.Caption.c_str());
    fp.title = f.Caption;
    const bool sizeable = f.borderStyle == BorderStyle::Sizeable;
    gtk_window_set_resizable(GTK_WINDOW(win), sizeable);
    if (f.StayOnTop) gtk_window_set_keep_above(GTK_WINDOW(win), TRUE);
    if (f.borderStyle == BorderStyle::None) gtk_window_set_decorated(GTK_WINDOW(win), FALSE);
    if (f.borderStyle == BorderStyle::ToolWindow) gtk_window_set_type_hint(GTK_WINDOW(win), GDK_WINDOW_TYPE_HINT_UTILITY);
    else if (f.borderStyle == BorderStyle::Dialog || !f.Minimize) gtk_window_set_type_hint(GTK_WINDOW(win), GDK_WINDOW_TYPE_HINT_DIALOG);
    // A form shown over another stays over it.
    if (GtkWindow* over = ActiveWindow(); over && f.borderStyle == BorderStyle::ToolWindow)
        gtk_window_set_transient_for(GTK_WINDOW(win), over);
    fp.root = MakeContainer(f, f);
    if (f.Scrollable) {
        // The whole client area in a scrolled view that starts at its top-left corner.
        GtkWidget* sw = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(sw), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(sw), FALSE);  // bars always seen
        gtk_container_add(GTK_CONTAINER(sw), fp.root->w);
        gtk_container_add(GTK_CONTAINER(win), sw);
        // The view, the viewport it puts around the client area, and the client area.
        for (GtkWidget* w = fp.root->w; w && w != win; w = gtk_widget_get_parent(w)) gtk_widget_show(w);
    } else {
        gtk_container_add(GTK_CONTAINER(win), fp.root->w);
    }
    PlaceWindow(f, fp, {});
    // Once a window manager has framed it, the frame is counted in as well.
    g_signal_connect(win, "map-event", G_CALLBACK(OnMapped), &f);
    g_signal_connect(win, "delete-event", G_CALLBACK(OnDelete), &f);
    g_signal_connect(win, "key-press-event", G_CALLBACK(OnKey), &f);
}

// Sized and placed by the rules of placement.h before the window is shown, so
// that it appears in its place at once, with or without a window manager.
void GtkBackend::PlaceWindow(Form& f, FormPeer& fp, Frame frame) {
    const GdkRectangle g = Workarea();
    const Rect wa = Rect::Bounds(g.x, g.y, g.width, g.height);
    const Point size = WindowClientSize(wa, f.Width, f.Height, f.Scrollable, frame);
    if (f.Scrollable) gtk_window_resize(GTK_WINDOW(fp.win), size.x, size.y);
    const Point at = f.CenterOnScreen ? CentredWindowOrigin(wa, size.x, size.y, frame) : Point{f.ScreenLeft, f.ScreenTop};
    gtk_window_move(GTK_WINDOW(fp.win), at.x, at.y);
}

void GtkBackend::Framed(Form& f) {
    auto it = forms_.find(&f);
    if (it == forms_.end() || it->second.framed || !it->second.win) return;
    FormPeer& fp = it->second;
    fp.framed = true;
    GdkWindow* gw = gtk_widget_get_window(fp.win);
    if (!gw) return;
    GdkRectangle outer;
    gdk_window_get_frame_extents(gw, &outer);
    int x = 0, y = 0;
    gdk_window_get_origin(gw, &x, &y);
    const Frame frame{x - outer.x, y - outer.y, outer.x + outer.width - x - gdk_window_get_width(gw),
                      outer.y + outer.height - y - gdk_window_get_height(gw)};
    if (frame.left > 0 || frame.top > 0 || frame.right > 0 || frame.bottom > 0) PlaceWindow(f, fp, frame);
}

void GtkBackend::ShowForm(Form& f) {
    FormPeer& fp = forms_[&f];
    if (!fp.win) Build(f, fp);
    Update(f);
    gtk_widget_show(fp.win);
    gtk_widget_show(gtk_bin_get_child(GTK_BIN(fp.win)));
    gtk_window_present(GTK_WINDOW(fp.win));
    // A form that asks for text starts with the cursor in its first edit box.
    for (auto& c : f.Components())
        if (auto* e = dynamic_cast<Edit*>(c.get()); e && e->Showing() && e->Enabled && e->peer) {
            gtk_widget_grab_focus(static_cast<Peer*>(e->peer)->w);
            break;
        }
}

void GtkBackend::FirstFrameDone(Form& f) {
    FormPeer& fp = forms_[&f];
    if (fp.drawn) return;
    fp.drawn = true;
    auto fns = std::move(fp.firstFrame);
    fp.firstFrame.clear();
    // After this frame has been handed to the display, not in the middle of it.
    for (auto& fn : fns) {
        auto* h = new std::function<void()>(std::move(fn));
        g_idle_add_full(G_PRIORITY_LOW, +[](gpointer d) -> gboolean {
            (*static_cast<std::function<void()>*>(d))();
            return G_SOURCE_REMOVE;
        }, h, +[](gpointer d) { delete static_cast<std::function<void()>*>(d); });
    }
}

int GtkBackend::RunModal(Form& f) {
    FormPeer& fp = forms_[&f];
    GtkWindow* parent = ActiveWindow();
    if (!fp.win) Build(f, fp);
    gtk_window_set_modal(GTK_WINDOW(fp.win), TRUE);
    if (parent && parent != GTK_WINDOW(fp.win)) gtk_window_set_transient_for(GTK_WINDOW(fp.win), parent);
    ShowForm(f);
    while (f.ModalResult == mr::None && !quit_) gtk_main_iteration();
    gtk_window_set_modal(GTK_WINDOW(fp.win), FALSE);
    return f.ModalResult;
}

void GtkBackend::DropPeers(Container& c) {
    for (Control* k : c.Children()) {
        if (k->IsContainer()) DropPeers(static_cast<Container&>(*k));
        if (auto it = peers_.find(k); it != peers_.end()) {
            Peer* p = it->second.get();
            if (p->w) g_signal_handlers_disconnect_by_data(p->w, p);
            if (p->css) g_object_unref(p->css);
            if (p->w) g_object_unref(p->w);
            peers_.erase(it);
        }
        k->peer = nullptr;
    }
    radioGroups_.erase(&c);
}

void GtkBackend::FormGone(Form& f) {
    auto it = forms_.find(&f);
    if (it == forms_.end()) return;
    GtkWidget* win = it->second.win;
    // The window goes first, while every peer its signals point to still exists.
    if (win) {
        g_signal_handlers_disconnect_by_data(win, &f);
        gtk_widget_destroy(win);
    }
    DropPeers(f);
    if (auto p = peers_.find(&f); p != peers_.end()) {
        g_signal_handlers_disconnect_by_data(p->second->w, p->second.get());
        g_object_unref(p->second->w);
        peers_.erase(p);
    }
    f.peer = nullptr;
    forms_.erase(it);
}

void GtkBackend::Place(Peer& p, GtkWidget* parentFixed) {
    Control& c = *p.ctl;
    if (p.l != c.Left || p.t != c.Top) {
        gtk_fixed_move(GTK_FIXED(parentFixed), p.w, c.Left, c.Top);
        p.l = c.Left, p.t = c.Top;
    }
    if (p.wd != c.Width || p.ht != c.Height) {
        gtk_widget_set_size_request(p.w, std::max(1, c.Width), std::max(1, c.Height));
        p.wd = c.Width, p.ht = c.Height;
    }
    if (p.first || p.vis != c.Visible) {
        gtk_widget_set_visible(p.w, c.Visible);
        p.vis = c.Visible;
    }
    if (p.first || p.en != c.Enabled) {
        gtk_widget_set_sensitive(p.w, c.Enabled);
        p.en = c.Enabled;
    }
    if (p.first || p.hint != c.Hint) {
        if (!c.Drawn()) gtk_widget_set_tooltip_text(p.w, c.Hint.empty() || !c.ShowHint ? nullptr : c.Hint.c_str());
        p.hint = c.Hint;
    }
}

void GtkBackend::SyncContainer(ContainerPeer& cp) {
    BuildChildren(cp, *cp.box->owner);  // components added after the first show
    // Stacking follows the model (BringToFront, SendToBack): re-put the widgets
    // in the model's order when it changed.
    std::vector<Control*> order;
    for (Control* k : cp.box->Children())
        if (peers_.count(k)) order.push_back(k);
    if (order != cp.order) {
        if (!cp.order.empty())
            for (Control* k : order) {
                GtkWidget* w = peers_[k]->w;
                g_object_ref(w);
                gtk_container_remove(GTK_CONTAINER(cp.w), w);
                gtk_fixed_put(GTK_FIXED(cp.w), w, k->Left, k->Top);
                g_object_unref(w);
            }
        cp.order = order;
    }
    for (Control* k : cp.box->Children()) {
        if (auto* l = dynamic_cast<Label*>(k)) l->AdjustSize();
        auto it = peers_.find(k);
        if (it == peers_.end()) continue;
        Peer& p = *it->second;
        Place(p, cp.w);
        if (k->IsContainer()) SyncContainer(static_cast<ContainerPeer&>(p));
        else SyncNative(p);
        p.first = false;
    }
}

void GtkBackend::Update(Form& f) {
    auto it = forms_.find(&f);
    if (it == forms_.end() || !it->second.win) return;
    FormPeer& fp = it->second;
    f.Realign();
    if (fp.title != f.Caption) {
        gtk_window_set_title(GTK_WINDOW(fp.win), f.Caption.c_str());
        fp.title = f.Caption;
    }
    ContainerPeer& root = *fp.root;
    if (root.wd != f.Width || root.ht != f.Height) {
        gtk_widget_set_size_request(root.w, f.Width, f.Height);
        root.wd = f.Width, root.ht = f.Height;
    }
    SyncContainer(root);
    if (hintColor_ != app_->HintColor) {
        hintColor_ = app_->HintColor;
        if (!hintCss_) {
            hintCss_ = gtk_css_provider_new();
            gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(hintCss_),
                                                      GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        }
        const Color hc = hintColor_;
        const bool dark = hc.r * 299 + hc.g * 587 + hc.b * 114 < 128000;
        const std::string css = "tooltip, tooltip.background { background-color: " + Css(hc) + "; } tooltip label { color: " +
                                (dark ? std::string("#ffffff") : std::string("#000000")) + "; }";
        gtk_css_provider_load_from_data(hintCss_, css.c_str(), -1, nullptr);
    }
    gtk_widget_queue_draw(root.w);
}

// ---- native widgets ---------------------------------------------------------------
void OnClicked(GtkButton*, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard) return;
    p->ctl->Click({p->ctl->Width / 2, p->ctl->Height / 2});
    p->be->AfterEvent();
}

void OnToggled(GtkToggleButton* b, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard || !gtk_toggle_button_get_active(b)) return;
    p->ctl->Click({1, 1});
    p->be->AfterEvent();
}

void OnEntryChanged(GtkEditable* e, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard) return;
    auto* ed = static_cast<Edit*>(p->ctl);
    gchar* t = gtk_editable_get_chars(e, 0, -1);
    ed->SetText(t);
    g_free(t);
    p->be->AfterEvent();
}

void OnScrollValue(GtkRange* r, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard) return;
    static_cast<ScrollBar*>(p->ctl)->SetPosition(static_cast<int>(std::lround(gtk_range_get_value(r))));
    p->be->AfterEvent();
}

void OnComboChanged(GtkComboBox* cb, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard) return;
    const int i = gtk_combo_box_get_active(cb);
    if (i >= 0) static_cast<ComboBox*>(p->ctl)->Choose(i);
    p->be->AfterEvent();
}

gboolean OnEnterNative(GtkWidget* w, GdkEventCrossing*, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (GdkWindow* gw = gtk_widget_get_window(w)) gdk_window_set_cursor(gw, CursorFor(p->ctl->cursor));
    return FALSE;
}

struct ComboPeer : Peer {
    std::vector<std::string> items;
    int index = -2;
    std::string text;
};

Peer* GtkBackend::MakeNative(Control& c, ContainerPeer& parent) {
    std::unique_ptr<Peer> p;
    GtkWidget* w = nullptr;
    if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        auto cp = std::make_unique<ComboPeer>();
        w = gtk_combo_box_text_new_with_entry();
        GtkWidget* entry = gtk_bin_get_child(GTK_BIN(w));
        gtk_editable_set_editable(GTK_EDITABLE(entry), FALSE);
        gtk_entry_set_width_chars(GTK_ENTRY(entry), 4);
        g_signal_connect(w, "changed", G_CALLBACK(OnComboChanged), cp.get());
        (void)cb;
        p = std::move(cp);
    } else {
        p = std::make_unique<Peer>();
        if (dynamic_cast<Button*>(&c)) {
            w = gtk_button_new_with_label(c.Caption.c_str());
            g_signal_connect(w, "clicked", G_CALLBACK(OnClicked), p.get());
            if (auto* pb = dynamic_cast<PictureButton*>(&c); pb && !pb->Glyph.Empty()) {
                gtk_button_set_image(GTK_BUTTON(w), gtk_image_new_from_surface(pb->Glyph.surface()));
                gtk_button_set_always_show_image(GTK_BUTTON(w), TRUE);
            }
        } else if (dynamic_cast<RadioButton*>(&c)) {
            GtkRadioButton*& group = radioGroups_[parent.box];
            w = gtk_radio_button_new_with_label_from_widget(group, c.Caption.c_str());
            if (!group) {
                group = GTK_RADIO_BUTTON(w);
                g_object_add_weak_pointer(G_OBJECT(w), reinterpret_cast<gpointer*>(&group));
            }
            g_signal_connect(w, "toggled", G_CALLBACK(OnToggled), p.get());
        } else if (auto* e = dynamic_cast<Edit*>(&c)) {
            w = gtk_entry_new();
            gtk_entry_set_width_chars(GTK_ENTRY(w), 4);
            if (e->MaxLength > 0) gtk_entry_set_max_length(GTK_ENTRY(w), e->MaxLength);
            g_signal_connect(w, "changed", G_CALLBACK(OnEntryChanged), p.get());
        } else if (auto* sb = dynamic_cast<ScrollBar*>(&c)) {
            w = gtk_scrollbar_new(sb->Vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, nullptr);
            g_signal_connect(w, "value-changed", G_CALLBACK(OnScrollValue), p.get());
        } else if (dynamic_cast<ProgressBar*>(&c)) {
            w = gtk_progress_bar_new();
        } else {
            return nullptr;
        }
    }
    p->w = w;
    p->ctl = &c;
    p->be = this;
    g_object_ref_sink(w);
    gtk_widget_add_events(w, GDK_ENTER_NOTIFY_MASK);
    g_signal_connect(w, "enter-notify-event", G_CALLBACK(OnEnterNative), p.get());
    Peer* raw = p.get();
    c.peer = raw;
    peers_[&c] = std::move(p);
    return raw;
}

void GtkBackend::SyncStyle(Peer& p) {
    Control& c = *p.ctl;
    const Font& f = c.font;
    std::string css = "* { font-family: \"" + f.name + "\"; font-size: " + std::to_string(static_cast<int>(FontPixels(f, 96))) +
                      "px; font-weight: " + (f.bold ? "bold" : "normal") + "; font-style: " + (f.italic ? "italic" : "normal") +
                      "; color: " + Css(f.color) + ";";
    if (!c.color.none && dynamic_cast<Button*>(&c)) css += " background-image: none; background-color: " + Css(c.color) + ";";
    css += " }";
    if (auto* pr = dynamic_cast<ProgressBar*>(&c)) {
        (void)pr;
        css += " progressbar trough, progressbar progress { min-height: " + std::to_string(std::max(4, c.Height - 4)) + "px; }";
    }
    if (css == p.styleKey) return;
    p.styleKey = css;
    if (!p.css) {
        p.css = gtk_css_provider_new();
        gtk_style_context_add_provider(gtk_widget_get_style_context(p.w), GTK_STYLE_PROVIDER(p.css),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        // Children (a button's label, a combo's entry) follow the same style.
        if (GTK_IS_BIN(p.w))
            if (GtkWidget* ch = gtk_bin_get_child(GTK_BIN(p.w)))
                gtk_style_context_add_provider(gtk_widget_get_style_context(ch), GTK_STYLE_PROVIDER(p.css),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    gtk_css_provider_load_from_data(p.css, css.c_str(), -1, nullptr);
}

void GtkBackend::SyncNative(Peer& p) {
    Control& c = *p.ctl;
    SyncStyle(p);
    p.guard = true;
    if (dynamic_cast<Button*>(&c) || dynamic_cast<RadioButton*>(&c)) {
        if (p.caption != c.Caption) {
            gtk_button_set_label(GTK_BUTTON(p.w), c.Caption.c_str());
            p.caption = c.Caption;
        }
        if (auto* r = dynamic_cast<RadioButton*>(&c); r && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(p.w)) != r->Checked())
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(p.w), r->Checked());
    } else if (auto* e = dynamic_cast<Edit*>(&c)) {
        if (e->Text != gtk_entry_get_text(GTK_ENTRY(p.w))) gtk_entry_set_text(GTK_ENTRY(p.w), e->Text.c_str());
        gtk_editable_set_editable(GTK_EDITABLE(p.w), !e->ReadOnly);
    } else if (auto* sb = dynamic_cast<ScrollBar*>(&c)) {
        GtkAdjustment* a = gtk_range_get_adjustment(GTK_RANGE(p.w));
        const double page = sb->PageSize > 0 ? sb->PageSize : 0;
        const double upper = sb->PageSize > 0 ? sb->Max + 1 : sb->Max;
        if (gtk_adjustment_get_lower(a) != sb->Min || gtk_adjustment_get_upper(a) != upper ||
            gtk_adjustment_get_page_size(a) != page || gtk_adjustment_get_value(a) != sb->Position)
            gtk_adjustment_configure(a, sb->Position, sb->Min, upper, sb->SmallChange, std::max(1, sb->LargeChange), page);
    } else if (auto* pb = dynamic_cast<ProgressBar*>(&c)) {
        const int span = std::max(1, pb->Max - pb->Min);
        const double fr = std::clamp(static_cast<double>(pb->Position - pb->Min) / span, 0.0, 1.0);
        if (gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(p.w)) != fr) gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p.w), fr);
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        auto& cp = static_cast<ComboPeer&>(p);
        if (cp.items != cb->Items) {
            gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(p.w));
            for (auto& s : cb->Items) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(p.w), s.c_str());
            cp.items = cb->Items;
            cp.index = -2;
        }
        if (cp.index != cb->ItemIndex || cp.text != cb->Text) {
            gtk_combo_box_set_active(GTK_COMBO_BOX(p.w), cb->ItemIndex);
            if (cb->ItemIndex < 0) gtk_entry_set_text(GTK_ENTRY(gtk_bin_get_child(GTK_BIN(p.w))), cb->Text.c_str());
            cp.index = cb->ItemIndex;
            cp.text = cb->Text;
        }
    }
    p.guard = false;
}

// ---- timers -------------------------------------------------------------------------
struct TimerData {
    GtkBackend* be;
    long long id;
};

long long GtkBackend::StartTimer(int ms, std::function<void()> fn) {
    const long long id = nextTimer_++;
    auto* d = new TimerData{this, id};
    const guint src = g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(std::max(ms, 1)), +[](gpointer p) -> gboolean {
        auto* td = static_cast<TimerData*>(p);
        auto& timers = td->be->timers_;
        auto it = timers.find(td->id);
        if (it == timers.end()) return G_SOURCE_REMOVE;
        auto fn = it->second.fn;  // the handler may stop its own timer
        fn();
        return td->be->timers_.count(td->id) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }, d, +[](gpointer p) { delete static_cast<TimerData*>(p); });
    timers_[id] = TimerRec{src, std::move(fn)};
    return id;
}

void GtkBackend::StopTimer(long long id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    const guint src = it->second.source;
    timers_.erase(it);
    // A timer stopped from inside its own tick is removed by the tick's return value.
    GSource* s = g_main_context_find_source_by_id(nullptr, src);
    if (s && !g_source_is_destroyed(s) && g_main_current_source() != s) g_source_remove(src);
}

// ---- dialogs --------------------------------------------------------------------------
int GtkBackend::MessageBox(const std::string& text, const std::string& caption, MsgKind k) {
    // Our own buttons and icon: stock buttons would follow the desktop's locale,
    // and message dialogs no longer show their icon.
    const char* icon = k == MsgKind::YesNoQuestion ? "dialog-question" : k == MsgKind::Warning ? "dialog-warning"
                     : k == MsgKind::Error ? "dialog-error" : "dialog-information";
    GtkWidget* d = gtk_dialog_new();
    gtk_window_set_transient_for(GTK_WINDOW(d), ActiveWindow());
    gtk_window_set_modal(GTK_WINDOW(d), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(d), FALSE);
    gtk_window_set_title(GTK_WINDOW(d), caption.empty() ? "Tasmira" : caption.c_str());
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 16);
    gtk_container_set_border_width(GTK_CONTAINER(row), 12);
    gtk_box_pack_start(GTK_BOX(row), gtk_image_new_from_icon_name(icon, GTK_ICON_SIZE_DIALOG), FALSE, FALSE, 0);
    GtkWidget* label = gtk_label_new(text.c_str());
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(label), 50);
    gtk_box_pack_start(GTK_BOX(row), label, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(d))), row, TRUE, TRUE, 0);
    if (k == MsgKind::YesNoQuestion) {
        gtk_dialog_add_button(GTK_DIALOG(d), app_->YesCaption.c_str(), GTK_RESPONSE_YES);
        gtk_dialog_add_button(GTK_DIALOG(d), app_->NoCaption.c_str(), GTK_RESPONSE_NO);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_YES);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(d), "OK", GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
    }
    gtk_widget_show_all(row);
    GtkRequisition size;
    gtk_widget_get_preferred_size(d, nullptr, &size);
    const GdkRectangle g = Workarea();
    const Point at = CentredWindowOrigin(Rect::Bounds(g.x, g.y, g.width, g.height), size.width, size.height);
    gtk_window_move(GTK_WINDOW(d), at.x, at.y);
    const int r = gtk_dialog_run(GTK_DIALOG(d));
    gtk_widget_destroy(d);
    if (k == MsgKind::YesNoQuestion) return r == GTK_RESPONSE_YES ? mr::Yes : mr::No;
    return mr::Ok;
}

std::optional<std::string> GtkBackend::SaveDialog(const SaveOptions& o) {
    GtkWidget* d = gtk_file_chooser_dialog_new(o.title.empty() ? "Guardar" : o.title.c_str(), ActiveWindow(),
                                               GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancelar", GTK_RESPONSE_CANCEL, "_Guardar",
                                               GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* fc = GTK_FILE_CHOOSER(d);
    gtk_file_chooser_set_do_overwrite_confirmation(fc, o.confirmReplace);
    std::string name = o.fileName;
    if (!name.empty() && !o.defaultExt.empty() && name.find('.') == std::string::npos) name += "." + o.defaultExt;
    if (!name.empty()) gtk_file_chooser_set_current_name(fc, name.c_str());
    if (!o.filter.empty()) {
        GtkFileFilter* f = gtk_file_filter_new();
        gtk_file_filter_add_pattern(f, o.filter.c_str());
        gtk_file_filter_set_name(f, o.filter.c_str());
        gtk_file_chooser_add_filter(fc, f);
    }
    std::optional<std::string> out;
    if (gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* fn = gtk_file_chooser_get_filename(fc)) {
            out = fn;
            g_free(fn);
        }
    }
    gtk_widget_destroy(d);
    return out;
}

bool GtkBackend::PrintDialog() {
    GtkWidget* d = gtk_print_unix_dialog_new("Imprimir", ActiveWindow());
    if (printSettings_) gtk_print_unix_dialog_set_settings(GTK_PRINT_UNIX_DIALOG(d), printSettings_);
    const int r = gtk_dialog_run(GTK_DIALOG(d));
    bool ok = false;
    if (r == GTK_RESPONSE_OK) {
        if (printSettings_) g_object_unref(printSettings_);
        printSettings_ = gtk_print_unix_dialog_get_settings(GTK_PRINT_UNIX_DIALOG(d));
        if (pageSetup_) g_object_unref(pageSetup_);
        pageSetup_ = gtk_print_unix_dialog_get_page_setup(GTK_PRINT_UNIX_DIALOG(d));
        if (pageSetup_) g_object_ref(pageSetup_);
        ok = true;
    }
    gtk_widget_destroy(d);
    return ok;
}

bool GtkBackend::PrintPages(const PrintJob& job) {
    GtkPrintOperation* op = gtk_print_operation_new();
    if (printSettings_) gtk_print_operation_set_print_settings(op, printSettings_);
    GtkPageSetup* ps = pageSetup_ ? gtk_page_setup_copy(pageSetup_) : gtk_page_setup_new();
    gtk_page_setup_set_orientation(ps, job.orientation == Orientation::Landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                                                 : GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_print_operation_set_default_page_setup(op, ps);
    g_object_unref(ps);
    gtk_print_operation_set_job_name(op, job.title.c_str());
    gtk_print_operation_set_n_pages(op, static_cast<int>(job.pages.size()));
    gtk_print_operation_set_unit(op, GTK_UNIT_POINTS);
    gtk_print_operation_set_use_full_page(op, TRUE);
    g_signal_connect(op, "draw-page", G_CALLBACK(+[](GtkPrintOperation*, GtkPrintContext* ctx, gint n, gpointer d) {
        const auto* j = static_cast<const PrintJob*>(d);
        if (n < 0 || static_cast<std::size_t>(n) >= j->pages.size()) return;
        cairo_t* cr = gtk_print_context_get_cairo_context(ctx);
        cairo_scale(cr, 72.0 / j->dpi, 72.0 / j->dpi);
        cairo_set_source_surface(cr, j->pages[static_cast<std::size_t>(n)], 0, 0);
        cairo_paint(cr);
    }), const_cast<PrintJob*>(&job));
    GError* err = nullptr;
    const GtkPrintOperationResult r = gtk_print_operation_run(op, GTK_PRINT_OPERATION_ACTION_PRINT, ActiveWindow(), &err);
    if (err) g_error_free(err);
    g_object_unref(op);
    return r == GTK_PRINT_OPERATION_RESULT_APPLY;
}

bool GtkBackend::OpenDocument(const std::string& what) {
    // Web addresses as they are; anything else is a file of ours, opened by its
    // absolute path turned into a file URI (never through a shell).
    std::string uri;
    const auto colon = what.find("://");
    if (colon != std::string::npos) {
        const std::string scheme = what.substr(0, colon);
        if (scheme != "http" && scheme != "https" && scheme != "file") return false;
        uri = what;
    } else if (what.rfind("www.", 0) == 0) {
        uri = "http://" + what;
    } else {
        gchar* abs = g_canonicalize_filename(what.c_str(), nullptr);
        gchar* u = g_filename_to_uri(abs, nullptr, nullptr);
        g_free(abs);
        if (!u) return false;
        uri = u;
        g_free(u);
    }
    GError* err = nullptr;
    const gboolean ok = gtk_show_uri_on_window(ActiveWindow(), uri.c_str(), GDK_CURRENT_TIME, &err);
    if (err) g_error_free(err);
    return ok;
}

bool GtkBackend::Snapshot(Form& f, const std::string& png) {
    auto it = forms_.find(&f);
    Bitmap b(f.Width, f.Height);
    if (b.Empty()) return false;
    if (it != forms_.end() && it->second.root && gtk_widget_get_realized(it->second.root->w) && f.Visible) {
        // Sizes changed since the last frame are laid out before drawing.
        Update(f);
        gtk_container_check_resize(GTK_CONTAINER(it->second.win));
        ProcessMessages();
        cairo_t* cr = cairo_create(b.surface());
        gtk_widget_draw(it->second.root->w, cr);
        cairo_destroy(cr);
    } else {
        Canvas c = b.GetCanvas();
        RenderForm(f, c);
    }
    return b.SaveToPng(png);
}

}  // namespace

std::unique_ptr<Backend> CreateGtkBackend(int* argc, char*** argv) {
    if (!gtk_init_check(argc, argv)) return nullptr;
    return std::make_unique<GtkBackend>();
}

}  // namespace ui
