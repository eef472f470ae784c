// The program as every port starts it: what the options make it print or refuse, and the
// store and listener each kind of start sets up — a replay on a list of its own, a recording
// on the player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/CommandLine.h"
#include "StillPlatform.h"
#include "shell/Driver.h"
#include "shell/Program.h"
#include "support/MemoryScoreStore.h"

namespace wuselix {
namespace {

namespace fs = std::filesystem;
using test::StillPlatform;

// Starts a Program from short argument lists and checks how each start comes out: status 0 with a
// printed text, kRefused with a reason, or no status, which means the start goes on. The tests of
// a start that goes on then call choose for the score store to play on, and after it listen, which
// may give the driver a demo. The callback writes each reason through told, so a case that expects
// a refusal has to pass a vector.
std::optional<int> readArgs(Program& program, std::vector<const char*> args,
                            std::vector<std::string>* told = nullptr) {
    // read takes its arguments as main does, name first and counted: {"-x"} arrives as two
    // arguments.
    args.insert(args.begin(), "wuselix");
    return program.read(static_cast<int>(args.size()), args.data(),
                        [told](const std::string& why) { told->push_back(why); });
}

// A folder of its own for the files a case writes, gone with the case.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so two cases of this fixture never share a
        // folder.
        dir = fs::temp_directory_path() /
            ("wuselix-program-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by a run that was cut short would change the outcome, for example a
        // session.wsim that already exists.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is returned. Binary mode keeps each "\n" as it is.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    fs::path dir;
};

TEST_F(ProgramTest, PrintsItsHelpAndVersionAndOpensNoWindow) {
    struct Case {
        const char* option;
        std::string printed;
    };
    const Case cases[] = {{"--help", helpText()}, {"-h", helpText()}, {"--version", "Wuselix 1.0\n"}};
    for (const Case& c : cases) {
        Program program;
        std::vector<std::string> told;
        testing::internal::CaptureStdout();
        // Status 0 means done, unlike nullopt, which lets the program start.
        EXPECT_EQ(readArgs(program, {c.option}, &told), 0) << c.option;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.option;
        EXPECT_TRUE(told.empty()) << c.option;
    }
}

TEST_F(ProgramTest, RefusesWithStatusTwoAndSaysWhyOnStandardErrorAndToThePort) {
    // The cases below hold c_str() pointers into these strings, which must therefore outlive them
    // unchanged.
    const std::string taken = file("taken.wsim", "expect Form4.Visible true\n");
    const std::string broken = file("broken.wsim", "frobnicate\n");
    const std::string missing = (dir / "missing.wsim").string();
    struct Case {
        std::vector<const char*> args;
        std::string why;
    };
    const Case cases[] = {
        {{"-x"}, "unknown option -x (see wuselix --help)"},
        {{"--play"}, "--play needs a FILE (see wuselix --help)"},
        {{"--play", missing.c_str()}, "cannot read " + missing},
        {{"--timedemo", missing.c_str()}, "cannot read " + missing},
        {{"--record", taken.c_str()}, taken + " exists; --force overwrites it"},
    };
    for (const Case& c : cases) {
        Program program;
        std::vector<std::string> told;
        testing::internal::CaptureStderr();
        EXPECT_EQ(readArgs(program, c.args, &told), Program::kRefused) << c.why;
        // Standard error gets the reason with a prefix and a line end, while the port gets the
        // bare reason once.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "wuselix: " + c.why + "\n");
        EXPECT_EQ(told, std::vector<std::string>{c.why});
        EXPECT_FALSE(program.replaying());
    }
    // A script the replay cannot run is refused with its line.
    Program program;
    std::vector<std::string> told;
    testing::internal::CaptureStderr();
    EXPECT_EQ(readArgs(program, {"--play", broken.c_str()}, &told), Program::kRefused);
    // Ends the capture and drops its text; only what the port was told is checked here.
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind(broken + " line 1: ", 0), 0u) << told[0];
}

// The headless shell the driver needs: no clock moves, nothing is shown.

TEST_F(ProgramTest, AReplayPlaysOnAListOfItsOwnAndTakesTheClock) {
    const std::string script = file("replay.wsim", "expect Form4.Visible true\n");
    for (const char* option : {"--play", "--timedemo"}) {
        Program program;
        ASSERT_EQ(readArgs(program, {option, script.c_str()}), std::nullopt) << option;
        EXPECT_TRUE(program.replaying());
        MemoryScoreStore user;
        // Compares addresses: the replay's store must be another object than the player's.
        EXPECT_NE(&program.choose(user), &user) << option;
        StillPlatform platform;
        Driver driver(platform);
        program.listen(driver);
        ASSERT_NE(driver.demo(), nullptr);
        EXPECT_TRUE(driver.demo()->drivesClock());
        // Muting is the one point checked here on which the two options differ.
        EXPECT_EQ(driver.demo()->muted(), std::string(option) == "--timedemo");
    }
}

TEST_F(ProgramTest, ARecordingPlaysOnThePlayersListAndListens) {
    const std::string path = (dir / "session.wsim").string();
    Program program;
    ASSERT_EQ(readArgs(program, {"--record", path.c_str()}), std::nullopt);
    EXPECT_FALSE(program.replaying());
    MemoryScoreStore user;
    // The entry must be in the store before listen, since the file is searched for it afterwards.
    user.update([](ScoreValues& v) { v["1"] = "Ferdinand}500"; });
    EXPECT_EQ(&program.choose(user), &user);
    StillPlatform platform;
    Driver driver(platform);
    program.listen(driver);
    ASSERT_NE(driver.demo(), nullptr);
    EXPECT_FALSE(driver.demo()->drivesClock());
    // The recording starts with the player's list.
    std::ifstream in(path);
    // The program is still alive at this point, so the list has to reach the file without waiting
    // for the recording to end.
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("Ferdinand}500"), std::string::npos) << written;
}

TEST_F(ProgramTest, APlainStartListensToNothingOnThePlayersList) {
    Program program;
    ASSERT_EQ(readArgs(program, {}), std::nullopt);
    MemoryScoreStore user;
    EXPECT_EQ(&program.choose(user), &user);
    StillPlatform platform;
    Driver driver(platform);
    // listen is called on a plain start too and must leave the driver without a demo.
    program.listen(driver);
    EXPECT_EQ(driver.demo(), nullptr);
}

}  // namespace
}  // namespace wuselix
