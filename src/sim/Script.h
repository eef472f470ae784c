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
// The longest script, in bytes: what a long session records fits many times over, and a
// huge file is refused after reading that much instead of being held and run whole.
inline constexpr size_t kMaxScriptBytes = size_t{8} << 20;

struct Token {
    std::string text;
    bool quoted = false;
};

struct Command {
    int64_t line = 0;
    std::string verb;
    std::vector<Token> args;
    bool cutEnd = false;  // the script's last line, with no line end after it
};

struct ScriptError {
    int64_t line;
    std::string reason;
    bool cutEnd = false;  // found on the script's last line, which has no line end
};

// Splits a script into commands. Reading stops at the first malformed or overlong line,
// which is reported; a failed read is the caller's to see on the stream.
std::vector<Command> parseScript(std::istream& in, std::optional<ScriptError>& error);

// A recording cut short by a full disk or a crash ends in a line with no line end. When
// that line is what makes the script unusable, the script is kept up to the line before:
// the line is left out and the error becomes the returned warning. Any other error stands.
std::optional<std::string> forgiveCutEnd(std::vector<Command>& script, std::optional<ScriptError>& error);

// Script text as a message quotes it: at most 80 characters, a cut marked with "…", and
// bytes a terminal would not show as text written as escapes (\t, \x00).
std::string shortened(std::string_view text);

}  // namespace wuselix::sim
