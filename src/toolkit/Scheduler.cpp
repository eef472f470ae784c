#include "toolkit/Scheduler.h"

#include <algorithm>

#include "toolkit/Timer.h"

namespace wuselix {

void Scheduler::add(Timer* t) { timers_.push_back(t); }

void Scheduler::remove(Timer* t) { std::erase(timers_, t); }

void Scheduler::restart(Timer& t) const { t.due_ = now_ + t.interval_; }

Timer* Scheduler::nextTimer() const {
    Timer* best = nullptr;
    for (Timer* t : timers_)
        // A timer with no positive interval never ticks, as on the platform.
        if (t->enabled_ && t->interval_ > 0 && (!best || t->due_ < best->due_)) best = t;
    return best;
}

std::optional<int64_t> Scheduler::nextDue() const {
    if (Timer* t = nextTimer()) return t->due_;
    return std::nullopt;
}

void Scheduler::advanceTo(int64_t target) {
    for (Timer* t = nextTimer(); t && t->due_ <= target; t = nextTimer()) {
        now_ = std::max(now_, t->due_);
        // The next tick is booked before the handler runs, so a nested loop inside it
        // (a modal box) sees a consistent schedule.
        t->due_ += t->interval_;
        if (beforeTick) beforeTick();
        if (t->onTimer_) t->onTimer_();
    }
    now_ = std::max(now_, target);
}

}  // namespace wuselix
