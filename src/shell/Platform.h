#pragma once
// What a shell supplies to the shell-neutral layer: its wall clock, one wake-up timer and a
// way to put the windows up to date. Everything else about driving the clock lives above it.
#include <cstdint>
#include <optional>

namespace wuselix {

class Platform {
public:
    virtual ~Platform() = default;
    // A monotonic clock in nanoseconds, from any fixed start.
    virtual int64_t wallNs() = 0;
    // Arms the one single-shot wake-up inMs from now, replacing an armed one; nullopt
    // disarms it. When it fires the shell calls Driver::tick.
    virtual void armWakeUp(std::optional<int64_t> inMs) = 0;
    // The core's pending repaints carried out and what changed put on screen.
    virtual void present() = 0;
};

}  // namespace wuselix
