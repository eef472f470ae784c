#pragma once
// The program as every port starts it: the options read, a replay's script or a recording's
// file made ready before any window opens, the store chosen (a replay keeps a list of its own
// and never touches the player's), and both attached to the driver around the program's
// start. A port creates its application object, its shell and its store, and runs its loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/Recorder.h"
#include "shell/Replay.h"
#include "shell/ReplayStage.h"
#include "support/MemoryScoreStore.h"

namespace wuselix {

class Driver;
class Wusel;

class Program {
public:
    // The exit status of a program that refuses its options or its file.
    static constexpr int kRefused = 2;
    // How a port tells the player why it refuses, beyond the line on standard error.
    using Tell = std::function<void(const std::string& why)>;
    // The port's stage for a replay.
    using MakeStage = std::function<std::unique_ptr<ReplayStage>(Replay&)>;

    Program();
    ~Program();

    // Reads the options and makes ready what they ask for; nullopt when the windows are to
    // open, else the exit status once the help, the version or the refusal has been written.
    std::optional<int> read(int argc, const char* const* argv, const Tell& tell = {});
    // A replay the port has read itself (a page has no command line).
    void replay(std::unique_ptr<Replay> replay) { replay_ = std::move(replay); }
    bool replaying() const { return replay_ != nullptr; }

    // The store the program plays on, given the player's: the replay's own, else user.
    ScoreStore& choose(ScoreStore& user);
    // Before the shell starts the program: the replay or the recording listens to driver.
    void listen(Driver& driver);
    // Right after: the replay begins on the port's stage, the recording follows app.
    void begin(Wusel& app, const MakeStage& makeStage);

private:
    std::unique_ptr<Replay> replay_;
    std::unique_ptr<ReplayStage> stage_;
    std::unique_ptr<Recorder> recorder_;
    MemoryScoreStore replayStore_;
    ScoreStore* user_ = nullptr;
};

}  // namespace wuselix
