#pragma once
// A replay on a port's screen, the same on every port: timed by the port's wall clock, its
// frames counted as the port presents them, and of the player's input only Esc and a close
// box reach it, both of which stop it. A port arms the steps, shows a frame and takes pictures.
#include <cstdint>

#include "shell/Replay.h"

namespace wuselix {

class PortHost;
class ScoreStore;
class Wusel;

class ReplayStage : public Replay::Stage {
public:
    ReplayStage(Replay& replay, PortHost& host) : replay_(replay), host_(host) {}
    // Begins right after the shell has started app on store.
    void start(Wusel& app, ScoreStore& store);

    // What the player does while the replay runs, as the port tells it.
    enum class Input {
        none,    // nothing of the player's (a paint, a timer, the window manager)
        escape,  // Esc pressed
        close,   // a window's close box
        other,   // any other key or mouse input
    };
    // True when the replay swallows it: Esc stops the replay at once; a close box reaches the
    // core as the player's input, and the replay stops on that; every other input is dropped.
    bool swallows(Input input);

protected:
    // The step the port armed has come.
    void step() { replay_.step(); }
    PortHost& host() { return host_; }

private:
    int64_t wallNs() override;
    int64_t frames() const override;

    Replay& replay_;
    PortHost& host_;
};

}  // namespace wuselix
