// Form peers: a window per form, a drawing area per container, kept in step
// with the model after every event.
#include "peers.h"

namespace ui::gtkpeers {

// Builds the peer for one container: a focusable GtkFixed with its own GdkWindow, sized to the
// container, with every input handler bound to the peer. It records the peer in peers_ and in
// c.peer, then builds the container's children beneath it.
ContainerPeer* GtkBackend::MakeContainer(Container& c, Form& f) {
    auto cp = std::make_unique<ContainerPeer>();
    cp->be = this;
    cp->ctl = &c;
    cp->box = &c;
    // Set only for the form's own client area. OnDraw uses it to choose between painting the whole
    // form (background, layer, focus mark, first-frame report) and painting a plain container.
    cp->form = (&c == &f) ? &f : nullptr;
    GtkWidget* fx = NewDrawingArea(cp.get());
    gtk_widget_set_has_window(fx, TRUE);
    // Without these masks the press, release, motion, crossing and scroll handlers connected below
    // would never be called.
    gtk_widget_add_events(fx, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK |
                                  GDK_LEAVE_NOTIFY_MASK | GDK_ENTER_NOTIFY_MASK);
    gtk_widget_set_has_tooltip(fx, TRUE);
    // Holds the keyboard focus for the drawn controls on it.
    gtk_widget_set_can_focus(fx, TRUE);
    // Every handler takes the peer as its data, and DropPeers and FormGone disconnect by that same
    // pointer, so the data passed here must stay the peer.
    g_signal_connect(fx, "draw", G_CALLBACK(OnDraw), cp.get());
    g_signal_connect(fx, "button-press-event", G_CALLBACK(OnPress), cp.get());
    g_signal_connect(fx, "button-release-event", G_CALLBACK(OnRelease), cp.get());
    g_signal_connect(fx, "motion-notify-event", G_CALLBACK(OnMotion), cp.get());
    g_signal_connect(fx, "leave-notify-event", G_CALLBACK(OnLeave), cp.get());
    g_signal_connect(fx, "scroll-event", G_CALLBACK(OnScroll), cp.get());
    g_signal_connect(fx, "query-tooltip", G_CALLBACK(OnTooltip), cp.get());
    gtk_widget_set_size_request(fx, c.Width, c.Height);
    cp->w = fx;
    // The peer owns a reference of its own, taken from the floating one. DropPeers or FormGone
    // releases it, so the widget outlives any removal from its parent.
    g_object_ref_sink(fx);
    // Taken before the move below, which leaves cp empty.
    ContainerPeer* raw = cp.get();
    c.peer = raw;
    peers_[&c] = std::move(cp);
    // Children are built only after this peer is registered, each one put into this widget.
    BuildChildren(*raw, f);
    return raw;
}

// Puts every child that has no peer yet into this container's GtkFixed at its Left/Top. Containers
// recurse through MakeContainer, and non-drawn controls get native widgets. Drawn controls get no
// widget, since OnDraw paints them. SyncContainer calls this again, and the peers_ check skips
// children built before.
void GtkBackend::BuildChildren(ContainerPeer& cp, Form& f) {
    for (Control* k : cp.box->Children()) {
        if (peers_.count(k)) continue;
        Peer* p = nullptr;
        if (k->IsContainer()) p = MakeContainer(static_cast<Container&>(*k), f);
        else if (!k->Drawn()) p = MakeNative(*k, cp);
        // A control for which MakeNative returns null is left without a widget.
        if (!p) continue;
        gtk_fixed_put(GTK_FIXED(cp.w), p->w, k->Left, k->Top);
        // Only the position is recorded. wd and ht stay at -1, so the first Place always sets the
        // size request.
        p->l = k->Left, p->t = k->Top;
    }
}

// Creates the top-level window from the form's caption, border style and flags, builds the whole
// peer tree through MakeContainer(f, f), optionally wraps it in a scrolled view, places the window
// and binds the window signals with the form as data.
void GtkBackend::Build(Form& f, FormPeer& fp) {
    GtkWidget* win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    fp.win = win;
    gtk_window_set_title(GTK_WINDOW(win), f.Caption.c_str());
    fp.title = f.Caption;
    // Only the Sizeable border lets the user resize the window.
    const bool sizeable = f.borderStyle == BorderStyle::Sizeable;
    gtk_window_set_resizable(GTK_WINDOW(win), sizeable);
    if (f.StayOnTop) gtk_window_set_keep_above(GTK_WINDOW(win), TRUE);
    if (f.borderStyle == BorderStyle::None) gtk_window_set_decorated(GTK_WINDOW(win), FALSE);
    if (f.borderStyle == BorderStyle::ToolWindow) gtk_window_set_type_hint(GTK_WINDOW(win), GDK_WINDOW_TYPE_HINT_UTILITY);
    else if (f.borderStyle == BorderStyle::Dialog || !f.Minimize) gtk_window_set_type_hint(GTK_WINDOW(win), GDK_WINDOW_TYPE_HINT_DIALOG);
    // A form shown over another stays over it.
    if (GtkWindow* over = ActiveWindow(); over && f.borderStyle == BorderStyle::ToolWindow)
        gtk_window_set_transient_for(GTK_WINDOW(win), over);
    // The root container peer is the form itself, so its form pointer is set.
    fp.root = MakeContainer(f, f);
    if (f.Scrollable) {
        // The whole client area in a scrolled view that starts at its top-left corner.
        GtkWidget* sw = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(sw), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(sw), FALSE);  // bars always seen
        // A GtkFixed does not scroll by itself, so adding it makes GTK put a GtkViewport between
        // it and the scrolled window.
        gtk_container_add(GTK_CONTAINER(sw), fp.root->w);
        gtk_container_add(GTK_CONTAINER(win), sw);
        // The view, the viewport it puts around the client area, and the client area.
        for (GtkWidget* w = fp.root->w; w && w != win; w = gtk_widget_get_parent(w)) gtk_widget_show(w);
    } else {
        gtk_container_add(GTK_CONTAINER(win), fp.root->w);
    }
    // First placement with an empty frame. Framed places the window again once the real frame is
    // known.
    PlaceWindow(f, fp, {});
    // Once a window manager has framed it, the frame is counted in as well.
    g_signal_connect(win, "map-event", G_CALLBACK(OnMapped), &f);
    // OnDelete returns TRUE, so GTK never destroys the window on close. The form's Close decides
    // what happens.
    g_signal_connect(win, "delete-event", G_CALLBACK(OnDelete), &f);
    g_signal_connect(win, "key-press-event", G_CALLBACK(OnKey), &f);
    g_signal_connect(win, "set-focus", G_CALLBACK(OnSetFocus), &f);
}

