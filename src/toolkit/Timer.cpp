/*
 * Keeps a timer registered with the scheduler for its whole life, while its enabled flag and
 * interval, set directly or by property name, govern when it ticks.
 */
#include "toolkit/Timer.h"

#include "toolkit/Scheduler.h"

namespace wuselix {

Timer::Timer(Form* owner, std::string name, Scheduler& scheduler, int32_t interval,
             std::function<void()> onTimer)
    : Component(owner, std::move(name)),
      scheduler_(scheduler),
      interval_(interval),
      onTimer_(std::move(onTimer)) {
    // The scheduler holds this pointer, so the destructor has to take it out again.
    scheduler_.add(this);
}

Timer::~Timer() { scheduler_.remove(this); }

void Timer::setEnabled(bool v) {
    // Enabling a running timer leaves its current period alone, whereas setInterval restarts it
    // even for an equal value.
    if (v == enabled_) return;
    enabled_ = v;
    if (v) scheduler_.restart(*this);
}

void Timer::setInterval(int32_t ms) {
    interval_ = ms;
    if (enabled_) scheduler_.restart(*this);
}

std::optional<Value> Timer::getProperty(std::string_view prop) const {
    if (prop == "Enabled") return Value{enabled_};
    if (prop == "Interval") return Value{int64_t{interval_}};
    return Component::getProperty(prop);
}

bool Timer::setProperty(std::string_view prop, const Value& v) {
    int32_t n = 0;
    bool b = false;
    // When valueAs cannot convert v, the request goes on to Component, just like an unknown name.
    if (prop == "Enabled" && valueAs(v, b)) return setEnabled(b), true;
    if (prop == "Interval" && valueAs(v, n)) return setInterval(n), true;
    return Component::setProperty(prop, v);
}

}  // namespace wuselix
