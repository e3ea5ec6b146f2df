// The headless backend: no display. Timers run on a virtual clock that tests
// (and automation's wait) advance; forms are drawn only when a snapshot asks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../backend.h"

namespace ui {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int w, int h, int ppi) : w_(w), h_(h), ppi_(ppi) {}
    const char* Name() const override { return "headless"; }
    bool Headless() const override { return true; }
    int ScreenWidth() const override { return w_; }
    int ScreenHeight() const override { return h_; }
    int PixelsPerInch() const override { return ppi_; }

    void ShowForm(Form&) override {}
    void HideForm(Form&) override {}
    void RaiseForm(Form&) override {}
    int RunModal(Form& f) override;
    void Update(Form&) override {}
    void FormGone(Form&) override {}

    void Run() override;
    void Quit() override { quit_ = true; }
    void ProcessMessages() override {}
    void Wait(int ms) override { Advance(ms); }

    long long StartTimer(int ms, std::function<void()> fn) override;
    void StopTimer(long long id) override;

    int MessageBox(const std::string& text, const std::string& caption, MsgKind k) override;
    void Beep() override {}
    std::optional<std::string> SaveDialog(const SaveOptions& o) override;
    bool PrintDialog() override;
    bool PrintPages(const PrintJob& job) override;
    bool OpenDocument(const std::string&) override { return true; }
    bool Snapshot(Form& f, const std::string& png) override;
    void OnFirstFrame(Form&, std::function<void()> fn) override { fn(); }

    // The virtual clock: runs every timer due within ms, in time order.
    void Advance(int ms);
    long long Now() const { return now_; }
    int ActiveTimers() const { return static_cast<int>(timers_.size()); }
    // Pages sent to the "printer" when no PDF file was asked for.
    int PrintedPages = 0;

private:
    struct T {
        int interval;
        long long due;
        std::function<void()> fn;
    };
    int w_, h_, ppi_;
    long long now_ = 0;
    long long next_ = 1;
    bool quit_ = false;
    std::map<long long, T> timers_;
};

}  // namespace ui
