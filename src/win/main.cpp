// Wuselix: the Windows program.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "shell/CommandLine.h"
#include "shell/Recorder.h"
#include "shell/Replay.h"
#include "support/MemoryScoreStore.h"
#include "win/DemoStage.h"
#include "store/RegistryScoreStore.h"
#include "win/Utf16.h"
#include "win/WinShell.h"

namespace {
// A GUI program has no console to write to: what it refuses is said in a box as well.
int refuse(const std::string& why) {
    std::fprintf(stderr, "wuselix: %s\n", why.c_str());
    MessageBoxW(nullptr, wuselix::wide(why).c_str(), L"Wuselix 1.0", MB_OK | MB_ICONERROR);
    return 2;
}
}  // namespace

int main() {
    using namespace wuselix;
    // The options as UTF-8, whatever the code page: file names may hold any character.
    int argc = 0;
    LPWSTR* wargv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.push_back(narrow(wargv[i]));
    LocalFree(wargv);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    const CommandLine options = parseCommandLine(argc, argv.data());
    if (!options.error.empty()) return refuse(options.error + " (see wuselix --help)");
    if (options.help) {
        std::fputs(helpText(), stdout);
        return 0;
    }
    std::unique_ptr<Replay> replay;
    std::string error;
    if (!options.play.empty() || !options.timedemo.empty()) {
        const bool fast = !options.timedemo.empty();
        replay = Replay::load(fast ? options.timedemo : options.play, fast ? Replay::Pace::fast : Replay::Pace::real,
                              error);
        if (!replay) return refuse(error);
    }
    std::unique_ptr<Recorder> recorder;
    if (!options.record.empty() && !(recorder = Recorder::create(options.record, options.force, error)))
        return refuse(error);

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RegistryScoreStore registry;
    MemoryScoreStore replayStore;  // a replay never touches the player's highscore list
    WinShell shell(replay ? static_cast<ScoreStore&>(replayStore) : registry);
    std::unique_ptr<DemoStage> stage;
    if (replay) {
        stage = std::make_unique<DemoStage>(std::move(replay), shell);
        shell.driver().setDemo(stage->demo());
        shell.messageFilter = [&stage](const MSG& msg) { return stage->filter(msg); };
    }
    if (recorder) {
        recorder->begin(registry);
        shell.driver().setDemo(*recorder);
    }
    shell.start();
    if (stage) stage->start(replayStore);
    if (recorder) recorder->attach(shell.app(), registry);
    return shell.run();
}
