// The game program's command line: what it takes, what it refuses with a hint to --help, and
// a start without a display, told plainly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CommandLine.h"

using namespace wuselix;

namespace {

CommandLine parsed(std::vector<const char*> args) {
    args.insert(args.begin(), "wuselix");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLine, TakesItsOwnOptions) {
    EXPECT_TRUE(parsed({}).error.empty());
    EXPECT_TRUE(parsed({"--version"}).version);
    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"-h"}).help);
    const CommandLine record = parsed({"--record", "game.wsim", "--force"});
    EXPECT_EQ(record.record, "game.wsim");
    EXPECT_TRUE(record.force);
    EXPECT_TRUE(record.error.empty());
}

TEST(CommandLine, RefusesWhatItDoesNotTake) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"-x"}, "unknown option -x"},
        {{"--speed", "2"}, "unknown option --speed"},
        {{"foo.txt"}, "unexpected argument foo.txt"},
        {{"--play", "a.wsim", "b.wsim"}, "unexpected argument b.wsim"},
        {{"-platform", "offscreen"}, "unknown option -platform"},
    };
    for (const Case& c : cases) EXPECT_EQ(parsed(c.args).error, c.error) << c.args.front();
}

TEST(CommandLine, HelpNamesEveryOptionAndTheHeadlessRunner) {
    const std::string help = helpText();
    for (const char* part :
         {"--record FILE", "--force", "--play FILE", "--timedemo FILE", "--help", "--version", "wuselix-sim"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

#ifdef WUSELIX_DESKTOP
#include "CommandOutcome.h"

namespace {

using test::Outcome;

// The desktop program started with env in front and args after; its status and outputs.
Outcome run(const std::string& env, const std::string& args) {
    return test::runCommand("env " + env + " " WUSELIX_DESKTOP " " + args);
}

}  // namespace

TEST(DesktopCommandLine, VersionAndRefusalsNeedNoDisplay) {
    const Outcome version = run("-u DISPLAY -u WAYLAND_DISPLAY", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "Wuselix 1.0\n");
    for (const char* args : {"-x", "foo.txt"}) {
        const Outcome o = run("-u DISPLAY -u WAYLAND_DISPLAY", args);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_NE(o.output.find("see wuselix --help"), std::string::npos) << o.output;
    }
}

// Without a display the program says so in a line of its own and ends with status 1, not
// with the toolkit's abort and its advice to reinstall.
TEST(DesktopCommandLine, WithoutADisplayItSaysSoAndExitsWithOne) {
    const std::string noServer = "QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/nonexistent";
    for (const std::string& env :
         {"-u DISPLAY -u WAYLAND_DISPLAY " + noServer, "DISPLAY=/nonexistent/x:0 " + noServer}) {
        const Outcome o = run(env, "");
        EXPECT_EQ(o.status, 1) << env << "\n" << o.output;
        EXPECT_NE(o.output.find("wuselix: no display could be opened"), std::string::npos) << o.output;
        EXPECT_EQ(o.output.find("Reinstalling"), std::string::npos) << o.output;
    }
}
#endif
