#pragma once
// The part of a text that a label or a message box can show at all. A text from outside the
// program (a name of 10 MB in the highscore list) would otherwise keep the window busy
// laying it out for minutes: overlong lines keep their beginning and their end around an
// ellipsis, and lines past the bottom of any screen are left off.
#include <QString>
#include <string_view>

namespace wuselix {

QString shownText(std::string_view text);

}  // namespace wuselix
