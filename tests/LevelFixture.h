#pragma once
// A game set up in a chosen level and held still: every game timer stopped, so that only
// what a test does happens. Also a look into the game while a message box is open.
#include <functional>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "toolkit/Scheduler.h"

namespace wuselix::test {

class LevelFixture : public GameFixture {
protected:
    // A new game brought to the given level with its timers stopped; the logs start empty.
    void startLevel(int32_t level) {
        skipIntro();
        newGame();
        while (game().Shape1->Tag < level) game().NextLevel();
        stopAllTimers();
        host.boxes.clear();
        host.sounds.clear();
    }
    void stopAllTimers() {
        for (int32_t n = 1; n <= 11; ++n) timer(n).setEnabled(false);
        game().FormT->setEnabled(false);
    }
    void placePlayer(int32_t x, int32_t y) {
        game().PlayerX = x;
        game().PlayerY = y;
    }
    // Every opponent far outside the window.
    void parkOpponents() {
        for (int32_t* c : {&game().Enemy1X, &game().Enemy1Y, &game().Enemy2X, &game().Enemy2Y,
                           &game().CrocX, &game().CrocY, &game().SweeperX, &game().SweeperY})
            *c = -1000;
    }
    // Runs look() once while the next message box is open; the box stays open for openMs.
    void lookWhileBoxOpen(std::function<void()> look, int64_t openMs = 1) {
        sim::Reply reply;
        reply.after = openMs;
        host.messageReplies.push_back(reply);
        probe_ = std::make_unique<Timer>(nullptr, "probe", app.scheduler, 1, [this, look] {
            probe_->setEnabled(false);
            look();
            looked_ = true;
        });
        probe_->setEnabled(true);
    }
    bool looked() const { return looked_; }

private:
    std::unique_ptr<Timer> probe_;
    bool looked_ = false;
};

}  // namespace wuselix::test
