#pragma once
// The program's one entry in the taskbar and in Alt+Tab, titled with the application title:
// a window of no size that owns the intro and the game window (which owns the side
// windows, so that they stay above it). Chosen there, it hands the activation on to the
// program's window last active; minimised, it takes the program's windows along.
#include <functional>
#include <string_view>

#include "win/Window.h"

namespace wuselix {

class TaskbarEntry : public Window {
public:
    explicit TaskbarEntry(std::string_view title);
    // Minimised (true) or restored (false): the program's windows go and come back with it.
    std::function<void(bool)> onMinimised;

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    bool minimised_ = false;
};

}  // namespace wuselix
