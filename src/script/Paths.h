#pragma once
// Reading and writing the program's state by the paths of the script language:
// FORM.FIELD, FORM.Caption, FORM.NAME.PROP, Store.N, App.*, and what the program showed
// and played: Box.* and Sound.*.
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Value.h"

namespace wuselix {
class Wusel;
class ScoreStore;
}  // namespace wuselix

namespace wuselix::script {

class SimHost;

struct RunState {
    bool running = true;
    int exitCode = 0;
};

class Paths {
public:
    // Without a host (a replay in a shell's windows) the boxes, sounds and addresses name
    // nothing.
    Paths(Wusel& app, ScoreStore& store, const RunState& state, const SimHost* host)
        : app_(app), store_(store), state_(state), host_(host) {}
    // Whether path names what only the host knows: the boxes, recordings and addresses the
    // program asked for.
    static bool ofHost(std::string_view path);
    // The program the paths lead into.
    Wusel& app() const { return app_; }
    // The value at path; nullopt when the path names nothing.
    std::optional<Value> get(std::string_view path) const;
    // Writes the value; false when the path names nothing writable or the value does not fit.
    bool set(std::string_view path, const Value& v) const;

private:
    Wusel& app_;
    ScoreStore& store_;
    const RunState& state_;
    const SimHost* host_;  // the boxes, recordings and addresses the program asked for
};

}  // namespace wuselix::script
