#pragma once
// Preparing a player's text (a name) for a label: no control characters, and cut to a
// column's width with an ellipsis.
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/Font.h"

namespace wuselix {

class TextRenderer;

// The text with every control character (C0, DEL, C1) and every byte that is no part of
// valid UTF-8 replaced by "?".
std::string printableText(std::string_view text);

// The text as it is when it fits `width` pixels, else its longest beginning (whole
// characters) followed by "…" that does.
std::string elidedText(std::string_view text, int32_t width, const Font& font, TextRenderer& renderer);

}  // namespace wuselix
