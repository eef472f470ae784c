#pragma once
// The whole program in a test, on virtual time, with an in-memory highscore store and
// modal boxes answered like the headless runner answers them.
#include <gtest/gtest.h>

#include <string>

#include "game/TForm1.h"
#include "sim/SimHost.h"
#include "support/MemoryScoreStore.h"
#include "support/GlyphTextRenderer.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"
#include "windows/TForm4.h"
#include "windows/TForm5.h"
#include "program/Wusel.h"

namespace wuselix::test {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        host.clock = &app.scheduler;
        app.run();
    }
    // Esc on the intro: the game window with its title screen.
    void skipIntro() { app.Form4->keyUp(27, 0); }
    void newGame() { game().NeuesSpiel1->click(); }
    void advance(int64_t ms) { app.scheduler.advanceTo(app.scheduler.now() + ms); }
    TForm1& game() { return *app.Form1; }
    Timer& timer(int32_t n) { return game().get<Timer>("Timer" + std::to_string(n)); }
    // A new game brought to the given level, running, every figure past its first tick.
    void startAtLevel(int32_t level) {
        skipIntro();
        newGame();
        game().Shape1->Tag = level - 1;
        game().NextLevel();
        advance(300);
    }
    // Sets one value of the highscore list, or removes it with nullopt.
    void setStored(const std::string& name, const std::optional<std::string>& record) {
        store.update([&](ScoreValues& values) {
            if (record) values[name] = *record;
            else values.erase(name);
        });
    }
    Shape& shape(std::string_view name) { return game().get<Shape>(name); }
    Pixel pixel(int32_t x, int32_t y) {
        app.repaintAll();
        return game().surface()->pixel(x, y);
    }

    MemoryScoreStore store;
    GlyphTextRenderer text;
    sim::SimHost host;
    Wusel app{host, store, text};
};

}  // namespace wuselix::test
