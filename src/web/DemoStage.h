#pragma once
// A replay in the page: its steps on the loop's second wake-up, and the player's input told
// to the stage, which swallows it.
#include <string>

#include "shell/ReplayStage.h"
#include "web/Page.h"

namespace wuselix {

class WebShell;

class DemoStage : public ReplayStage {
public:
    DemoStage(Replay& replay, WebShell& shell);

private:
    void armStep(int64_t inMs) override;
    // The page replays at real pace only: what a step put on a canvas is shown at the
    // browser's next frame anyway.
    void showFrame() override {}
    // The page has no files to write pictures to: a snapshot line writes nothing.
    bool snapshot(const Form&, const std::string&) override { return true; }
    // The page says how the replay ended.
    void ending(int status) override { page::ended(status); }

    WebShell& shell_;
};

}  // namespace wuselix
