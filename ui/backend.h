// What a display backend provides. Screens never see it; the application
// chooses one at start (GTK 3 or headless).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class Application;
class Form;
class Control;

enum class MsgKind { Information, Warning, Error, YesNoQuestion };

struct SaveOptions {
    std::string title;
    std::string fileName;    // proposed name
    std::string defaultExt;  // without the dot; added when the name has none
    std::string filter;      // e.g. "*.txt"
    bool confirmReplace = true;
};

enum class Orientation { Portrait, Landscape };

// Pages recorded by the printer canvas, in printer pixels at dpi.
struct PrintJob {
    std::string title;
    Orientation orientation = Orientation::Portrait;
    int dpi = 300;
    double widthInches = 8.27, heightInches = 11.69;  // of the page as printed
    std::vector<cairo_surface_t*> pages;               // recording surfaces (not owned)
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    virtual bool Headless() const = 0;
    virtual void Attach(Application& app) { app_ = &app; }

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual int PixelsPerInch() const = 0;

    virtual void ShowForm(Form& f) = 0;
    virtual void HideForm(Form& f) = 0;
    virtual void RaiseForm(Form& f) = 0;
    virtual int RunModal(Form& f) = 0;  // until f.ModalResult is set
    virtual void Update(Form& f) = 0;   // show the form's current state
    virtual void FormGone(Form& f) = 0;

    virtual void Run() = 0;  // event loop until Quit
    virtual void Quit() = 0;
    virtual void ProcessMessages() = 0;
    virtual void Wait(int ms) = 0;  // let ms pass (real or virtual), running timers

    virtual long long StartTimer(int ms, std::function<void()> fn) = 0;
    // Real time runs this many times faster for timers and waits (scripts
    // that walk every view); 1 is the user's own pace.
    void SetSpeed(int times) { speed_ = std::max(1, times); }
    virtual void StopTimer(long long id) = 0;

    virtual int MessageBox(const std::string& text, const std::string& caption, MsgKind k) = 0;
    virtual void Beep() = 0;
    virtual std::optional<std::string> SaveDialog(const SaveOptions& o) = 0;
    virtual bool PrintDialog() = 0;
    virtual bool PrintPages(const PrintJob& job) = 0;
    virtual bool OpenDocument(const std::string& uri) = 0;
    // A picture of the form as shown (PNG).
    virtual bool Snapshot(Form& f, const std::string& png) = 0;
    // A picture of the whole screen as the user sees it (PNG); false when
    // there is no screen.
    virtual bool SnapshotScreen(const std::string& png) {
        (void)png;
        return false;
    }
    // The size a real widget's look needs for its caption (the layout check);
    // false when the backend draws no real widgets.
    virtual bool NaturalSize(Control&, int& w, int& h) {
        (void)w, (void)h;
        return false;
    }
    // fn runs once, after the form's first frame is on the screen.
    virtual void OnFirstFrame(Form& f, std::function<void()> fn) = 0;

protected:
    Application* app_ = nullptr;
    int speed_ = 1;
};

std::unique_ptr<Backend> CreateHeadlessBackend(int screenWidth = 1280, int screenHeight = 1024,
                                               int ppi = 96);

}  // namespace ui
