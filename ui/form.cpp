/*
 * Runs a form's life: it owns its components, attaches timers to the application, and drives
 * showing, hiding, closing and modal runs through the backend, calling the form's hooks in a fixed
 * order around each. ShowModal first takes a queued answer from the application and presses the
 * default or cancel button as a user would. Failing that, with NoDialogs it reports the form as
 * unanswered, and otherwise it runs the backend's modal loop. Key routes a press from onKeyDown
 * through Tab, the focused control, then the Enter and Escape buttons. Show, ShowModal and Key end
 * with app.Sync().
 */
#include "form.h"

#include <algorithm>
#include <cctype>

#include "application.h"

namespace ui {

namespace {
// Compares one byte at a time with tolower, so only single-byte letters match across case.
bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

// The form is its own owner, matching the owner that Adopt gives each component.
Form::Form(Application& a, std::string name) : Container(std::move(name)), app(a) {
    Visible = false;
    owner = this;
    Width = 640, Height = 480;
    font.name = "Sans";
    app.Register(this);
}

Form::~Form() {
    // Timers first: none may fire into a half-destroyed form.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<Timer*>(c.get())) t->Stop();
    app.backend().FormGone(*this);
    app.Unregister(this);
}

// Order: owner, then the parent for visual components, then timer attachment, then storage. addIn
// sets another parent afterwards.
void Form::Adopt(std::unique_ptr<Component> c) {
    c->owner = this;
    if (auto* k = dynamic_cast<Control*>(c.get())) k->SetParent(*this);
    // Attach arms at once a timer that was created enabled.
    if (auto* t = dynamic_cast<Timer*>(c.get())) t->Attach(&app);
    components_.push_back(std::move(c));
}

// An exact match anywhere beats a case-insensitive one, so with "Edit1" and "edit1" both present,
// Find("edit1") gives the second even though it comes later.
Component* Form::Find(const std::string& name) const {
    for (auto& c : components_)
        if (c->Name == name) return c.get();
    for (auto& c : components_)
        if (SameNoCase(c->Name, name)) return c.get();
    return nullptr;
}

void Form::Show() {
    // onShow runs only when the form was not already showing after a first Show. Showing a visible
    // form again skips onShow but still shows, registers and activates it.
    const bool was = Visible && shownOnce_;
    Visible = true;
    shownOnce_ = true;
    if (!was && onShow) onShow();
    app.backend().ShowForm(*this);
    app.Shown(this);
    if (onActivate) onActivate();
    app.Sync();
}

void Form::Hide() {
    if (!Visible) return;
    Visible = false;
    app.backend().HideForm(*this);
    if (onHide) onHide();
}

void Form::Close() {
    bool can = true;
    if (onCloseQuery) onCloseQuery(can);
    if (!can) return;
    if (onClose) onClose();
    // In a modal run, Close only sets ModalResult (Cancel when unset) and leaves the hiding to
    // ShowModal.
    if (modal_) {
        if (ModalResult == mr::None) ModalResult = mr::Cancel;
        return;
    }
    Hide();
    // Closing the main form ends the application; any other form is only hidden.
    if (app.MainForm == this) app.Terminate();
}

int Form::ShowModal() {
    ModalResult = mr::None;
    modal_ = true;
    Visible = true;
    shownOnce_ = true;
    if (onShow) onShow();
    if (onActivate) onActivate();
    Answer a;
    // A queued answer stands in for the user. A Name answer fills the first showing Edit in
    // creation order; then No presses the cancel button and any other answer the default one. If
    // the button set no result, No gives Cancel and any other answer Ok.
    if (app.PopAnswer(a)) {
        if (a.kind == Answer::Kind::Name) {
            for (auto& c : components_)
                if (auto* e = dynamic_cast<Edit*>(c.get()); e && e->Showing()) {
                    e->SetText(a.text);
                    break;
                }
        }
        if (a.kind == Answer::Kind::No) {
            if (Button* b = CancelButton()) b->Click({b->Width / 2, b->Height / 2});
            if (ModalResult == mr::None) ModalResult = mr::Cancel;
        } else {
            if (Button* b = DefaultButton()) b->Click({b->Width / 2, b->Height / 2});
            if (ModalResult == mr::None) ModalResult = mr::Ok;
        }
    } else if (app.NoDialogs) {
        // With no answer queued, ModalResult stays None unless a hook set it, so ShowModal returns
        // it as it is.
        app.Unanswered("form " + Name);
    } else {
        app.backend().RunModal(*this);
        // Leaving the modal loop without a result counts as Cancel.
        if (ModalResult == mr::None) ModalResult = mr::Cancel;
    }
    // All three paths end the same way: onClose, leave modal, hide through the backend, onHide,
    // then Sync.
    if (onClose) onClose();
    modal_ = false;
    Visible = false;
    app.backend().HideForm(*this);
    if (onHide) onHide();
    app.Sync();
    return ModalResult;
}

void Form::BringToFront() {
    // Only a visible form is raised in the backend, but the application is told it was shown
    // either way.
    if (Visible) app.backend().RaiseForm(*this);
    app.Shown(this);
}

Bitmap& Form::Layer() {
    // The layer is remade whenever its size differs from the client size. The old pixels are
    // copied to the top-left, and any new area starts transparent.
    if (layer_.Width() != Width || layer_.Height() != Height) {
        // Resized (or never made): a transparent layer keeping what was drawn.
        Bitmap n(Width, Height, Color::None());
        if (!layer_.Empty()) {
            const Rect all = Rect::Bounds(0, 0, layer_.Width(), layer_.Height());
            n.GetCanvas().CopyRect(all, layer_, all);
        }
        layer_ = n;
    }
    return layer_;
}

Canvas Form::GetCanvas() {
    // Each call gives a fresh canvas on the layer with the form's font; what it draws stays in the
    // layer.
    Canvas c = Layer().GetCanvas();
    c.font = font;
    return c;
}

Button* Form::DefaultButton() const {
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->Default && b->Showing() && b->Enabled) return b;
    return nullptr;
}

// When several show, the one nested deepest: a panel's own "back" lies over the form's.
Button* Form::CancelButton() const {
    Button* best = nullptr;
    int bestDepth = -1;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->Cancel && b->Showing() && b->Enabled) {
            int depth = 0;
            for (const Control* k = b->Parent(); k; k = k->Parent()) ++depth;
            // The strict comparison keeps the earlier-created button when two are nested equally
            // deep.
            if (depth > bestDepth) best = b, bestDepth = depth;
        }
    return best;
}

