// The judge itself: wuselix-sim must fail a false expectation, refuse a bad script before
// anything runs, stay within bounds on hostile input and let the monkey report what it finds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "SimProcess.h"

namespace {

using wuselix::test::runSim;
using wuselix::test::SimRun;

struct Case {
    std::string script;
    std::string output;  // all of it
};

void expectRun(const Case& c, int exitCode) {
    SCOPED_TRACE(c.script.substr(0, 120));
    const SimRun r = runSim(c.script);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, exitCode);
    EXPECT_EQ(r.output, c.output);
}

TEST(Judge, FalseExpectationsFailWithTheirLineAndTheScriptGoesOn) {
    expectRun({"expect Form4.Visible true\n"
               "expect Form4.Visible false\n"
               "expect-sound \"Autsch\"\n"
               "advance 10\n"
               "expect App.Time 11\n"
               "print App.Time\n",
               "FAIL line 2: Form4.Visible is true, expected false\n"
               "FAIL line 3: sound is \"Start\", expected \"Autsch\"\n"
               "FAIL line 5: App.Time is 10, expected 11\n"
               "App.Time = 10\n"},
              1);
}

TEST(Judge, EveryKindOfCheckCanFail) {
    const std::vector<Case> cases = {
        {"expect-message \"Hallo\"\n", "FAIL line 1: message is \"(none)\", expected \"Hallo\"\n"},
        {"expect-no-sound\n", "FAIL line 1: unchecked sound is \"Start\", expected (none)\n"},
        {"call Form1.EndGame \"Game Over\"\nexpect-no-message\n",
         "FAIL line 2: unchecked message is \"Game Over\", expected (none)\n"},
        {"expect-pixel Form4 -1 0 000000\n", "FAIL line 1: pixel -1,0 is outside, expected 000000\n"},
        {"expect Store.1 \"Anna}900\"\n", "FAIL line 1: Store.1 is none, expected Anna}900\n"},
        {"set Form1.Notiz1.Byte1 256\n", "FAIL line 1: cannot set Form1.Notiz1.Byte1\n"},
    };
    for (const Case& c : cases) expectRun(c, 1);
}

TEST(Judge, ChecksThatHoldPass) {
    expectRun({"expect Form4.Visible true\nexpect-sound \"Start\"\nexpect-no-sound\nexpect-no-message\n"
               "expect Store.1 none\nset Form1.Notiz1.Byte1 255\nexpect Form1.Notiz1.Byte1 255\n",
               ""},
              0);
}

TEST(Judge, AMalformedScriptIsRefusedBeforeAnythingRuns) {
    const std::string picture = testing::TempDir() + "judge-refused.ppm";
    std::filesystem::remove(picture);
    expectRun({"print App.Time\nsnapshot Form4 " + picture + "\n\n# fine so far\nkeydown Form1\n",
               "ERROR line 5: keydown FORM CODE [MODS]\n"},
              2);
    EXPECT_FALSE(std::filesystem::exists(picture));
}

// Each verb refuses a malformed use with its own reason.
TEST(Judge, EveryVerbChecksItsArguments) {
    const std::vector<Case> cases = {
        {"advance", "advance MS, from 0 to 3600000"},
        {"advance 1 2", "advance MS, from 0 to 3600000"},
        {"keydown Form9 37", "keydown FORM CODE [MODS]"},
        {"keyup Form1 37 shift+meta", "bad modifiers shift+meta"},
        {"keydown Form1 65536", "bad key code 65536"},
        {"keyup Form1 -1", "bad key code -1"},
        {"click Form1 Nichts", "no control Nichts"},
        {"focus Form3", "focus FORM NAME"},
        {"menu Nichts1", "no menu item Nichts1"},
        {"close", "close FORM"},
        {"help Form7", "help FORM"},
        {"call Form1.Nichts", "no handler Form1.Nichts"},
        {"call Form1", "no handler Form1"},
        {"reply message yes", "bad reply"},
        {"reply input text", "bad reply"},
        {"reply confirm yes later 5", "bad reply: after MS, from 0 to 3600000"},
        {"set Form1.Nichts 1", "bad path or value"},
        {"expect Form1.PlayerX", "bad path or value"},
        {"print", "bad path"},
        {"expect-message Hallo", "expect-message \"TEXT\""},
        {"expect-sound", "expect-sound \"TEXT\""},
        {"expect-no-message \"x\"", "expect-no-message takes no arguments"},
        {"expect-no-sound 1", "expect-no-sound takes no arguments"},
        {"expect-pixel Form1 0 0 12345", "bad pixel"},
        {"expect-pixel Form1 0 0", "expect-pixel FORM X Y RRGGBB"},
        {"snapshot Form1", "snapshot FORM FILE"},
        {"Advance 10", "unknown command Advance"},
    };
    for (const Case& c : cases) expectRun({c.script + "\n", "ERROR line 1: " + c.output + "\n"}, 2);
}

