#pragma once
// Runs scripts against the whole program on virtual time, all at once.
#include <memory>
#include <optional>
#include <vector>

#include "script/Interpreter.h"
#include "script/SimHost.h"

namespace wuselix {
class Wusel;
class ScoreStore;
class TextRenderer;
}  // namespace wuselix

namespace wuselix::sim {

using script::Command;
using script::Print;
using script::ScriptError;

class Runner : private script::Venue {
public:
    Runner(ScoreStore& store, TextRenderer& text, Print out);
    ~Runner() override;

    bool trace = false;
    // Checks every command before anything runs; the first problem, if any.
    std::optional<ScriptError> check(const std::vector<Command>& script) const {
        return interpreter_.check(script);
    }
    // Runs the commands; the number of failed expectations.
    int run(const std::vector<Command>& script);

    Wusel& app() { return *app_; }
    script::SimHost& host() { return host_; }
    const script::RunState& state() const { return interpreter_.state(); }

private:
    void advance(int64_t ms) override;
    void perform(const std::function<void()>& fn) override { fn(); }
    bool snapshot(Form& form, const std::string& path) override;

    script::SimHost host_;
    std::unique_ptr<Wusel> app_;
    script::Interpreter interpreter_;
};

}  // namespace wuselix::sim
