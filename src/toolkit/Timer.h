#pragma once
#include <functional>

#include "toolkit/Component.h"

namespace wuselix {

class Scheduler;

// An interval timer on the virtual clock. Enabled at t with interval I, it ticks at
// t+I, t+2I, ... Setting the interval, or disabling and enabling, restarts the period.
class Timer : public Component {
public:
    Timer(Form* owner, std::string name, Scheduler& scheduler, int32_t interval,
          std::function<void()> onTimer);
    ~Timer() override;

    bool Enabled() const { return enabled_; }
    int32_t Interval() const { return interval_; }
    void setEnabled(bool v);
    void setInterval(int32_t ms);

    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;

private:
    friend class Scheduler;
    Scheduler& scheduler_;
    bool enabled_ = false;
    int32_t interval_;
    int64_t due_ = 0;  // virtual time of the next tick while enabled
    std::function<void()> onTimer_;
};

}  // namespace wuselix