const std::string kEightyX(80, 'x');

// Hostile input: refused with its line, in bounded time, quoting no more than 80 characters.
TEST(Judge, BadInputIsRefusedWithinBounds) {
    std::string umlauts;
    for (int i = 0; i < 100; ++i) umlauts += "ä";
    const std::vector<Case> cases = {
        {"advance 9223372036854775807\n", "ERROR line 1: advance MS, from 0 to 3600000\n"},
        {"advance 99999999999999999999\n", "ERROR line 1: advance MS, from 0 to 3600000\n"},
        {"advance 3600000\nadvance 9223372036854775807\n", "ERROR line 2: advance MS, from 0 to 3600000\n"},
        {"advance 3600001\n", "ERROR line 1: advance MS, from 0 to 3600000\n"},
        {"advance -1\n", "ERROR line 1: advance MS, from 0 to 3600000\n"},
        {"reply message ok after 9223372036854775807\n",
         "ERROR line 1: bad reply: after MS, from 0 to 3600000\n"},
        {"reply input \"x\" after 3600001\n", "ERROR line 1: bad reply: after MS, from 0 to 3600000\n"},
        {"reply confirm yes after -5\n", "ERROR line 1: bad reply: after MS, from 0 to 3600000\n"},
        {"expect-pixel Form1 4294967296 0 000000\n", "ERROR line 1: bad pixel\n"},
        {"expect-pixel Form1 0 -2147483649 000000\n", "ERROR line 1: bad pixel\n"},
        {"set Form1.Caption \"open\n", "ERROR line 1: unterminated string\n"},
        {std::string(200, 'x') + "\n", "ERROR line 1: unknown command " + kEightyX + "…\n"},
        {"click Form1 " + umlauts + "\n", "ERROR line 1: no control " + umlauts.substr(0, 160) + "…\n"},
        {"advance 1\n" + std::string(4097, 'a') + "\nadvance 1\n",
         "ERROR line 2: line longer than 4096 bytes\n"},
    };
    for (const Case& c : cases) expectRun(c, 2);
}

// A script asks for a day of virtual time at most, its advances and the time its replies keep
// boxes open together: past that it is refused with the line that passes the day, before
// anything runs, so that a file of nothing but long advances cannot keep the runner busy.
TEST(Judge, AScriptAsksForADayOfVirtualTimeAtMost) {
    std::string day;
    for (int hour = 0; hour < 24; ++hour) day += "advance 3600000\n";
    const std::string tooMuch = "ERROR line 25: the script asks for more than 86400000 ms of virtual time\n";
    expectRun({day + "print App.Time\n", "App.Time = 86400000\n"}, 0);
    expectRun({day + "advance 1\n", tooMuch}, 2);
    expectRun({day + "reply message ok after 1\n", tooMuch}, 2);
    expectRun({day + "reply input \"x\" after 0\nprint App.Time\n", "App.Time = 86400000\n"}, 0);
    std::string hostile;
    while (hostile.size() < (size_t{8} << 20) - 16) hostile += "advance 3600000\n";
    expectRun({hostile, tooMuch}, 2);
}

TEST(Judge, TheLongestLinesAndDurationsAreAccepted) {
    expectRun({"#" + std::string(4095, 'x') + "\nreply message ok after 3600000\nprint App.Time\n",
               "App.Time = 0\n"},
              0);
}

