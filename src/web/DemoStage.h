#pragma once
// A replay in the page: its steps on the loop's second wake-up, and every input of the
// player swallowed but Esc and a close box, which stop it.
#include <memory>
#include <string>

#include "shell/Replay.h"
#include "web/Page.h"

namespace wuselix {

class WebShell;

class DemoStage : private Replay::Stage {
public:
    DemoStage(std::unique_ptr<Replay> replay, WebShell& shell) : replay_(std::move(replay)), shell_(shell) {}
    Demo& demo() { return *replay_; }
    // Begins right after the shell has started the program on store.
    void start(ScoreStore& store);

private:
    // An input of the page; true when the replay swallowed it.
    bool filter(const page::Event& e);
    int64_t wallNs() override;
    void armStep(int64_t inMs) override;
    // The page replays at real pace only: what a step put on a canvas is shown at the
    // browser's next frame anyway.
    void showFrame() override {}
    int64_t frames() const override;
    // The page has no files to write pictures to: a snapshot line writes nothing.
    bool snapshot(const Form&, const std::string&) override { return true; }
    // The page says how the replay ended.
    void ending(int status) override { page::ended(status); }

    std::unique_ptr<Replay> replay_;
    WebShell& shell_;
};

}  // namespace wuselix
