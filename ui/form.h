// A form owns its named components; a screen derives from it and adds its
// components as members, in the order a form designer would create them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls.h"

namespace ui {

class Form : public Container {
public:
    Form(Application& app, std::string name);
    ~Form() override;

    Application& app;

    // Creates a component owned by the form; visual ones start on the form itself.
    template <class T, class... A>
    T& add(std::string name, A&&... args) {
        auto p = std::make_unique<T>(std::move(name), std::forward<A>(args)...);
        T& ref = *p;
        Adopt(std::move(p));
        return ref;
    }
    // Same, with another container of the form as the parent.
    template <class T, class... A>
    T& addIn(Container& parent, std::string name, A&&... args) {
        T& ref = add<T>(std::move(name), std::forward<A>(args)...);
        ref.SetParent(parent);
        return ref;
    }
    Component* Find(const std::string& name) const;  // exact name first, then case-insensitive
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    BorderStyle borderStyle = BorderStyle::Single;
    bool Minimize = true;       // border icons
    bool SystemMenu = true;
    bool KeyPreview = false;
    bool Scrollable = false;    // scroll bars when the window is smaller than the client area
    bool CenterOnScreen = true; // else placed at (ScreenLeft, ScreenTop)
    bool StayOnTop = false;     // kept above the other windows
    bool Splash = false;        // shown while the others are made; never the main form
    int ScreenLeft = 0, ScreenTop = 0;
    int ModalResult = mr::None;
    bool Modal() const { return modal_; }

    std::function<void()> onShow, onHide, onActivate, onClose;
    std::function<void(bool& canClose)> onCloseQuery;
    KeyEvent onKeyDown;
    std::function<void(char32_t& ch)> onKeyPress;
    std::function<void(Canvas&)> onPaint;  // after the components, under the sprites

    // Width and Height are the client area.
    void SetClientSize(int w, int h) { Width = w, Height = h; }
    void Show();
    void Hide();
    void Close();     // asks onCloseQuery; the main form's close ends the application
    int ShowModal();  // runs until ModalResult is set; a queued answer answers at once
    void BringToFront();

    // The form's own drawing layer (sprites painted over the background and the
    // pictures, under panels and widgets). Its pixels stay until painted over.
    Canvas GetCanvas();
    Bitmap& Layer();

    // A key pressed while the form is active: onKeyDown first (key = 0 when it
    // took it), then Tab / Shift+Tab, then the focused control, then Enter and
    // Escape for the default and cancel buttons. True when something took it.
    bool Key(int key, Shift s);

    // Keyboard focus. Focused() is null when nothing has it or when the control
    // that had it can no longer take it (hidden, disabled).
    Control* Focused() const;
    void SetFocus(Control* c);  // ignored when c cannot take the focus
    void FocusNext(bool forward);
    // A press on `under` (or on a parent of it) moves the focus there.
    void FocusByMouse(Control* under);
    // After an event: when the focused control went out of sight (a click on
    // a list switched the view), the focus moves to the list that now shows,
    // so that the arrows go on working.
    void KeepFocus();
    // The controls Tab visits, in order: reading order within each container
    // (top to bottom, then left to right), moved by TabOrder where set.
    std::vector<Control*> TabOrderList();
    // The focus mark is drawn once the keyboard has moved or used the focus.
    bool FocusMarkShown() const { return focusMark_ && Focused(); }
    Button* DefaultButton() const;
    Button* CancelButton() const;

    const char* Kind() const override { return "Form"; }
    bool Drawn() const override { return false; }
    void Props(PropList& out) const override;

private:
    void Adopt(std::unique_ptr<Component> c);
    std::vector<std::unique_ptr<Component>> components_;
    Bitmap layer_;
    bool modal_ = false;
    bool shownOnce_ = false;
    Control* focused_ = nullptr;
    bool focusMark_ = false;
};

// Can c take the keyboard focus now: a real widget that takes input, a list,
// grid or tree, or a drawn control that acts on a click; showing and enabled.
bool Focusable(const Control& c);

}  // namespace ui