TEST(Judge, QuotedInputInAFailureIsShortened) {
    expectRun({"expect Form4.Caption \"" + std::string(300, 'x') + "\"\n",
               "FAIL line 1: Form4.Caption is Form4, expected " + kEightyX + "…\n"},
              1);
}

// Script text quoted in a message shows every byte: what a terminal would not show as text
// (a NUL, a tab, an escape sequence, a stray byte) is written as an escape, and a cut is
// always marked.
TEST(Judge, QuotedScriptTextShowsUnprintableBytesAsEscapes) {
    using namespace std::string_literals;
    const std::string nuls = std::string(100, '\0');
    std::string escapedNuls;
    for (int i = 0; i < 80; ++i) escapedNuls += "\\x00";
    const std::vector<Case> cases = {
        {"jump\0er\n"s, "ERROR line 1: unknown command jump\\x00er\n"},
        {"click Form1 \"a\tb\x1B[31m\"\n", "ERROR line 1: no control a\\tb\\x1B[31m\n"},
        {"x\x7F\xFF\xC2\x85\xC3\xA4\xE2\x82\n",
         "ERROR line 1: unknown command x\\x7F\\xFF\\xC2\\x85\xC3\xA4\\xE2\\x82\n"},
        {"\xED\xA0\x80\xC0\xAF\n", "ERROR line 1: unknown command \\xED\\xA0\\x80\\xC0\\xAF\n"},
        {"click Form1 \"" + nuls + "\"\n", "ERROR line 1: no control " + escapedNuls + "…\n"},
        {"click Form1 \"" + std::string(79, 'x') + "\r\"\n",
         "ERROR line 1: no control " + std::string(79, 'x') + "\\r\n"},
        {"click Form1 \"" + std::string(80, 'x') + "\r\"\n", "ERROR line 1: no control " + kEightyX + "…\n"},
    };
    for (const Case& c : cases) expectRun(c, 2);
}

// A script has at most 8 MiB: one at the limit runs, a larger one is refused with the line
// where it passes the limit, before anything runs and without reading on.
TEST(Judge, AScriptPastItsSizeIsRefusedBeforeAnythingRuns) {
    const size_t limit = size_t{8} << 20;
    const std::string start = "print App.Time\n";
    std::string atLimit = start;
    while (atLimit.size() < limit) {
        const size_t room = std::min<size_t>(limit - atLimit.size(), 4097);
        atLimit += "#" + std::string(room - 2, 'x') + "\n";
    }
    ASSERT_EQ(atLimit.size(), limit);
    expectRun({atLimit, "App.Time = 0\n"}, 0);
    expectRun({atLimit + "\n",
               "ERROR line " + std::to_string(std::count(atLimit.begin(), atLimit.end(), '\n') + 1) +
                   ": script longer than 8388608 bytes\n"},
              2);
    // Valid lines far past the limit, as a huge generated file brings them.
    std::string huge = start;
    while (huge.size() < limit + limit / 2) huge += "advance 1\nkeydown Form4 37\n";
    const auto lineOfLimit = std::count(huge.begin(), huge.begin() + limit, '\n') + 1;
    expectRun({huge, "ERROR line " + std::to_string(lineOfLimit) + ": script longer than 8388608 bytes\n"},
              2);
}

