// Timers.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "control.h"

namespace ui {

// A repeating timer on the application's main loop (a virtual clock when headless).
class Timer : public Component {
public:
    Timer(std::string name, int interval = 1000, bool enabled = false)
        : Component(std::move(name)), interval_(interval), enabled_(enabled) {}
    ~Timer() override;
    std::function<void()> onTimer;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    void Start() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
    int Interval() const { return interval_; }
    void SetInterval(int ms);  // restarts a running timer
    const char* Kind() const override { return "Timer"; }
    void Props(PropList& out) const override;
    void Attach(Application* app);  // done by the form

private:
    void Arm();
    void Disarm();
    Application* app_ = nullptr;
    int interval_;
    bool enabled_;
    long long id_ = 0;
};

}  // namespace ui
