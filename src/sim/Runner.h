#pragma once
// Runs scripts against the whole program on virtual time.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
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

class Runner {
public:
    Runner(ScoreStore& store, TextRenderer& text, std::ostream& out);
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
    // A reason when the command is malformed, else empty.
    std::string problem(const Command& c) const;
    // Runs one command; false when an expectation failed.
    bool execute(const Command& c);
    bool expect(const Command& c, const std::string& what, const std::string& actual,
                const std::string& expected);

    SimHost host_;
    ScoreStore& store_;
    std::ostream& out_;
    std::unique_ptr<Wusel> app_;
    RunState state_;
    Paths paths_;
};

}  // namespace wuselix::sim