// Sized and placed by the rules of placement.h before the window is shown, so
// that it appears in its place at once, with or without a window manager.
void GtkBackend::PlaceWindow(Form& f, FormPeer& fp, Frame frame) {
    // Workarea falls back to 1024×768 when there is no monitor.
    const GdkRectangle g = Workarea();
    const Rect wa = Rect::Bounds(g.x, g.y, g.width, g.height);
    const Point size = WindowClientSize(wa, f.Width, f.Height, f.Scrollable, frame);
    // Only scrollable forms size the window directly. Other windows take their size from the
    // root's size request.
    if (f.Scrollable) gtk_window_resize(GTK_WINDOW(fp.win), size.x, size.y);
    // Without CenterOnScreen the form's own ScreenLeft/ScreenTop are used as they stand, frame or
    // not.
    const Point at = f.CenterOnScreen ? CentredWindowOrigin(wa, size.x, size.y, frame) : Point{f.ScreenLeft, f.ScreenTop};
    gtk_window_move(GTK_WINDOW(fp.win), at.x, at.y);
}

// Runs once per form, on its first map. The frame is the gap between the frame extents and the
// window's origin and size. Example: origin (110,140), extents at (100,110) with size 220×240,
// window 200×200, giving left 10, top 30, right 10, bottom 10. The window is placed again only
// when some side is non-zero.
void GtkBackend::Framed(Form& f) {
    auto it = forms_.find(&f);
    if (it == forms_.end() || it->second.framed || !it->second.win) return;
    FormPeer& fp = it->second;
    // Set before the GdkWindow check, so a form without a GdkWindow is not measured on a later map
    // either.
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
    // operator[] adds an empty FormPeer on the first show. Update runs before the window is shown,
    // so the first frame already reflects the model.
    FormPeer& fp = forms_[&f];
    if (!fp.win) Build(f, fp);
    Update(f);
    gtk_widget_show(fp.win);
    // Showing a window does not show its child, so the root (or the scrolled view) is shown here.
    gtk_widget_show(gtk_bin_get_child(GTK_BIN(fp.win)));
    gtk_window_present(GTK_WINDOW(fp.win));
    // A form that asks for text starts with the cursor in its first edit box.
    for (auto& c : f.Components())
        if (auto* e = dynamic_cast<Edit*>(c.get()); e && e->Showing() && e->Enabled && e->peer) {
            gtk_widget_grab_focus(static_cast<Peer*>(e->peer)->w);
            break;
        }
}