// A recording cut short by a full disk or a crash ends in part of a line. It is replayed up
// to its last whole line, and standard error says which line was left out. Only a last line
// without a line end is forgiven: a malformed whole line is an unusable script.
TEST(Judge, ARecordingCutShortIsReplayedUpToItsLastWholeLine) {
    struct CutCase {
        std::string script;
        int exitCode;
        std::string output;
        std::string warning;  // on standard error; empty: none
    };
    const std::vector<CutCase> cases = {
        {"advance 100\nprint App.Time\nkeyup Fo", 0, "App.Time = 100\n",
         "line 3 has no line end and is left out (keyup FORM CODE [MODS])"},
        {"print App.Time\nreply input \"Ann", 0, "App.Time = 0\n",
         "line 2 has no line end and is left out (unterminated string)"},
        {"print App.Time\nadv", 0, "App.Time = 0\n",
         "line 2 has no line end and is left out (unknown command adv)"},
        {"advance 5\nprint App.Time", 0, "App.Time = 5\n", ""},
        {"print App.Time\nkeyup Fo\n", 2, "ERROR line 2: keyup FORM CODE [MODS]\n", ""},
        {"keyup Fo\nprint App.Time\nkeyup Fo", 2, "ERROR line 1: keyup FORM CODE [MODS]\n", ""},
        {"print App.Time\nreply input \"Ann\n", 2, "ERROR line 2: unterminated string\n", ""},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.script);
        const SimRun r = runSim(c.script);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.output, c.output);
        if (c.warning.empty())
            EXPECT_EQ(r.errors.find("left out"), std::string::npos) << r.errors;
        else
            EXPECT_NE(r.errors.find("standard input: " + c.warning), std::string::npos) << r.errors;
    }
}

// The script comes through a pipe as one endless line: the runner refuses it after the
// first few kilobytes instead of reading, and holding, all of it.
TEST(Judge, AnEndlessLineIsNotReadToItsEnd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string output = testing::TempDir() + "judge-endless.out";
    const pid_t pid = wuselix::test::startSim({}, fds[0], output);
    close(fds[0]);
    const auto oldPipe = signal(SIGPIPE, SIG_IGN);
    const std::string chunk(1 << 20, 'x');
    const int64_t line = int64_t{1536} << 20;  // 1.5 GB
    int64_t written = 0;
    while (written < line) {
        const ssize_t n = write(fds[1], chunk.data(), chunk.size());
        if (n <= 0) break;
        written += n;
    }
    close(fds[1]);
    signal(SIGPIPE, oldPipe);
    const SimRun r = wuselix::test::finishSim(pid, output);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.output, "ERROR line 1: line longer than 4096 bytes\n");
    EXPECT_LT(written, int64_t{64} << 20) << "the runner read on long after the line was too long";
}

TEST(Judge, AnUnreadableScriptIsAnUnusableOne) {
    const std::string folder = testing::TempDir();
    const std::string missing = folder + "judge-no-such-script.wsim";
    std::filesystem::remove(missing);
    const std::string good = folder + "judge-good.wsim";
    std::ofstream(good) << "print App.Time\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{folder}, "ERROR line 0: cannot read " + folder + "\n"},
        {{missing}, "ERROR line 0: cannot read " + missing + "\n"},
        {{good, folder}, "ERROR line 0: cannot read " + folder + "\n"},  // the first does not run
    };
    for (const auto& [args, text] : cases) {
        SCOPED_TRACE(args.back());
        const std::string output = folder + "judge-unreadable.out";
        const SimRun r = wuselix::test::finishSim(wuselix::test::startSim(args, 0, output), output);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.output, text);
    }
    std::filesystem::remove(good);
}

TEST(Judge, AFailedReadOfStandardInputIsAnUnusableScript) {
    const std::string output = testing::TempDir() + "judge-stdin.out";
    const int folder = open(testing::TempDir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    for (const int fd : {folder, -1}) {
        SCOPED_TRACE(fd < 0 ? "closed" : "a folder");
        const SimRun r = wuselix::test::finishSim(wuselix::test::startSim({}, fd, output), output);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.output, "ERROR line 0: cannot read standard input\n");
    }
    close(folder);
}

