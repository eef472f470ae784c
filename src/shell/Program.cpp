/*
 * Takes the command line to a prepared replay or recording and ties it to the driver and the
 * running game. The calls go in the order read, choose, listen, begin: listen and begin use the
 * user_ that choose stores when a recording is on.
 */
#include "shell/Program.h"

#include <cstdio>

#include "program/Wusel.h"
#include "shell/CommandLine.h"
#include "shell/Driver.h"

namespace wuselix {

Program::Program() = default;
Program::~Program() = default;

std::optional<int> Program::read(int argc, const char* const* argv, const Tell& tell) {
    const auto refuse = [&](const std::string& why) {
        std::fprintf(stderr, "wuselix: %s\n", why.c_str());
        if (tell) tell(why);
        return kRefused;
    };
    const CommandLine options = parseCommandLine(argc, argv);
    if (!options.error.empty()) return refuse(options.error + " (see wuselix --help)");
    if (options.help) {
        std::fputs(helpText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%.*s\n", static_cast<int>(Wusel::Title.size()), Wusel::Title.data());
        return 0;
    }
    // A replay's file is checked before any window opens.
    std::string error;
    if (!options.play.empty() || !options.timedemo.empty()) {
        // Given both options, timedemo wins over play.
        const bool fast = !options.timedemo.empty();
        replay_ = Replay::load(fast ? options.timedemo : options.play,
                               fast ? Replay::Pace::fast : Replay::Pace::real, error);
        if (!replay_) return refuse(error);
    }
    // The recording's file is opened last, so a replay that is refused leaves no file created or
    // emptied.
    if (!options.record.empty() && !(recorder_ = Recorder::create(options.record, options.force, error)))
        return refuse(error);
    return std::nullopt;
}

ScoreStore& Program::choose(ScoreStore& user) {
    // Remembered even when the replay's store is returned, because the recorder works on the
    // player's list.
    user_ = &user;
    return replay_ ? replayStore_ : user;
}

void Program::listen(Driver& driver) {
    if (replay_) driver.setDemo(*replay_);
    if (recorder_) {
        recorder_->begin(*user_);
        driver.setDemo(*recorder_);
    }
}

void Program::begin(Wusel& app, const MakeStage& makeStage) {
    if (replay_) {
        // The replay keeps a pointer to its stage beyond this call, so the stage is held as a
        // member.
        stage_ = makeStage(*replay_);
        stage_->start(app, replayStore_);
    }
    if (recorder_) recorder_->attach(app, *user_);
}

}  // namespace wuselix
