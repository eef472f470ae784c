#pragma once
// The part of a text that a label or a box can show at all. A text from outside the program
// (a name of 10 MB in the highscore list) would otherwise keep a platform's box busy laying
// it out for minutes: overlong lines keep their beginning and their end around an ellipsis,
// and lines past the bottom of any screen are left off.
#include <string>
#include <string_view>

namespace wuselix {

// text as UTF-8, cut to what can be shown: at most 100 lines of at most 201 characters.
std::string shownText(std::string_view text);

}  // namespace wuselix
