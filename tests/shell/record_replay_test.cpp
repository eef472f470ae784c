// Recording and replay in one process, on a shell whose wall clock and boxes the test moves by
// hand: a recorded session replays to the state it ended in, a replay refuses what it cannot
// check before it starts, and judges as the headless runner does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "game/TForm1.h"
#include "program/Wusel.h"
#include "script/Script.h"
#include "shell/Driver.h"
#include "shell/InputLine.h"
#include "shell/Recorder.h"
#include "shell/Replay.h"
#include "sim/Runner.h"
#include "support/GlyphTextRenderer.h"
#include "support/MemoryScoreStore.h"
#include "toolkit/Form.h"
#include "toolkit/MenuItem.h"

namespace wuselix {
namespace {

namespace fs = std::filesystem;

// The program has ended (a shell would exit here).
struct Exited {
    int status;
};

// A shell without a screen: its wall clock moves when the test says, its one wake-up fires when
// the wall clock passes it, and a box stays open while the test's loop for it runs.
class HandShell : public Host, public Platform, public ShownBox {
public:
    Driver driver{*this};
    GlyphTextRenderer text;
    MemoryScoreStore store;
    std::unique_ptr<Wusel> app;
    int64_t wall = 0;  // ms
    std::optional<int64_t> wakeAt;
    // While a box is open: the player answers it, or a replay steps until it closes it.
    std::function<void()> whileOpen;
    bool boxOpen = false;
    std::optional<std::string> typed;  // an input box's answer

    void start() {
        app = std::make_unique<Wusel>(*this, store, text);
        driver.attach(app->scheduler);
        app->run();
        driver.perform([] {});
    }
    // The wall clock on to ms, each wake-up on its way fired.
    void runUntil(int64_t ms) {
        while (wakeAt && *wakeAt <= ms) {
            wall = *wakeAt;
            wakeAt.reset();
            driver.tick();
        }
        wall = ms;
    }

    int64_t wallNs() override { return wall * 1'000'000; }
    void armWakeUp(std::optional<int64_t> inMs) override {
        wakeAt = inMs ? std::optional(wall + *inMs) : std::nullopt;
    }
    void present() override { app->repaintAll(); }

    void closeOk() override { boxOpen = false; }
    void closeYesNo(bool) override { boxOpen = false; }
    void closeInput(const std::optional<std::string>& text) override {
        typed = text;
        boxOpen = false;
    }
    void showBox(BoxKind kind) {
        boxOpen = true;
        typed.reset();
        driver.runBox(*this, kind, whileOpen, [&] {
            return std::string(kind == BoxKind::Input ? "cancel" : kind == BoxKind::Confirm ? "no" : "ok");
        });
    }
    void showMessage(std::string_view) override { showBox(BoxKind::Message); }
    void showError(std::string_view) override { showBox(BoxKind::Error); }
    bool confirm(std::string_view) override {
        showBox(BoxKind::Confirm);
        return false;
    }
    std::optional<std::string> inputBox(std::string_view, std::string_view, std::string_view) override {
        showBox(BoxKind::Input);
        return typed;
    }
    void playRecording(std::string_view, uint16_t) override {}
    void openUrl(std::string_view) override {}
    [[noreturn]] void endProgram(int exitCode) override {
        driver.programEnding(exitCode);
        throw Exited{exitCode};
    }
};

// The stage of a timed replay on the hand shell; its end is the program's.
class HandStage : public Replay::Stage {
public:
    int64_t wallNs() override { return 0; }
    void armStep(int64_t) override {}
    void showFrame() override {}
    int64_t frames() const override { return 0; }
    bool snapshot(const Form&, const std::string&) override { return false; }
    void ending(int status) override { throw Exited{status}; }
};

struct Replayed {
    int status = -1;
    std::string output;  // standard output
};

// Replays text as a timed replay in the hand shell.
Replayed replayed(const std::string& text) {
    HandShell shell;
    std::string error;
    script::TextSource in(text);
    std::unique_ptr<Replay> replay = Replay::read(in, "session", Replay::Pace::fast, error);
    if (!replay) {
        ADD_FAILURE() << error;
        return {};
    }
    shell.whileOpen = [&] {
        while (shell.boxOpen) replay->step();
    };
    shell.driver.setDemo(*replay);
    shell.start();
    HandStage stage;
    Replayed r;
    testing::internal::CaptureStdout();
    try {
        replay->start(stage, shell.driver, *shell.app, shell.store);
        for (;;) replay->step();
    } catch (const Exited& e) {
        r.status = e.status;
    }
    r.output = testing::internal::GetCapturedStdout();
    return r;
}

struct Ran {
    int failures = -1;
    std::string output;
};

// Runs text in the headless runner.
Ran ran(const std::string& text) {
    std::optional<script::ScriptError> problem;
    script::TextSource in(text);
    const auto script = script::parseScript(in, problem);
    EXPECT_FALSE(problem);
    MemoryScoreStore store;
    GlyphTextRenderer renderer;
    Ran r;
    sim::Runner runner(store, renderer, [&](std::string_view line) { r.output += line; });
    EXPECT_FALSE(runner.check(script));
    r.failures = runner.run(script);
    return r;
}

// The FAIL lines of a run's output.
std::string failLines(const std::string& output) {
    std::istringstream in(output);
    std::string lines;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("FAIL ")) lines += line + "\n";
    return lines;
}

class RecordReplay : public ::testing::Test {
protected:
    fs::path file =
        fs::temp_directory_path() / ("wuselix-record-replay-" + std::to_string(getpid()) + ".wsim");
    void TearDown() override { fs::remove(file); }

