#pragma once
// A replay in the native windows: its steps on the timer of a hidden window, each frame
// painted before the next step when timing, and the player's input told to the stage, which
// swallows it.
#include <string>

#include "shell/ReplayStage.h"
#include "win/TimerWindow.h"

namespace wuselix {

class WinShell;

class DemoStage : public ReplayStage {
public:
    DemoStage(Replay& replay, WinShell& shell);
    // A message of the loop; true when the replay swallowed it.
    bool filter(const MSG& msg);

private:
    void armStep(int64_t inMs) override;
    void showFrame() override;
    bool snapshot(const Form& form, const std::string& path) override;

    WinShell& shell_;
    TimerWindow timer_{[this] { step(); }};
};

}  // namespace wuselix
