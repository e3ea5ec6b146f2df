// The application: its forms, the chosen backend, timers, dialogs, printing.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend.h"
#include "form.h"
#include "printer.h"

namespace ui {

// A scripted answer for the next modal question (automation and tests).
struct Answer {
    enum class Kind { Yes, No, Name } kind = Kind::Yes;
    std::string text;  // for Name: typed into the dialog's edit box (or the file name)
    std::string base;  // a relative file name is taken from this folder (a script's own)
};

class Application {
public:
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application (the last one created).
    static Application* Instance();

    Backend& backend() { return *backend_; }
    bool Headless() const { return backend_->Headless(); }

    // Forms created here are owned by the application and destroyed in reverse
    // order. The first one becomes the main form (closing it ends the
    // application), except a splash.
    template <class F, class... A>
    F& CreateForm(A&&... args) {
        auto p = std::make_unique<F>(*this, std::forward<A>(args)...);
        F& ref = *p;
        owned_.push_back(std::move(p));
        if (!MainForm && !ref.Splash) MainForm = &ref;
        return ref;
    }
    void DestroyForms();  // owned forms, newest first
    Form* MainForm = nullptr;
    Form* FindForm(const std::string& name) const;  // by name: automation's addressing
    // The form of type F (the screens find each other this way); null when
    // none was created.
    template <class F>
    F* Find() const {
        for (Form* f : forms_)
            if (auto* p = dynamic_cast<F*>(f)) return p;
        return nullptr;
    }
    Form* SplashForm() const;
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* ActiveForm() const;  // the last form shown that is still visible

    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages() { backend_->ProcessMessages(); }
    // Shows the current state of every form (the backends call it after each event).
    void Sync();

    int ScreenWidth() const { return backend_->ScreenWidth(); }
    int ScreenHeight() const { return backend_->ScreenHeight(); }
    int PixelsPerInch() const { return backend_->PixelsPerInch(); }

    // Hints: how long a hint stays and its colour.
    int HintHidePause = 2500;
    Color HintColor = Color(255, 255, 225);
    // The buttons of a yes/no message box speak the program's language, not the desktop's.
    std::string YesCaption = "Sí", NoCaption = "No";
    // So do the save and print dialogs' title and buttons.
    std::string SaveCaption = "Guardar", CancelCaption = "Cancelar", PrintCaption = "Imprimir";

    // Dialogs. A queued answer answers a question without showing it.
    void ShowMessage(const std::string& text);
    int MessageBox(const std::string& text, const std::string& caption, MsgKind kind);
    void Beep();
    // The file name chosen, or nullopt. A name that onRefuseSaveName refuses
    // is told to the user and not returned; a scripted name that exists is
    // asked about before it is replaced.
    std::optional<std::string> SaveDialog(const SaveOptions& o);
    // Why a file may not be saved under this name (empty: it may).
    std::function<std::string(const std::string& path)> onRefuseSaveName;
    bool PrintDialog();
    Printer& GetPrinter() { return printer_; }
    // A web address or a document in the desktop's default handler; no shell.
    bool OpenDocument(const std::string& urlOrPath);

    // Automation: answers for the next questions, where prints go, what was said.
    void QueueAnswer(Answer a) { answers_.push_back(std::move(a)); }
    bool PopAnswer(Answer& a);
    std::size_t PendingAnswers() const { return answers_.size(); }
    void PrintTo(const std::string& pdf, bool numbered = false) { printer_.PrintToPdf(pdf, numbered); }
    std::vector<std::string> Messages;  // every message box text, in order
    std::vector<std::string> Opened;    // every document opened
    int Beeps = 0;
    // Called when a modal form or question needs an answer nobody queued
    // (headless only; the dialog then takes its cancel answer).
    std::function<void(const std::string& what)> onUnanswered;
    // Scripted runs: a question nobody answered is not shown (it would wait
    // forever); it is reported through onUnanswered and takes its cancel answer.
    bool NoDialogs = false;
    void Unanswered(const std::string& what);

    // Form bookkeeping (done by Form itself).
    void Register(Form* f);
    void Unregister(Form* f);
    void Shown(Form* f);

private:
    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Form*> forms_;
    std::vector<Form*> shownOrder_;
    std::deque<Answer> answers_;
    Printer printer_{*this};
    bool terminated_ = false;
};

}  // namespace ui
