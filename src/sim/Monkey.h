#pragma once
// The monkey: random but legal input on virtual time, with the game's invariants checked
// after every event. Used for soak runs of the headless runner.
#include <cstdint>
#include <iosfwd>

namespace wuselix {
class ScoreStore;
class TextRenderer;
}  // namespace wuselix

namespace wuselix::sim {

struct MonkeyResult {
    int violations = 0;     // invariants that did not hold
    int64_t events = 0;     // input events played
    int programRuns = 0;    // the program is started again each time the monkey ends it
};

MonkeyResult runMonkey(uint32_t seed, int64_t durationMs, ScoreStore& store, TextRenderer& text,
                       std::ostream& out);

}  // namespace wuselix::sim
