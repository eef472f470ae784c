#pragma once
// The game program's options, the same for every shell. Others (Qt's -platform …) pass
// through to the shell's toolkit.
#include <string>

namespace wuselix {

struct CommandLine {
    std::string record;    // --record FILE
    bool force = false;    // --force: --record may overwrite FILE
    std::string play;      // --play FILE
    std::string timedemo;  // --timedemo FILE
    bool help = false;
    std::string error;     // why the options cannot be used; empty when they can
};

CommandLine parseCommandLine(int argc, const char* const* argv);
// The text of --help, in English.
const char* helpText();

}  // namespace wuselix
