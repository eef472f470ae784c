#pragma once
// The script language of the headless runner: one command a line, blanks between tokens,
// "#" starts a comment, strings in double quotes with \" and \\ escapes.
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace wuselix::sim {

struct Token {
    std::string text;
    bool quoted = false;
};

struct Command {
    int line = 0;
    std::string verb;
    std::vector<Token> args;
};

struct ScriptError {
    int line;
    std::string reason;
};

// Splits a script into commands; the first malformed line is reported.
std::vector<Command> parseScript(std::istream& in, std::optional<ScriptError>& error);

}  // namespace wuselix::sim
