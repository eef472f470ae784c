#pragma once
// The one interpreter of the script language: every verb checked before anything runs and
// run from the same entry, by the headless runner and by every replay (--play, --timedemo,
// the page's drop). What differs is the venue and whether a host answers the boxes,
// recordings and addresses.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "script/Judge.h"
#include "script/Paths.h"
#include "script/Replies.h"
#include "script/Script.h"
#include "script/Venue.h"

namespace wuselix {
class Wusel;
class ScoreStore;
}  // namespace wuselix

namespace wuselix::script {

class SimHost;

// The most virtual time one `advance` or one reply's `after` may ask for: an hour. A run stays
// far from the end of the clock's range, and a script cannot ask for a run that never ends.
inline constexpr int64_t kMaxAdvanceMs = 3'600'000;
// The most virtual time a whole script may ask for, its advances and the time its replies
// keep boxes open together: a day, more than any session a recording keeps, and well under
// a minute of the runner's time, so that a script of nothing but long advances is refused
// before it runs instead of keeping the runner busy for days.
inline constexpr int64_t kMaxScriptMs = 24 * kMaxAdvanceMs;

class Interpreter {
public:
    // Without a host (a replay in a shell's windows) a path of the host names nothing, and the
    // checks of logged boxes and sounds and of pixels are left to the headless runner.
    Interpreter(Wusel& app, ScoreStore& store, Replies& replies, SimHost* host, Venue& venue, Print out);

    // Checks every command before anything runs; the first problem, if any.
    std::optional<ScriptError> check(const std::vector<Command>& script) const;
    // Checks script as a run with or without a host would, against a program made only for
    // that.
    static std::optional<ScriptError> checkApart(const std::vector<Command>& script, bool withHost);
    // Runs one checked command. Once the program has ended only the checks run.
    void run(const Command& c);
    // The program has ended with exitCode.
    void ended(int exitCode);
    // How many commands of script check what only the headless runner keeps (logged boxes
    // and sounds, pixels): a run without a host leaves them out.
    static size_t runnerChecks(const std::vector<Command>& script);

    const RunState& state() const { return state_; }
    const Judge& judge() const { return judge_; }

private:
    struct Verb;
    static const std::vector<Verb>& verbs();
    static const Verb* verb(std::string_view name);
    // The checks of check and checkApart, against paths.
    static std::optional<ScriptError> checkAgainst(const std::vector<Command>& script, const Paths& paths);

    // An expectation on the logged boxes (or recordings): the oldest unchecked one, or none left.
    void expectLogged(const Command& c, bool box);
    void expectNoneLogged(const Command& c, bool box);

    Wusel& app_;
    Replies& replies_;
    SimHost* host_;
    Venue& venue_;
    RunState state_;
    Paths paths_;
    Judge judge_;
};

}  // namespace wuselix::script
