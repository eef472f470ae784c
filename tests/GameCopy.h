#pragma once
// A copy of the game on a given highscore store, for tests of several copies entering scores.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "game/TForm1.h"
#include "sim/SimHost.h"
#include "support/GlyphTextRenderer.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"

namespace wuselix::test {

// Boxes answered as the runner answers them; the name box may keep the player a while.
class NameHost : public sim::SimHost {
public:
    std::chrono::microseconds nameTime{0};
    std::optional<std::string> inputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initial) override {
        std::this_thread::sleep_for(nameTime);
        return SimHost::inputBox(caption, prompt, initial);
    }
};

// A copy of the game with its own clock and boxes, on the given store.
struct Copy {
    explicit Copy(ScoreStore& store) : app(host, store, text) {
        host.clock = &app.scheduler;
        app.run();
        app.Form4->keyUp(27, 0);  // past the intro
    }
    // Ends a game with this score (no lives, "Normal") and enters it under name.
    void enter(int32_t score, const std::string& name) {
        app.Form1->Punkte->Tag = score;
        app.Form1->Leben->Tag = 0;
        host.confirmReplies.push_back(sim::Reply{.yes = true, .text = {}});
        host.inputReplies.push_back(sim::Reply{.text = name});
        app.Form1->EnterHighscore();
    }
    // True when the last box was the name box: the entry was written without a word.
    bool enteredQuietly() const { return host.boxes.back() == "Bitte geben Sie ihren Namen ein:"; }
    NameHost host;
    GlyphTextRenderer text;
    Wusel app;
};

}  // namespace wuselix::test
