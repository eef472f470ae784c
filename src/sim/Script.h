#pragma once
// The script language of the headless runner: one command a line, blanks between tokens,
// "#" starts a comment, strings in double quotes with \" and \\ escapes.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuselix::sim {

// The longest line a script may have, in bytes. A longer line is refused without being read
// on, so that a damaged file never makes the reader hold all of it.
inline constexpr size_t kMaxLineLength = 4096;

struct Token {
    std::string text;
    bool quoted = false;
};

struct Command {
    int64_t line = 0;
    std::string verb;
    std::vector<Token> args;
};

struct ScriptError {
    int64_t line;
    std::string reason;
};

// Splits a script into commands. Reading stops at the first malformed or overlong line,
// which is reported; a failed read is the caller's to see on the stream.
std::vector<Command> parseScript(std::istream& in, std::optional<ScriptError>& error);

// Script text as a message quotes it: at most 80 characters, a cut marked with "…".
std::string shortened(std::string_view text);

}  // namespace wuselix::sim
