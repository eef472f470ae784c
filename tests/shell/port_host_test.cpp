// What every port's host does the same way, on a port whose boxes close with the button the
// test chooses: the facts each box is built from, what the core hears back, what a listening
// recording is told, a sound a timed replay mutes, and the end of the program.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "program/Wusel.h"
#include "shell/PortHost.h"
#include "shell/Program.h"
#include "support/GlyphTextRenderer.h"
#include "support/MemoryScoreStore.h"
#include "toolkit/Scheduler.h"

namespace wuselix {
namespace {

// The program has ended (a port would exit here).
struct Exited {
    int status;
};

// Hears the boxes and the end as a recording does.
class Listener : public Demo {
public:
    bool mute = false;
    std::vector<std::string> heard;
    bool admit(std::string_view, bool) override { return true; }
    void boxOpened(ShownBox&, BoxKind kind) override {
        heard.push_back("open " + std::string(kindName(kind)));
    }
    void boxClosed(BoxKind, std::string_view answer, int64_t) override {
        heard.push_back(std::string(answer));
    }
    bool muted() const override { return mute; }
    void programEnded(int exitCode) override { heard.push_back("ended " + std::to_string(exitCode)); }
};

class HandPort : public PortHost {
public:
    int button = 0;     // the button every box closes with, -1 for its close box
    std::string typed;  // what an input box holds
    std::vector<ModalBox> shown;
    std::vector<std::string> played;
    std::vector<std::chrono::milliseconds> waited;  // each wait for a lock

    using PortHost::makeProgram;

    void openUrl(std::string_view) override {}

private:
    class Box : public PortBox {
    public:
        Box(HandPort& port, const ModalBox& facts) : port_(port), facts_(facts) {}
        void run() override { port_.shown.push_back(facts_); }
        int chosen() const override { return port_.button; }
        std::string text() const override { return port_.typed; }
        void closeOk() override {}
        void closeYesNo(bool) override {}
        void closeInput(const std::optional<std::string>&) override {}

    private:
        HandPort& port_;
        ModalBox facts_;
    };
    int64_t wallNs() override { return 0; }
    void armWakeUp(std::optional<int64_t>) override {}
    void present() override {}
    std::unique_ptr<PortBox> makeBox(const ModalBox& facts) override {
        return std::make_unique<Box>(*this, facts);
    }
    void play(std::string_view name, uint16_t) override { played.emplace_back(name); }
    void waitWithoutInput(std::chrono::milliseconds ms) override { waited.push_back(ms); }
    [[noreturn]] void exitNow(int exitCode) override { throw Exited{exitCode}; }
};

class PortHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        port.driver().attach(clock);
        port.driver().setDemo(listener);
    }
    Scheduler clock;
    Listener listener;
    HandPort port;
};

TEST_F(PortHostTest, BuildsEachBoxFromTheCoresFacts) {
    port.showMessage("Level geschafft");
    port.showError("kaputt");
    port.confirm("Wirklich?");
    port.inputBox("Name", "Wie heißt du?", "Wusel");
    ASSERT_EQ(port.shown.size(), 4u);
    const ModalBox expected[] = {messageBox(Wusel::Title, "Level geschafft"),
                                 errorBox(Wusel::Title, "kaputt"), confirmBox("Wirklich?"),
                                 inputBox("Name", "Wie heißt du?", "Wusel")};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(port.shown[i].kind, expected[i].kind) << i;
        EXPECT_EQ(port.shown[i].caption, expected[i].caption) << i;
        EXPECT_EQ(port.shown[i].text, expected[i].text) << i;
        EXPECT_EQ(port.shown[i].buttons, expected[i].buttons) << i;
        EXPECT_EQ(port.shown[i].icon, expected[i].icon) << i;
        EXPECT_EQ(port.shown[i].preset, expected[i].preset) << i;
    }
}

