// GTK 3 peers: a window per form, a GtkFixed with its own GdkWindow per container
// (form client area, panels) whose draw handler paints the drawn components, and
// real widgets for buttons, edit boxes, radio buttons, scroll bars, progress bars
// and combo boxes. Widgets are made when a form is first shown. Here: keys,
// cursors, the screen and timers; the peers' parts live beside it (peers.h).
#include "gtk_backend.h"

#include <cmath>
#include <cstdio>

#include "peers.h"

namespace ui {

namespace gtkpeers {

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
        case GDK_KEY_Tab:
        case GDK_KEY_ISO_Left_Tab: return key::Tab;  // Shift+Tab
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

int GtkBackend::PixelsPerInch() const {
    GdkMonitor* m = Monitor();
    if (m) {
        GdkRectangle g;
        gdk_monitor_get_geometry(m, &g);
        const int mm = gdk_monitor_get_height_mm(m);
        if (mm > 0) return static_cast<int>(std::lround(g.height * 25.4 / mm));
    }
    return 96;
}

// ---- timers -------------------------------------------------------------------------
struct TimerData {
    GtkBackend* be;
    long long id;
};

long long GtkBackend::StartTimer(int ms, std::function<void()> fn) {
    const long long id = nextTimer_++;
    auto* d = new TimerData{this, id};
    const guint src = g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(std::max(ms / speed_, 1)), +[](gpointer p) -> gboolean {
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

}  // namespace gtkpeers

std::unique_ptr<Backend> CreateGtkBackend(int* argc, char*** argv) {
    // One name for the desktop entry, the window class and the Wayland app id,
    // so a dock puts the running window under its launcher.
    g_set_prgname(kIdAplicacion);
    if (!gtk_init_check(argc, argv)) return nullptr;
    gdk_set_program_class(kClaseVentana);
    gtk_window_set_default_icon_name(kIcono);
    return std::make_unique<gtkpeers::GtkBackend>();
}

}  // namespace ui
