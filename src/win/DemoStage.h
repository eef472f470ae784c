#pragma once
// A replay in the native windows: its steps on a timer of a hidden window, each frame
// painted before the next step when timing, and every input of the player swallowed but
// Esc, which stops it.
#include <memory>
#include <string>

#include "shell/Replay.h"
#include "win/Window.h"

namespace wuselix {

class WinShell;

class DemoStage : public Window, private Replay::Stage {
public:
    DemoStage(std::unique_ptr<Replay> replay, WinShell& shell);
    Demo& demo() { return *replay_; }
    void start(ScoreStore& store);
    // A message of the loop; true when the replay swallowed it.
    bool filter(const MSG& msg);

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    int64_t wallNs() override;
    void armStep(int64_t inMs) override;
    void showFrame() override;
    int64_t frames() const override;
    bool snapshot(const Form& form, const std::string& path) override;

    std::unique_ptr<Replay> replay_;
    WinShell& shell_;
    bool posted_ = false;  // a step due now is on its way
};

}  // namespace wuselix