TEST_F(PortHostTest, AnswersTheCoreAndTellsTheListenerAsAScriptDoes) {
    struct Case {
        int button;
        bool confirmed;                    // what confirm returns
        std::optional<std::string> input;  // what inputBox returns
        const char* confirmHeard;
        const char* inputHeard;
    };
    const Case cases[] = {
        {0, true, "Ferdinand", "yes", "\"Ferdinand\""},
        {1, false, std::nullopt, "no", "cancel"},
        {-1, false, std::nullopt, "no", "cancel"},
    };
    for (const Case& c : cases) {
        port.button = c.button;
        port.typed = "Ferdinand";
        listener.heard.clear();
        EXPECT_EQ(port.confirm("Wirklich?"), c.confirmed) << c.button;
        EXPECT_EQ(port.inputBox("Name", "Wie heißt du?", ""), c.input) << c.button;
        port.showMessage("Hallo");
        const std::vector<std::string> heard = {"open confirm", c.confirmHeard, "open input",
                                                c.inputHeard,   "open message", "ok"};
        EXPECT_EQ(listener.heard, heard) << c.button;
    }
}

TEST_F(PortHostTest, PlaysARecordingUnlessATimedReplayMutesIt) {
    port.playRecording("START", 0);
    listener.mute = true;
    port.playRecording("AUTSCH", 0);
    EXPECT_EQ(port.played, std::vector<std::string>{"START"});
}

TEST_F(PortHostTest, TellsTheListenerBeforeTheProgramEnds) {
    try {
        port.endProgram(4);
        FAIL() << "endProgram returned";
    } catch (const Exited& e) {
        EXPECT_EQ(e.status, 4);
    }
    EXPECT_EQ(listener.heard, std::vector<std::string>{"ended 4"});
}

// A stage that only notes when the replay wants its next step.
class NotingStage : public ReplayStage {
public:
    using ReplayStage::ReplayStage;
    std::vector<int64_t> armed;

private:
    void armStep(int64_t inMs) override { armed.push_back(inMs); }
    void showFrame() override {}
    bool snapshot(const Form&, const std::string&) override { return false; }
};

TEST_F(PortHostTest, AReplayBeginsOnThePortsStageAndTakesOnlyAClose) {
    const auto path = std::filesystem::temp_directory_path() / "wuselix-port-host-replay.wsim";
    std::ofstream(path) << "expect Form4.Visible true\n";
    const std::string name = path.string();
    const char* args[] = {"wuselix", "--play", name.c_str()};
    Program program;
    ASSERT_EQ(program.read(3, args), std::nullopt);
    std::filesystem::remove(path);
    MemoryScoreStore user;
    GlyphTextRenderer text;
    program.listen(port.driver());
    Wusel app(port, program.choose(user), text);
    port.driver().attach(app.scheduler);
    NotingStage* stage = nullptr;
    program.begin(app, [&](Replay& replay) {
        auto made = std::make_unique<NotingStage>(replay, port);
        stage = made.get();
        return made;
    });
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->armed, std::vector<int64_t>{0});  // the first step at once
    using Input = ReplayStage::Input;
    EXPECT_FALSE(stage->swallows(Input::none));
    EXPECT_TRUE(stage->swallows(Input::other));
    EXPECT_FALSE(stage->swallows(Input::close));  // the replay hears it from the core, and stops
}

}  // namespace
// Waiting for another copy's lock goes through the port's own wait, on whatever store it plays.
TEST_F(PortHostTest, TheStoreWaitsForALockTheWayThePortDoes) {
    MemoryScoreStore store;
    port.makeProgram(
        store, Rect::ofSize(0, 0, 800, 600), [](size_t, bool) {}, [](size_t) {});
    ASSERT_TRUE(store.waitWhileLocked);
    store.waitWhileLocked(std::chrono::milliseconds(250));
    EXPECT_EQ(port.waited, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(250)});
}

}  // namespace wuselix
