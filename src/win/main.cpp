// Wuselix: the Windows program.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/Program.h"
#include "shell/WindowSet.h"
#include "win/DemoStage.h"
#include "store/RegistryScoreStore.h"
#include "win/Utf16.h"
#include "win/WinShell.h"

namespace {
// A GUI program has no console to write to: what it refuses is said in a box as well.
void tell(const std::string& why) {
    MessageBoxW(nullptr, wuselix::wide(why).c_str(),
                wuselix::wide(wuselix::WindowSet::taskbarTitle()).c_str(), MB_OK | MB_ICONERROR);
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
    Program program;
    if (const auto status = program.read(argc, argv.data(), tell)) return *status;

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RegistryScoreStore registry;
    WinShell shell(program.choose(registry));
    program.listen(shell.driver());
    shell.start();
    program.begin(shell.app(),
                  [&shell](Replay& replay) { return std::make_unique<DemoStage>(replay, shell); });
    return shell.run();
}