// Called on every draw of a form's client area. The drawn flag lets only the first draw run the
// callbacks queued by OnFirstFrame. Callbacks registered after that run at once.
void GtkBackend::FirstFrameDone(Form& f) {
    FormPeer& fp = forms_[&f];
    if (fp.drawn) return;
    fp.drawn = true;
    // The queue is taken out and emptied before any callback runs.
    auto fns = std::move(fp.firstFrame);
    fp.firstFrame.clear();
    // After this frame has been handed to the display, not in the middle of it.
    for (auto& fn : fns) {
        // Each callback is copied to the heap for a one-shot idle source at low priority. The
        // destroy notify deletes it after its single run.
        auto* h = new std::function<void()>(std::move(fn));
        g_idle_add_full(G_PRIORITY_LOW, +[](gpointer d) -> gboolean {
            (*static_cast<std::function<void()>*>(d))();
            return G_SOURCE_REMOVE;
        }, h, +[](gpointer d) { delete static_cast<std::function<void()>*>(d); });
    }
}

// The form's focus moved (Tab, a click on a drawn control): a real widget gets
// GTK's focus, a drawn control its container's drawing area.
void GtkBackend::SyncFocus(Form& f, FormPeer& fp) {
    // fp.focus caches what was last handed to GTK, so an unchanged focus costs nothing. A null
    // focus clears the cache and leaves GTK's focus where it is.
    Control* k = f.Focused();
    if (k == fp.focus) return;
    fp.focus = k;
    if (!k) return;
    GtkWidget* w = nullptr;
    if (!k->Drawn()) {
        if (auto it = peers_.find(k); it != peers_.end()) w = it->second->w;
    } else if (auto it = peers_.find(k->Parent()); it != peers_.end()) {
        w = it->second->w;
    }
    // Skipping a grab when the widget already has focus avoids a needless grab and the set-focus
    // signal it would raise.
    if (w && !gtk_widget_has_focus(w)) gtk_widget_grab_focus(w);
}

// GTK moved its focus (a click on a button, the first edit box): the form follows.
void OnSetFocus(GtkWindow*, GtkWidget* w, gpointer data) {
    // Walks up from the newly focused widget to the first one carrying a Control under
    // "tasmira-control" and moves the form's focus there. A null widget, meaning focus cleared,
    // changes nothing.
    auto* f = static_cast<Form*>(data);
    for (; w; w = gtk_widget_get_parent(w))
        if (auto* c = static_cast<Control*>(g_object_get_data(G_OBJECT(w), "tasmira-control"))) {
            f->SetFocus(c);
            return;
        }
}

int GtkBackend::RunModal(Form& f) {
    FormPeer& fp = forms_[&f];
    // Looked up before this form is built and shown. It is ignored below when it is this form's
    // own window.
    GtkWindow* parent = ActiveWindow();
    if (!fp.win) Build(f, fp);
    // Runs nested main-loop iterations until the form sets a ModalResult or Quit is called. On
    // quit the result returned can still be mr::None. The modal flag is dropped afterwards, but
    // the window is not hidden here.
    gtk_window_set_modal(GTK_WINDOW(fp.win), TRUE);
    if (parent && parent != GTK_WINDOW(fp.win)) gtk_window_set_transient_for(GTK_WINDOW(fp.win), parent);
    ShowForm(f);
    while (f.ModalResult == mr::None && !quit_) gtk_main_iteration();
    gtk_window_set_modal(GTK_WINDOW(fp.win), FALSE);
    return f.ModalResult;
}

