#include "headless.h"

#include <cairo.h>

#include "../application.h"
#include "../render.h"

namespace ui {

std::unique_ptr<Backend> CreateHeadlessBackend(int w, int h, int ppi) {
    return std::make_unique<HeadlessBackend>(w, h, ppi);
}

long long HeadlessBackend::StartTimer(int ms, std::function<void()> fn) {
    const long long id = next_++;
    timers_[id] = T{ms, now_ + ms, std::move(fn)};
    return id;
}

void HeadlessBackend::StopTimer(long long id) { timers_.erase(id); }

void HeadlessBackend::Advance(int ms) {
    const long long end = now_ + (ms > 0 ? ms : 0);
    for (;;) {
        long long best = 0, due = end + 1;
        for (auto& [id, t] : timers_)
            if (t.due < due) best = id, due = t.due;
        if (!best) break;
        now_ = due;
        T& t = timers_[best];
        t.due += t.interval;
        auto fn = t.fn;  // the handler may stop (erase) its own timer
        fn();
    }
    now_ = end;
}

void HeadlessBackend::Run() {
    // Nothing drives a headless program but its timers: run them until the
    // application ends or nothing is left that could ever fire.
    while (!quit_ && !timers_.empty()) Advance(1000);
}

int HeadlessBackend::RunModal(Form& f) {
    if (app_) app_->Unanswered("form " + f.Name);
    return f.ModalResult;  // Form::ShowModal turns "none" into cancel
}

int HeadlessBackend::MessageBox(const std::string&, const std::string&, MsgKind k) {
    if (k != MsgKind::YesNoQuestion) return mr::Ok;
    if (app_) app_->Unanswered("question");
    return mr::No;
}

std::optional<std::string> HeadlessBackend::SaveDialog(const SaveOptions&) {
    if (app_) app_->Unanswered("save dialog");
    return std::nullopt;
}

bool HeadlessBackend::PrintDialog() {
    // No printer without a display: only printing to a PDF file is possible.
    return false;
}

bool HeadlessBackend::PrintPages(const PrintJob& job) {
    PrintedPages += static_cast<int>(job.pages.size());
    return true;
}

bool HeadlessBackend::Snapshot(Form& f, const std::string& png) {
    Bitmap b(f.Width, f.Height);
    if (b.Empty()) return false;
    Canvas c = b.GetCanvas();
    RenderForm(f, c);
    cairo_surface_flush(b.surface());
    return b.SaveToPng(png);
}

}  // namespace ui
