// The GTK 3 backend's own parts, shared by its files (ui/gtk only): the peers
// that stand for forms and components, and the backend class.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "../application.h"
#include "../backend.h"
#include "../placement.h"

namespace ui::gtkpeers {

std::string Css(Color c);
GdkCursor* CursorFor(Cursor c);
Shift ShiftOf(guint state);
int KeyOf(guint kv);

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
    Control* focus = nullptr;  // the form's focus as last handed to GTK
};

class GtkBackend : public Backend {
public:
    const char* Name() const override { return "gtk"; }
    bool Headless() const override { return false; }

    int ScreenWidth() const override { return Workarea().width; }
    int ScreenHeight() const override { return Workarea().height; }
    int PixelsPerInch() const override;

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
        g_timeout_add(static_cast<guint>(std::max(ms / speed_, 1)), +[](gpointer d) -> gboolean {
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
    bool NaturalSize(Control& c, int& w, int& h) override;
    bool SnapshotScreen(const std::string& png) override;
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
    void SyncFocus(Form& f, FormPeer& fp);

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
    struct _GtkPrinter* printer_ = nullptr;  // chosen in the last print dialog
    GtkCssProvider* hintCss_ = nullptr;
    Color hintColor_ = Color::None();
};

// Signal handlers of a container's drawing area and of a form's window.
gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data);
gboolean OnPress(GtkWidget*, GdkEventButton* e, gpointer data);
gboolean OnRelease(GtkWidget*, GdkEventButton* e, gpointer data);
gboolean OnMotion(GtkWidget* w, GdkEventMotion* e, gpointer data);
gboolean OnLeave(GtkWidget*, GdkEventCrossing* e, gpointer data);
gboolean OnScroll(GtkWidget*, GdkEventScroll* e, gpointer data);
gboolean OnTooltip(GtkWidget*, gint x, gint y, gboolean, GtkTooltip* tip, gpointer data);
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data);
gboolean OnKey(GtkWidget* w, GdkEventKey* e, gpointer data);
gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer data);
void OnSetFocus(GtkWindow*, GtkWidget* w, gpointer data);

// Screen-reader access (accesible.cpp). A container's drawing area is a
// GtkFixed whose accessible also lists the components drawn in it.
GtkWidget* NewDrawingArea(ContainerPeer* cp);
void DrawingAreaGone(GtkWidget* w);     // its peer is going: its accessibles go defunct
void AccessiblesUpToDate(Form& f);      // after each update; nothing when no AT asked

}  // namespace ui::gtkpeers
