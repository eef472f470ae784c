#pragma once
// How script text is written: as a token of a script, and quoted in a message (FAIL and
// ERROR lines, warnings), the same way by the runner and by every replay.
#include <string>
#include <string_view>

namespace wuselix::script {

// A text as a token: in double quotes, with \" and \\ escaped.
std::string quoted(std::string_view text);

// Script text as a message quotes it: at most 80 characters, a cut marked with "…", and
// bytes a terminal would not show as text written as escapes (\t, \x00).
std::string shortened(std::string_view text);

}  // namespace wuselix::script
