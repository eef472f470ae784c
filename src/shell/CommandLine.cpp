/*
 * Parses the game's arguments into a CommandLine and holds the help text. The loop fills the
 * fields from left to right and returns at the first argument it cannot use, leaving later ones
 * unread. Rules between options are checked after the loop, so --force may come before or after
 * --record. Fields may already be filled when error is set, so error has to be looked at first.
 */
#include "shell/CommandLine.h"

#include <string_view>

namespace wuselix {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The options that take a FILE share one path: file points at the field to fill, and null
        // means arg is something else. An option given twice keeps the later FILE.
        std::string* file = arg == "--record" ? &c.record
            : arg == "--play"                 ? &c.play
            : arg == "--timedemo"             ? &c.timedemo
                                              : nullptr;
        if (file) {
            // An empty name is refused too, because an empty field is how the checks after the
            // loop tell that an option was not given.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                c.error = std::string(arg) + " needs a FILE";
                return c;
            }
            *file = argv[++i];
        } else if (arg == "--force") {
            c.force = true;
        } else if (arg == "--help" || arg == "-h") {
            c.help = true;
        } else if (arg == "--version") {
            c.version = true;
        } else {
            c.error = (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + std::string(arg);
            return c;
        }
    }
    // Each name that is set counts as 1, so --play a --timedemo b gives 0 + 1 + 1 = 2 and is
    // refused.
    const int modes = !c.record.empty() + !c.play.empty() + !c.timedemo.empty();
    if (modes > 1)
        c.error = "--record, --play and --timedemo exclude each other";
    else if (c.force && c.record.empty())
        c.error = "--force goes with --record";
    return c;
}

// A string literal, valid for the whole run and not to be freed. The options are spelled out by
// hand, so a change in parseCommandLine needs one here.
const char* helpText() {
    return "Usage: wuselix [--record FILE [--force] | --play FILE | --timedemo FILE]\n"
           "       wuselix --help | --version\n"
           "\n"
           "Wuselix 1.0, an arcade maze game. Without options it starts the game.\n"
           "\n"
           "  --record FILE    play normally and write the whole session to FILE as a\n"
           "                   wuselix-sim script: the highscore list at the start, every\n"
           "                   input at its virtual time with the answers of the dialogs,\n"
           "                   and the state at the end as checks. FILE is written as the\n"
           "                   game goes. An existing FILE is left alone unless --force.\n"
           "  --force          let --record overwrite FILE\n"
           "  --play FILE      replay a recording (or any wuselix-sim script) in the game's\n"
           "                   windows at real speed, with sound. The player's input is\n"
           "                   ignored; Esc or a window's close box stops the replay. The\n"
           "                   replay keeps its own highscore list, never the player's.\n"
           "  --timedemo FILE  replay FILE as fast as the windows can show it, without\n"
           "                   sound, and print the virtual and wall seconds, the frames\n"
           "                   presented and the CPU time\n"
           "  -h, --help       show this text\n"
           "      --version    show the program's name and version\n"
           "\n"
           "wuselix-sim FILE replays a recording headless and checks its end state\n"
           "(the Debian package ships it; every build of the sources makes it).\n"
           "Exit status of --play and --timedemo: 0 when every check of FILE held, 1 when\n"
           "one failed (each printed as FAIL line N), 2 for an unusable FILE or option,\n"
           "3 when the player stopped the replay.\n";
}

}  // namespace wuselix
