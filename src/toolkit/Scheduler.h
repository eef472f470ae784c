#pragma once
// The one clock of the program. Every timer of every window lives here; virtual time is
// only moved by advanceTo, from the wall clock by the shell's driver and by hand in the runner.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wuselix {

class Timer;

class Scheduler {
public:
    int64_t now() const { return now_; }
    // Dispatches, in time order, every tick due at or before t, then sets the clock to t
    // (or leaves it later if a nested loop carried it past t). Ticks due at the same
    // instant run in the order the timers were created. Safe to call from inside a tick.
    void advanceTo(int64_t t);
    // The time of the next due tick, if any timer is enabled.
    std::optional<int64_t> nextDue() const;
    // Called before every tick: the windows carry out their pending repaints.
    std::function<void()> beforeTick;
    // A seed for the pseudo-random generator, taken from this clock.
    uint32_t clockSeed() const { return static_cast<uint32_t>(now_); }

private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);
    void restart(Timer& t) const;
    Timer* nextTimer() const;

    int64_t now_ = 0;
    std::vector<Timer*> timers_;
};

}  // namespace wuselix
