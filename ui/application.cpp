/*
 * Keeps the live forms and the order they were last shown, and routes every dialog through a queue
 * of scripted answers before falling back to the backend. Forms report themselves through
 * Register, Unregister and Shown, and ActiveForm walks that order backwards to find the newest
 * form still visible. MessageBox for yes/no questions, SaveDialog and PrintDialog first try
 * PopAnswer. If no answer is queued and NoDialogs is set, they report through Unanswered and take
 * the cancel answer. Only otherwise do they ask the backend.
 */
#include "application.h"

#include <filesystem>

#include <algorithm>

namespace ui {

namespace {
// Set by the latest constructor and cleared only by that same instance's destructor. Destroying an
// older Application leaves the newer one in place.
Application* g_instance = nullptr;
}

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    // The backend is attached before g_instance is set, so Instance() does not yet return this
    // object during Attach.
    backend_->Attach(*this);
    g_instance = this;
}

Application::~Application() {
    DestroyForms();
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::Instance() { return g_instance; }

// Pops from the back, so forms are destroyed newest first. MainForm pointed into owned_, so it is
// cleared afterwards.
void Application::DestroyForms() {
    while (!owned_.empty()) owned_.pop_back();
    MainForm = nullptr;
}

Form* Application::FindForm(const std::string& name) const {
    for (Form* f : forms_)
        if (f->Name == name) return f;
    return nullptr;
}

Form* Application::SplashForm() const {
    for (Form* f : forms_)
        if (f->Splash) return f;
    return nullptr;
}

// A form that is hidden and shown again moves to the end through Shown, so the newest visible form
// wins.
Form* Application::ActiveForm() const {
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
        if ((*it)->Visible) return *it;
    return nullptr;
}

void Application::Register(Form* f) { forms_.push_back(f); }

void Application::Unregister(Form* f) {
    std::erase(forms_, f);
    std::erase(shownOrder_, f);
    if (MainForm == f) MainForm = nullptr;
}

void Application::Shown(Form* f) {
    // Erased and then appended, so each form appears once, at the position of its latest showing.
    std::erase(shownOrder_, f);
    shownOrder_.push_back(f);
}

void Application::Run() {
    // Once Terminate has run, Run returns at once instead of entering the backend loop.
    if (terminated_) return;
    backend_->Run();
}

void Application::Terminate() {
    terminated_ = true;
    backend_->Quit();
}

void Application::Sync() {
    for (Form* f : forms_)
        if (f->Visible) {
            f->KeepFocus();
            backend_->Update(*f);
        }
}

void Application::ShowMessage(const std::string& text) { MessageBox(text, "", MsgKind::Information); }

// The text is recorded even when the box is answered from the queue or suppressed. Only yes/no
// questions consume a queued answer, and any kind but No counts as Yes.
int Application::MessageBox(const std::string& text, const std::string& caption, MsgKind kind) {
    Messages.push_back(text);
    if (kind == MsgKind::YesNoQuestion) {
        Answer a;
        if (PopAnswer(a)) return a.kind == Answer::Kind::No ? mr::No : mr::Yes;
    }
    if (NoDialogs) {
        if (kind == MsgKind::YesNoQuestion) Unanswered("question");
        return kind == MsgKind::YesNoQuestion ? mr::No : mr::Ok;
    }
    // After a real modal box, every visible form is brought up to date through Sync.
    const int r = backend_->MessageBox(text, caption, kind);
    Sync();
    return r;
}

void Application::Beep() {
    ++Beeps;
    backend_->Beep();
}

std::optional<std::string> Application::SaveDialog(const SaveOptions& o) {
    Answer a;
    std::optional<std::string> name;
    bool scripted = false;
    if (PopAnswer(a)) {
        if (a.kind == Answer::Kind::No) return std::nullopt;
        // A Yes answer takes the suggested o.fileName. With base "scripts", the relative name
        // "out.pdf" becomes "scripts/out.pdf", while absolute names are kept as they are.
        name = a.kind == Answer::Kind::Name ? a.text : o.fileName;
        if (name && !name->empty() && (*name)[0] != '/' && !a.base.empty())
            *name = a.base + (a.base.back() == '/' ? "" : "/") + *name;
        scripted = true;
    } else {
        if (NoDialogs) {
            Unanswered("save dialog");
            return std::nullopt;
        }
        name = backend_->SaveDialog(o);
    }
    // Only the part after the last slash is checked for a dot. With defaultExt "pdf",
    // "v1.2/informe" becomes "v1.2/informe.pdf".
    if (name && !o.defaultExt.empty()) {
        // The default extension joins a name that has none.
        const auto slash = name->find_last_of('/');
        const auto base = slash == std::string::npos ? *name : name->substr(slash + 1);
        if (!base.empty() && base.find('.') == std::string::npos) *name += "." + o.defaultExt;
    }
    // An empty chosen name counts as cancelled, the same as no name.
    if (name && name->empty()) return std::nullopt;
    if (!name) return name;
    if (onRefuseSaveName) {
        if (const std::string why = onRefuseSaveName(*name); !why.empty()) {
            MessageBox(why, "", MsgKind::Error);
            return std::nullopt;
        }
    }
    // The desktop's dialog asks itself; a scripted name is asked here.
    if (scripted && o.confirmReplace && std::filesystem::exists(*name) &&
        MessageBox("El fichero " + *name + " ya existe. ¿Quieres reemplazarlo?", "", MsgKind::YesNoQuestion) != mr::Yes)
        return std::nullopt;
    return name;
}

bool Application::PrintDialog() {
    // Printing to a file: the dialog counts as accepted.
    if (!printer_.PdfPath.empty()) return true;
    // With a PDF path set, a queued answer is not consumed here but left for the next dialog.
    Answer a;
    if (PopAnswer(a)) return a.kind != Answer::Kind::No;
    if (NoDialogs) {
        Unanswered("print dialog");
        return false;
    }
    return backend_->PrintDialog();
}

bool Application::OpenDocument(const std::string& what) {
    Opened.push_back(what);
    return backend_->OpenDocument(what);
}

// Answers are taken first in, first out, in the order QueueAnswer added them.
bool Application::PopAnswer(Answer& a) {
    if (answers_.empty()) return false;
    a = answers_.front();
    answers_.pop_front();
    return true;
}

void Application::Unanswered(const std::string& what) {
    if (onUnanswered) onUnanswered(what);
}

}  // namespace ui