bool Form::Key(int key, Shift s) {
    if (onKeyDown) onKeyDown(key, s);
    // Key 0 means onKeyDown took the key: nothing else sees it, but Sync still runs.
    bool taken = key == 0;
    if (!taken && key == key::Tab) {
        FocusNext(!s.shift);
        // Tab is always taken, even with nothing to focus, and from then on the focus mark is
        // drawn.
        focusMark_ = taken = true;
    } else if (Control* f = taken ? nullptr : Focused(); f && f->KeyDown(key, s)) {
        focusMark_ = taken = true;
    } else if (!taken && key == key::Return) {
        if (Button* b = DefaultButton()) {
            b->Click({b->Width / 2, b->Height / 2});
            taken = true;
        }
    } else if (!taken && key == key::Escape) {
        if (Button* b = CancelButton()) {
            b->Click({b->Width / 2, b->Height / 2});
            taken = true;
        } else if (modal_) {
            ModalResult = mr::Cancel;
            taken = true;
        }
    }
    app.Sync();
    return taken;
}

void Form::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"modalresult", std::to_string(ModalResult)});
    out.push_back({"components", std::to_string(components_.size())});
    out.push_back({"stayontop", StayOnTop ? "true" : "false"});
    // This uses Focused(), so a focused control that is now hidden or disabled is reported as an
    // empty name.
    const Control* f = Focused();
    out.push_back({"focus", f ? f->Name : std::string()});
}

}  // namespace ui
