#pragma once
// The text of the desktop program's settings file on Linux, byte for byte as Qt's INI
// settings format writes and reads it: keys with "/" written as "\" and %XX escapes,
// string values quoted and backslash-escaped where a plain reader would misread them.
#include <cstddef>
#include <string>
#include <string_view>

namespace wuselix::ini {

// A string value as it stands after "key=". The text is UTF-8; malformed bytes become
// U+FFFD, as the desktop program's conversion makes them.
std::string escapeValue(std::string_view text);
// The string a reader gets from the raw bytes after "=" to the end of the logical line.
// A list (an unquoted ",") and the typed values ("@Rect(...)", "@Invalid()", ...) read as "".
std::string unescapeValue(std::string_view raw);
std::string escapeKey(std::string_view key);
std::string unescapeKey(std::string_view raw);

// One logical line of a file: a quoted value and a backslash may carry it over line breaks;
// comments (";" at its start) are skipped. equals is the first "=" outside quotes, or npos.
struct Line {
    size_t start = 0, length = 0, equals = std::string_view::npos;
};
// Reads the logical line that begins at or after pos and moves pos past it; false at the end.
bool nextLine(std::string_view data, size_t& pos, Line& line);

}  // namespace wuselix::ini