// Boxes pushed to the very end of the coordinate range: their edges wrap like all game
// arithmetic, and the windows still paint them (a shape with its pen, a stretched picture,
// a greyed label, the intro's reveal of a text).
TEST(Judge, BoxesAtTheEndOfTheCoordinateRangeWrap) {
    const std::string play = "keyup Form4 27\nmenu NeuesSpiel1\n";
    const std::vector<std::string> scripts = {
        play +
            "set Form1.Shape1.Left -2147483648\nset Form1.Shape1.Width -694\n"
            "set Form1.Shape1.Top 2147483647\nset Form1.Shape1.Height 2147483647\nadvance 500\n"
            "expect Form1.Shape1.Left -2147483648\nexpect Form1.Shape1.Width -694\n",
        play +
            "set Form1.Image1.Left -2147483648\nset Form1.Image1.Width -694\nadvance 500\n"
            "expect Form1.Image1.Width -694\n",
        play +
            "set Form1.Label3.Left 2147483647\nset Form1.Label3.Top 2147483647\n"
            "set Form1.Label3.Enabled false\nadvance 500\nexpect Form1.Label3.Left 2147483647\n",
        "set Form4.Timer1.Tag 2147483647\nadvance 3000\nexpect Form4.Visible true\n",
    };
    for (const std::string& s : scripts) expectRun({s, ""}, 0);
}

std::string script(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// --each: every script in a program run of its own, all in one process.
TEST(Judge, EachScriptRunsInAProgramRunOfItsOwn) {
    auto file = [](const std::string& name, const std::string& text) {
        const std::string path = testing::TempDir() + name;
        std::ofstream(path) << text;
        return path;
    };
    const std::string changes =
        file("each-changes.wsim", "print App.Time\nkeyup Form4 27\nset Store.1 \"Anna}900\"\n");
    const std::string fresh = file("each-fresh.wsim", "expect Form4.Visible true\nexpect Store.1 none\n");
    const std::string fails = file("each-fails.wsim", "expect Form4.Visible false\n");
    const std::string unusable = file("each-unusable.wsim", "keydown Form1\n");

    SimRun r = runSim("", {"--each", changes, fresh});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "App.Time = 0\n2 of 2 scripts passed\n");
    // The same scripts in one program run see each other's changes.
    EXPECT_EQ(runSim("", {changes, fresh}).exitCode, 1);

    r = runSim("", {"--each", fails, fresh});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(
        r.output,
        "FAIL line 1: Form4.Visible is true, expected false\nfailed: " + fails + "\n1 of 2 scripts passed\n");
    // An unusable script is named, and nothing runs.
    r = runSim("", {"--each", changes, unusable});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.output, unusable + ": ERROR line 1: keydown FORM CODE [MODS]\n");
    EXPECT_EQ(runSim("", {"--each"}).exitCode, 2);
    EXPECT_EQ(runSim("", {"--each", changes, "--monkey", "1", "--duration", "10"}).exitCode, 2);
}

TEST(Monkey, ReportsAViolationItIsFed) {
    const std::string start = script("judge-lives.wsim", "set Form1.Leben.Caption \"Leben:77\"\n");
    const SimRun clean = runSim("", {"--monkey", "5", "--duration", "20000"});
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_NE(clean.output.find(" 0 violations\n"), std::string::npos) << clean.output;

    const SimRun fed = runSim("", {"--monkey", "5", "--duration", "20000", start});
    EXPECT_EQ(fed.exitCode, 1);
    EXPECT_NE(fed.output.find("INVARIANT t="), std::string::npos) << fed.output;
    EXPECT_NE(fed.output.find(": lives caption Leben:77 for "), std::string::npos) << fed.output;
    EXPECT_EQ(fed.output.find(" 0 violations\n"), std::string::npos) << fed.output;
}

TEST(Monkey, RefusesAStartScriptThatLeavesNothingToPlay) {
    const std::vector<Case> cases = {
        {"advance 10\nadvance forever\n", "ERROR line 2: advance MS, from 0 to 3600000\n"},
        {"advance 10\nclose Form4\n", "ERROR line 0: the start script ends the program\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const SimRun r =
            runSim("", {"--monkey", "5", "--duration", "20000", script("judge-start.wsim", c.script)});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.output, c.output);
    }
}

TEST(Monkey, ASeedReplaysTheSameRun) {
    const SimRun first = runSim("", {"--monkey", "11", "--duration", "60000"});
    const SimRun again = runSim("", {"--monkey", "11", "--duration", "60000"});
    const SimRun other = runSim("", {"--monkey", "12", "--duration", "60000"});
    EXPECT_EQ(first.output, again.output);
    EXPECT_NE(first.output, other.output);
}

}  // namespace
