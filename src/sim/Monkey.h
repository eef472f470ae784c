#pragma once
// The monkey: random but legal input on virtual time, with the game's invariants checked
// after every event. Used for soak runs of the headless runner.
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/Runner.h"

namespace wuselix {
class ScoreStore;
class TextRenderer;
}  // namespace wuselix

namespace wuselix::sim {

struct MonkeyResult {
    int violations = 0;                     // invariants that did not hold
    int64_t events = 0;                     // input events played
    int programRuns = 0;                    // the program is started again each time the monkey ends it
    std::optional<ScriptError> startError;  // the start script was unusable or ended the program
};

// Plays for durationMs of virtual time. The start script runs at the start of every program
// run, before the monkey plays: a chosen state to play from.
MonkeyResult runMonkey(uint32_t seed, int64_t durationMs, const std::vector<Command>& start,
                       ScoreStore& store, TextRenderer& text, const Print& out);

}  // namespace wuselix::sim