// Depth-first: a child container's own children are dropped before the child itself. Each peer's
// handlers, CSS provider and widget reference are released, and k->peer is cleared even for
// controls that had no peer. The container's own peer is left in place, and its radio group is
// forgotten.
void GtkBackend::DropPeers(Container& c) {
    for (Control* k : c.Children()) {
        if (k->IsContainer()) DropPeers(static_cast<Container&>(*k));
        if (auto it = peers_.find(k); it != peers_.end()) {
            Peer* p = it->second.get();
            // Done while the widget still exists, so its accessibles go defunct before the last
            // reference goes.
            if (p->w && k->IsContainer()) DrawingAreaGone(p->w);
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
        // Disconnecting first keeps the signals raised during destruction from reaching the form.
        g_signal_handlers_disconnect_by_data(win, &f);
        gtk_widget_destroy(win);
    }
    DropPeers(f);
    // The root's peer is released here, because DropPeers covers only the children.
    if (auto p = peers_.find(&f); p != peers_.end()) {
        DrawingAreaGone(p->second->w);
        g_signal_handlers_disconnect_by_data(p->second->w, p->second.get());
        g_object_unref(p->second->w);
        peers_.erase(p);
    }
    f.peer = nullptr;
    forms_.erase(it);
}

// Compares the model with the last state shown and calls GTK only on a change. The first flag
// forces visibility, sensitivity and hint on the first pass, since the initial cached vis=false
// and en=true could match the model by chance.
void GtkBackend::Place(Peer& p, GtkWidget* parentFixed) {
    Control& c = *p.ctl;
    if (p.l != c.Left || p.t != c.Top) {
        gtk_fixed_move(GTK_FIXED(parentFixed), p.w, c.Left, c.Top);
        p.l = c.Left, p.t = c.Top;
    }
    if (p.wd != c.Width || p.ht != c.Height) {
        // The request is at least 1×1, while the cache keeps the model's value. A width of 0
        // requests 1 and caches 0.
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
        // Drawn controls get their hints from OnTooltip instead. A nullptr removes the native
        // tooltip when the hint is empty or ShowHint is off.
        if (!c.Drawn()) gtk_widget_set_tooltip_text(p.w, c.Hint.empty() || !c.ShowHint ? nullptr : c.Hint.c_str());
        p.hint = c.Hint;
    }
}

// Brings one container and, recursively, all its containers in line with the model. It adds new
// children, restores stacking order, then places and syncs each peer.
void GtkBackend::SyncContainer(ContainerPeer& cp) {
    BuildChildren(cp, *cp.box->owner);  // components added after the first show
    // Stacking follows the model (BringToFront, SendToBack): re-put the widgets
    // in the model's order when it changed.
    std::vector<Control*> order;
    for (Control* k : cp.box->Children())
        if (peers_.count(k)) order.push_back(k);
    // GtkFixed stacks children in insertion order, so a changed order is applied by removing and
    // re-putting every widget. The extra reference keeps each widget alive between remove and put.
    // It is skipped on the first pass because BuildChildren already put them in model order.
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
        // Labels are resized before Place, so the new size is the one applied.
        if (auto* l = dynamic_cast<Label*>(k)) l->AdjustSize();
        auto it = peers_.find(k);
        if (it == peers_.end()) continue;
        Peer& p = *it->second;
        Place(p, cp.w);
        if (k->IsContainer()) SyncContainer(static_cast<ContainerPeer&>(p));
        else SyncNative(p);
        // After its first full sync a peer only follows changes.
        p.first = false;
    }
}

// Does nothing for a form that was never built. Realign runs first so sizes and positions are
// final before they are compared.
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
    SyncFocus(f, fp);
    // A single screen-wide CSS provider is created lazily and reloaded only when the application's
    // HintColor changes.
    if (hintColor_ != app_->HintColor) {
        hintColor_ = app_->HintColor;
        if (!hintCss_) {
            hintCss_ = gtk_css_provider_new();
            gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(hintCss_),
                                                      GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        }
        const Color hc = hintColor_;
        // Weighted luminance decides the text colour. (0,0,128) gives 14592, which is below
        // 128000, so the text is white. Yellow (255,255,0) gives 225930, so the text is black.
        const bool dark = hc.r * 299 + hc.g * 587 + hc.b * 114 < 128000;
        const std::string css = "tooltip, tooltip.background { background-color: " + Css(hc) + "; } tooltip label { color: " +
                                (dark ? std::string("#ffffff") : std::string("#000000")) + "; }";
        gtk_css_provider_load_from_data(hintCss_, css.c_str(), -1, nullptr);
    }
    gtk_widget_queue_draw(root.w);
    AccessiblesUpToDate(f);
}

}  // namespace ui::gtkpeers
