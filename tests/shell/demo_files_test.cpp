// The desktop program's demo options with files it cannot use: each is refused with a
// message naming the file or the line, and an exit status for it, never a crash.
#ifdef WUSELIX_DESKTOP
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CommandOutcome.h"

namespace {

namespace fs = std::filesystem;

using wuselix::test::Outcome;

// Runs the desktop program offscreen with args; its exit status and both its outputs. Its
// runtime folder is its own and gone afterwards.
Outcome wuselix(const std::string& args) {
    // The process id keeps test programs running side by side out of each other's folders.
    const fs::path runtime = fs::temp_directory_path() / ("wuselix-demo-run-" + std::to_string(getpid()));
    fs::create_directories(runtime);
    // The XDG rules want a runtime folder that its owner alone can enter, while create_directories
    // leaves the mode to the umask. Hence replace, which also drops the bits of group and others.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    // This function shares its name with the namespace, but a name before :: is looked up among
    // namespaces and types, so the call still reaches wuselix::test. args joins the command as it
    // stands, so one string can hold several options.
    const Outcome o = wuselix::test::runCommand(
        "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + runtime.string() + " " WUSELIX_DESKTOP " " + args);
    fs::remove_all(runtime);
    return o;
}

// Gives a test an empty folder for its scripts. The folder's name is the same for all tests of one
// process, so TearDown has to remove it to keep files from reaching the next test.
class DemoFiles : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("wuselix-demo-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on file before
        // the program is started. An existing file of that name is replaced.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

TEST_F(DemoFiles, UnusableReplaysAreRefusedNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"keyup Form4 27\nmenu \"NeuesSpiel1\n", "line 2: unterminated string"},
        {"advance 10\njump Form1\n", "line 2: unknown command jump"},
        {"# a comment\n\nkeydown Form1 70000\n", "line 3: bad key code 70000"},
        {"advance -5\n", "line 1: advance MS"},
        {"set Form9.Tag 1\n", "line 1: bad path or value"},
        {"reply confirm maybe\n", "line 1: bad reply"},
        {"click Form1 NoSuchLabel\n", "line 1: no control NoSuchLabel"},
        // What the runner's host keeps, the desktop program's windows cannot answer.
        {"advance 10\nexpect Box.Kind none\n", "line 2: Box.Kind is known to wuselix-sim only"},
        {"print Sound.Name\n", "line 1: Sound.Name is known to wuselix-sim only"},
    };
    for (const char* option : {"--play", "--timedemo"})
        for (const Case& c : cases) {
            const std::string path = file("bad.wsim", c.script);
            const Outcome o = wuselix(std::string(option) + " " + path);
            // Status 2 means that the program refused its input. Status 1 is kept for a run that
            // began and then failed, as with a failing check or a full device further down.
            EXPECT_EQ(o.status, 2) << option << " " << c.script;
            EXPECT_NE(o.output.find(path + " " + c.message), std::string::npos) << o.output;
        }
}

TEST_F(DemoFiles, MissingAndUnreadableFilesAreRefused) {
    // The second path is the test folder itself: it exists, but cannot be read as a script.
    for (const std::string& path : {(dir / "missing.wsim").string(), dir.string()}) {
        const Outcome o = wuselix("--play " + path);
        EXPECT_EQ(o.status, 2) << path;
        EXPECT_NE(o.output.find(path), std::string::npos) << o.output;
    }
}

TEST_F(DemoFiles, AReplayEndingElsewhereNamesTheFirstFailingCheck) {
    const std::string path = file("ends.wsim",
                                  "keyup Form4 27\nmenu NeuesSpiel1\nadvance 100\n"
                                  "expect Form1.Shape1.Tag 1\n"
                                  "expect Form1.Leben.Caption \"Leben:4\"\n"
                                  "expect Form1.Shape1.Tag 3\n");
    const Outcome o = wuselix("--timedemo " + path);
    EXPECT_EQ(o.status, 1);
    const size_t first = o.output.find("FAIL line 5: Form1.Leben.Caption is Leben:5, expected Leben:4");
    EXPECT_NE(first, std::string::npos) << o.output;
    EXPECT_GT(o.output.find("FAIL line 6:"), first) << o.output;
    EXPECT_EQ(o.output.find("FAIL line 4"), std::string::npos) << o.output;
}

TEST_F(DemoFiles, ATimedReplayPrintsItsFigures) {
    const std::string path = file("short.wsim",
                                  "keyup Form4 27\nmenu NeuesSpiel1\nadvance 2000\n"
                                  "expect App.Time 2000\n");
    const Outcome o = wuselix("--timedemo " + path);
    EXPECT_EQ(o.status, 0) << o.output;
    // The script advances 2000 ms, hence 2.000 s virtual. Real time and frame count differ between
    // machines, so their values are not compared.
    EXPECT_NE(o.output.find("timedemo: 2.000 s virtual"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("frames presented"), std::string::npos) << o.output;
}

// A recording cut short by a full disk ends in part of a line: it replays up to its last
// whole line and says so; a malformed whole line still refuses the file.
TEST_F(DemoFiles, ARecordingCutShortReplaysUpToItsLastWholeLine) {
    const std::string whole = "keyup Form4 27\nmenu NeuesSpiel1\nadvance 2000\nexpect App.Time 2000\n";
    const std::string cut = file("cut.wsim", whole + "keyup Fo");
    const Outcome o = wuselix("--timedemo " + cut);
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_NE(o.output.find(cut + ": line 5 has no line end and is left out (keyup FORM CODE [MODS])"),
              std::string::npos)
        << o.output;
    EXPECT_NE(o.output.find("timedemo: 2.000 s virtual"), std::string::npos) << o.output;

    const std::string broken = file("broken.wsim", whole + "keyup Fo\n");
    const Outcome refused = wuselix("--timedemo " + broken);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.output.find(broken + " line 5: keyup FORM CODE [MODS]"), std::string::npos)
        << refused.output;
}

TEST_F(DemoFiles, RecordingLeavesAnExistingFileAloneUnlessForced) {
    const std::string path = file("old.wsim", "keep me\n");
    const Outcome o = wuselix("--record " + path);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find(path + " exists; --force overwrites it"), std::string::npos) << o.output;
    // The status alone would not show whether the file had been emptied before the refusal, so its
    // text is read back.
    std::ifstream in(path);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");
}

TEST_F(DemoFiles, RecordingReportsAFailedWriteAtOnce) {
    const Outcome unwritable = wuselix("--record " + (dir / "no" / "such" / "dir.wsim").string());
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.output.find("No such file or directory"), std::string::npos) << unwritable.output;
    // The device that is always full takes the file but none of its lines.
    const Outcome full = wuselix("--record /dev/full --force");
    // --force is needed because /dev/full exists. Opening it succeeds and writing fails, so this
    // is a run that began and broke off, unlike the path above, which could not be opened at all.
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.output.find("cannot write the recording /dev/full"), std::string::npos) << full.output;
}

TEST(DemoOptions, BadOptionsAreRefusedAndHelpIsEnglish) {
    const Outcome help = wuselix("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--record FILE", "--force", "--play FILE", "--timedemo FILE"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    // In order: a missing file name, two modes that exclude each other, --force without --record,
    // and an unknown option. The scripts named need not exist, as the options are refused with the
    // hint to the help.
    for (const char* args : {"--play", "--record a.wsim --play b.wsim", "--force", "--speed 2"}) {
        const Outcome o = wuselix(args);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_NE(o.output.find("wuselix --help"), std::string::npos) << o.output;
    }
}

}  // namespace
#endif