    // A session as a player plays it: past the intro, a new game, a walk down, every
    // box (a lost life) kept open 700 ms while the game's timers go on, then "Ende".
    std::string record() {
        std::string error;
        std::unique_ptr<Recorder> recorder = Recorder::create(file.string(), true, error);
        if (!recorder) {
            ADD_FAILURE() << error;
            return "";
        }
        HandShell shell;
        shell.whileOpen = [&] { shell.runUntil(shell.wall + 700); };
        recorder->begin(shell.store);
        shell.driver.setDemo(*recorder);
        shell.start();
        recorder->attach(*shell.app, shell.store);
        Wusel& app = *shell.app;
        const auto key = [&](int64_t at, bool down, Form& form, uint16_t code) {
            shell.runUntil(at);
            shell.driver.key(form, down, code, 0);
        };
        const auto menu = [&](int64_t at, const char* name) {
            shell.runUntil(at);
            shell.driver.menu(dynamic_cast<MenuItem&>(*app.Form1->find(name)));
        };
        try {
            key(400, false, *app.form("Form4"), 27);
            menu(900, "NeuesSpiel1");
            key(1500, true, *app.Form1, 40);
            key(1510, false, *app.Form1, 40);
            shell.runUntil(40'000);
            menu(40'300, "Ende1");
        } catch (const Exited& e) {
            EXPECT_EQ(e.status, 0);
        }
        recorder.reset();
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(RecordReplay, ASessionRecordedInAShellReplaysToTheStateItEndedIn) {
    const std::string recording = record();
    ASSERT_NE(recording.find("reply message ok after 700\n"), std::string::npos) << recording;
    ASSERT_NE(recording.find("expect App.Running false\n"), std::string::npos) << recording;

    // The timed replay in a shell: every check of the end state holds, and in the headless
    // runner too.
    const Replayed replay = replayed(recording);
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_EQ(failLines(replay.output), "") << replay.output;
    const Ran run = ran(recording);
    EXPECT_EQ(run.failures, 0) << run.output;
}

// What only the headless runner's host keeps (the boxes, the recordings, the addresses) a
// shell's replay cannot answer: the script is refused naming the line, before it starts.
TEST(ReplayCheck, APathOnlyTheRunnerAnswersIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"expect Box.Kind none", "Box.Kind"}, {"expect Box.Text \"\"", "Box.Text"},
        {"print Sound.Name", "Sound.Name"},   {"expect Sound.Looping false", "Sound.Looping"},
        {"print App.Url", "App.Url"},         {"set Box.Kind \"x\"", "Box.Kind"},
    };
    for (const auto& [line, path] : cases) {
        const std::string text = "keyup Form4 27\n" + line + "\n";
        script::TextSource in(text);
        std::string error;
        EXPECT_FALSE(Replay::read(in, "x.wsim", Replay::Pace::fast, error)) << line;
        EXPECT_EQ(error, "x.wsim line 2: " + path + " is known to wuselix-sim only") << line;
    }
    // The same paths are the runner's to check.
    EXPECT_EQ(ran("expect Box.Kind none\nexpect Sound.Name \"Start\"\nexpect App.Url \"\"\n").failures, 0);
}

// A replay's FAIL lines are the runner's, quoted alike: script text cut at 80 characters with
// "…", bytes a terminal would not show as text written as escapes.
TEST(ReplayCheck, FailLinesAreTheRunnersWordForWord) {
    const std::string script =
        "keyup Form4 27\n"
        "expect Form1.Caption \"" +
        std::string(120, 'x') +
        "\"\n"
        "expect Form1.Caption \"red \x1B[31m\"\n"
        "expect Form1.Shape1.Tag 2\n"
        "set Form1.Notiz1.Byte1 256\n"
        "expect Form3.Edit1.Text \"\xC3\xA4\xFF\"\n";
    const Ran run = ran(script);
    EXPECT_EQ(failLines(run.output),
              "FAIL line 2: Form1.Caption is Level 1, expected " + std::string(80, 'x') +
                  "…\n"
                  "FAIL line 3: Form1.Caption is Level 1, expected red \\x1B[31m\n"
                  "FAIL line 4: Form1.Shape1.Tag is 1, expected 2\n"
                  "FAIL line 5: cannot set Form1.Notiz1.Byte1\n"
                  "FAIL line 6: Form3.Edit1.Text is , expected \xC3\xA4\\xFF\n");
    const Replayed replay = replayed(script);
    EXPECT_EQ(replay.status, 1);
    EXPECT_EQ(failLines(replay.output), failLines(run.output));
}

}  // namespace
}  // namespace wuselix
