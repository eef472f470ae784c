/*
 * Drives timers on a simulated clock and compares the exact order and times of their ticks. Time
 * moves only through advanceTo, which runs the handlers that fall due on the way; each handler
 * appends its name and the clock's current time to a shared list, which the tests check at the
 * end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/GlyphTextRenderer.h"
#include "toolkit/Form.h"
#include "toolkit/Scheduler.h"
#include "toolkit/Timer.h"

using namespace wuselix;

namespace {
struct Clock : ::testing::Test {
    // Declared before form, whose initialiser uses clock and text: members are built in
    // declaration order.
    Scheduler clock;
    GlyphTextRenderer text;
    Form form{"F", clock, text, 10, 10, false};
    std::vector<std::pair<std::string, int64_t>> ticks;
    Timer& timer(const std::string& name, int32_t interval) {
        return form.add<Timer>(name, clock, interval,
                               [this, name] { ticks.emplace_back(name, clock.now()); });
    }
};
}  // namespace

TEST_F(Clock, TicksEveryIntervalFromWhenEnabled) {
    Timer& t = timer("a", 60);
    clock.advanceTo(100);
    t.setEnabled(true);
    t.setEnabled(true);  // enabling a running timer changes nothing
    // The target itself is included: 100 + 3 * 60 = 280 still ticks.
    clock.advanceTo(280);
    EXPECT_EQ(ticks, (decltype(ticks){{"a", 160}, {"a", 220}, {"a", 280}}));
    EXPECT_EQ(clock.now(), 280);
}

TEST_F(Clock, SettingTheIntervalOrReenablingRestartsThePeriod) {
    Timer& t = timer("a", 100);
    t.setEnabled(true);
    clock.advanceTo(150);
    t.setInterval(100);  // restart at 150: next tick 250, not 200
    clock.advanceTo(240);
    t.setEnabled(false);
    t.setEnabled(true);  // restart at 240
    // The tick due at 250 was dropped with the old period; 240 + 100 = 340 replaces it.
    clock.advanceTo(345);
    EXPECT_EQ(ticks, (decltype(ticks){{"a", 100}, {"a", 340}}));
}

TEST_F(Clock, SimultaneousTicksRunInCreationOrder) {
    Timer& b = timer("b", 50);
    Timer& a = timer("a", 100);
    // Enabled in the reverse of creation order, so the b-before-a result at 100 cannot come from
    // the enabling order.
    a.setEnabled(true);
    b.setEnabled(true);
    clock.advanceTo(100);
    EXPECT_EQ(ticks, (decltype(ticks){{"b", 50}, {"b", 100}, {"a", 100}}));
}

TEST_F(Clock, ANestedLoopInsideATickKeepsEveryEnabledTimerGoing) {
    bool boxShown = false;
    Timer& slow = form.add<Timer>("slow", clock, 100, [this, &boxShown] {
        ticks.emplace_back("slow", clock.now());
        if (boxShown) return;
        // Set before the nested advance, because slow ticks again inside it at 200 and 300 and
        // would otherwise open further boxes.
        boxShown = true;
        clock.advanceTo(clock.now() + 250);  // a modal box left open for 250 ms
        ticks.emplace_back("box closed", clock.now());
    });
    Timer& fast = timer("fast", 100);
    slow.setEnabled(true);
    fast.setEnabled(true);
    clock.advanceTo(300);
    // The box carried the clock past the target; nothing ticks twice or goes back in time.
    EXPECT_EQ(ticks,
              (decltype(ticks){{"slow", 100},
                               {"fast", 100},
                               {"slow", 200},
                               {"fast", 200},
                               {"slow", 300},
                               {"fast", 300},
                               {"box closed", 350}}));
    EXPECT_EQ(clock.now(), 350);
}
