// The clock as every shell drives it, on a wall clock the test moves by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Driver.h"
#include "support/GlyphTextRenderer.h"
#include "toolkit/Form.h"
#include "toolkit/Scheduler.h"
#include "toolkit/Timer.h"

using namespace wuselix;

namespace {
struct FakePlatform : Platform {
    int64_t wall = 0;  // ms
    std::vector<std::optional<int64_t>> armed;
    std::vector<int64_t> presentedAt;  // virtual times
    Scheduler* clock = nullptr;
    int64_t wallNs() override { return wall * 1'000'000; }
    void armWakeUp(std::optional<int64_t> inMs) override { armed.push_back(inMs); }
    void present() override { presentedAt.push_back(clock->now()); }
};

struct Listener : Demo {
    bool drives = false, admits = true;
    std::vector<std::string> heard;
    bool admit(std::string_view line, bool outermost) override {
        heard.push_back(std::string(outermost ? "input " : "nested ") + std::string(line));
        return admits;
    }
    void settled() override { heard.emplace_back("settled"); }
    void boxOpened(ShownBox&, BoxKind) override { heard.emplace_back("opened"); }
    void boxClosed(BoxKind, std::string_view answer, int64_t ms) override {
        heard.push_back("closed " + std::string(answer) + " after " + std::to_string(ms));
    }
    bool drivesClock() const override { return drives; }
    void clockChanged() override { heard.emplace_back("clock"); }
    void programEnded(int) override {}
};

struct NoBox : ShownBox {
    void closeOk() override {}
    void closeYesNo(bool) override {}
    void closeInput(const std::optional<std::string>&) override {}
};

struct DriverTest : ::testing::Test {
    Scheduler clock;
    GlyphTextRenderer text;
    Form form{"F", clock, text, 10, 10, false};
    FakePlatform platform;
    Driver driver{platform};
    std::vector<int64_t> ticks;
    DriverTest() {
        platform.clock = &clock;
        driver.attach(clock);
    }
    Timer& timer(int32_t interval) {
        Timer& t = form.add<Timer>("T" + std::to_string(interval), clock, interval,
                                   [this] { ticks.push_back(clock.now()); });
        t.setEnabled(true);
        return t;
    }
    // The wake-up fires at wall time ms.
    void wakeAt(int64_t ms) {
        platform.wall = ms;
        driver.tick();
    }
};
}  // namespace

TEST_F(DriverTest, AnInputLandsAtTheWallClocksTimeAfterTheTicksDueBeforeIt) {
    timer(60);
    platform.wall = 130;
    int64_t ranAt = -1;
    driver.input("keydown Form1 39", [&] { ranAt = clock.now(); });
    EXPECT_EQ(ticks, (std::vector<int64_t>{60, 120}));
    EXPECT_EQ(ranAt, 130);
    EXPECT_EQ(platform.armed.back(), 50);  // the next tick at 180
}

TEST_F(DriverTest, AfterAStallTheClockSkipsAheadInsteadOfRacingThroughEveryMissedTick) {
    timer(60);
    wakeAt(10'000);
    // Only the last 250 ms of the stall are run: the ticks at 60 … 240, the clock at 250.
    EXPECT_EQ(ticks, (std::vector<int64_t>{60, 120, 180, 240}));
    EXPECT_EQ(clock.now(), Driver::kMaxLagMs);
    // From then on virtual time follows the wall clock at the new distance.
    wakeAt(10'050);
    EXPECT_EQ(ticks.back(), 300);
    EXPECT_EQ(clock.now(), 300);
}

TEST_F(DriverTest, TicksDueBeforeTheNextFrameAreShownTogether) {
    driver.setFrameMs(16);
    timer(5);
    for (int64_t t = 5; t <= 45; t += 5) wakeAt(t);
    // The tick at 5 opens a frame that ends at 21: the ticks at 10 and 15 wait with it, the
    // one at 20 sees the next (25) past the frame's end and presents all four. So on: 25
    // opens the frame to 41, 40 presents; 45 waits for the frame to 61.
    EXPECT_EQ(platform.presentedAt, (std::vector<int64_t>{20, 40}));
    EXPECT_EQ(ticks.size(), 9u);  // no tick waits for a frame
}

TEST_F(DriverTest, ATickWithNothingDueAfterItIsShownAtOnceAndArmsNothing) {
    driver.setFrameMs(16);
    Timer* once = nullptr;
    once = &form.add<Timer>("Once", clock, 60, [&] { once->setEnabled(false); });
    once->setEnabled(true);
    wakeAt(60);
    EXPECT_EQ(platform.presentedAt, (std::vector<int64_t>{60}));
    EXPECT_EQ(platform.armed.back(), std::nullopt);  // a still title screen costs nothing
}

TEST_F(DriverTest, TheWakeUpIsArmedForTheNextDueTickAndNeverInThePast) {
    timer(60);
    driver.perform([] {});
    EXPECT_EQ(platform.armed.back(), 60);
    platform.wall = 90;  // a late wake-up: due at once
    driver.perform([] {});
    EXPECT_EQ(platform.armed.back(), 0);
}

TEST_F(DriverTest, AReplayDrivingTheClockTurnsTheWakeUpOffAndHearsEveryChange) {
    Listener replay;
    replay.drives = true;
    replay.admits = false;
    driver.setDemo(replay);
    timer(60);
    platform.wall = 500;
    bool ran = false;
    driver.input("keydown Form1 39", [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(clock.now(), 0);  // the wall clock does not move a replay's clock
    driver.perform([] {});
    EXPECT_EQ(platform.armed.back(), std::nullopt);
    EXPECT_EQ(replay.heard.back(), "clock");
}

TEST_F(DriverTest, TimersTickWhileABoxIsOpenAndTheRecordingHearsTheBoxInsideItsInput) {
    Listener recording;
    driver.setDemo(recording);
    timer(60);
    NoBox box;
    platform.wall = 10;
    driver.input("keydown Form1 13", [&] {
        driver.runBox(
            box, BoxKind::Message,
            [&] {
                wakeAt(60);  // the box's loop dispatches the wake-up
                driver.input("keydown Form1 27", [] {});
                platform.wall = 100;
            },
            [] { return std::string("ok"); });
    });
    EXPECT_EQ(ticks, (std::vector<int64_t>{60}));
    EXPECT_EQ(clock.now(), 100);
    EXPECT_EQ(recording.heard,
              (std::vector<std::string>{"input keydown Form1 13", "opened", "nested keydown Form1 27",
                                        "closed ok after 90", "settled"}));
}
