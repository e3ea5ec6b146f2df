/*
 * Ties a Timer to the backend's repeating timers. Arm starts one only once the timer is attached
 * and its interval is positive; Disarm stops it. Any change of Enabled or Interval therefore stops
 * and restarts it, and each tick runs onTimer and then app Sync.
 */
#include "timer.h"

#include "../application.h"
#include "common.h"

namespace ui {
using namespace detail;

Timer::~Timer() { Disarm(); }

void Timer::Attach(Application* app) {
    app_ = app;
    if (enabled_) Arm();
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) Arm();
    else Disarm();
}

void Timer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) {
        Disarm();
        Arm();
    }
}

void Timer::Arm() {
    Disarm();
    if (!app_ || interval_ <= 0) return;
    id_ = app_->backend().StartTimer(interval_, [this] {
        if (onTimer) onTimer();
        if (app_) app_->Sync();
    });
}

void Timer::Disarm() {
    if (id_ && app_) app_->backend().StopTimer(id_);
    id_ = 0;
}

void Timer::Props(PropList& out) const {
    Component::Props(out);
    out.push_back({"enabled", B(enabled_)});
    out.push_back({"interval", I(interval_)});
}

}  // namespace ui
