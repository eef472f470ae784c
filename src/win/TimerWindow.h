#pragma once
// A hidden window whose one-shot timer calls back: its WM_TIMER is dispatched by every modal
// loop too, so what it times goes on while a box is open. What is due now comes as a posted
// message, ahead of the timer's coarser grain.
#include <cstdint>
#include <functional>
#include <optional>

#include "win/Window.h"

namespace wuselix {

class TimerWindow : public Window {
public:
    explicit TimerWindow(std::function<void()> due);
    // due runs once, inMs from now; nullopt disarms it.
    void arm(std::optional<int64_t> inMs);

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    std::function<void()> due_;
    bool posted_ = false;  // a call due now is on its way
};

}  // namespace wuselix
