#pragma once
// The game program's options, the same for every shell. It takes nothing else: an unknown
// option or any other argument is refused.
#include <string>

namespace wuselix {

struct CommandLine {
    std::string record;    // --record FILE
    bool force = false;    // --force: --record may overwrite FILE
    std::string play;      // --play FILE
    std::string timedemo;  // --timedemo FILE
    bool help = false;
    bool version = false;  // --version
    std::string error;     // why the options cannot be used; empty when they can
};

CommandLine parseCommandLine(int argc, const char* const* argv);
// The text of --help, in English.
const char* helpText();

}  // namespace wuselix
