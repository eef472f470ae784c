#pragma once
// Runs scripts against the whole program on virtual time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Paths.h"
#include "sim/Script.h"
#include "sim/SimHost.h"

namespace wuselix {
class Wusel;
class ScoreStore;
class TextRenderer;
}  // namespace wuselix

namespace wuselix::sim {

// The most virtual time one `advance` or one reply's `after` may ask for: an hour. A run stays
// far from the end of the clock's range, and a script cannot ask for a run that never ends.
inline constexpr int64_t kMaxAdvanceMs = 3'600'000;

// Where a run's report goes, a whole line at a time with its line end: FAIL lines, print
// and trace output.
using Print = std::function<void(std::string_view line)>;

class Runner {
public:
    Runner(ScoreStore& store, TextRenderer& text, Print out);
    ~Runner();

    bool trace = false;
    // Checks every command before anything runs; the first problem, if any.
    std::optional<ScriptError> check(const std::vector<Command>& script) const;
    // Runs the commands; the number of failed expectations.
    int run(const std::vector<Command>& script);

    Wusel& app() { return *app_; }
    SimHost& host() { return host_; }
    const RunState& state() const { return state_; }

private:
    // One verb of the script language, checked and run from the same entry.
    struct Verb;
    static const std::vector<Verb>& verbs();
    static const Verb* verb(std::string_view name);

    // An expectation on the logged boxes (or recordings): the oldest unchecked one, or none left.
    bool expectLogged(const Command& c, bool box);
    bool expectNoneLogged(const Command& c, bool box);
    bool expect(const Command& c, const std::string& what, const std::string& actual,
                const std::string& expected);
    bool fail(const Command& c, const std::string& what);

    SimHost host_;
    Print out_;
    std::unique_ptr<Wusel> app_;
    RunState state_;
    Paths paths_;
};

}  // namespace wuselix::sim
