#pragma once
// Text of a value or key in an INI file as Qt's QSettings writes and reads it, so that lists
// written here and lists written by earlier versions of the game read alike.
#include <string>
#include <string_view>

namespace wuselix::ini {

// UTF-8 text from bytes: valid UTF-8 stays as it is, every other byte is taken as Latin-1,
// the encoding of names written by older programs.
std::string textFromBytes(std::string_view bytes);

// A string value as QSettings writes it after "key=": control characters, quotes and
// backslashes escaped, quoted when it holds ",", ";" or "=" or begins or ends with a blank.
std::string escapedValue(std::string_view text);

// The string a value's text stands for. Besides QSettings' escapes and quotes it keeps what
// QSettings would lose: bytes that are not UTF-8 and commas outside quotes.
std::string unescapedValue(std::string_view raw);

// A key as QSettings writes it ("/" as "\", other characters outside letters, digits and
// "_-." as %XX or %UXXXX) and back.
std::string escapedKey(std::string_view text);
std::string unescapedKey(std::string_view raw);

}  // namespace wuselix::ini
