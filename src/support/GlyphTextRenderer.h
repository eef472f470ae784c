#pragma once
// The one text renderer of the game: draws captions from the glyph bitmaps baked at build
// time, so every port and the headless runner show the same pixels.
#include <string_view>

#include "support/FontStrikes.h"
#include "toolkit/Host.h"

namespace wuselix {

class GlyphTextRenderer : public TextRenderer {
public:
    void drawText(Surface& s, const Rect& clip, int32_t x, int32_t y, std::string_view text, const Font& font,
                  std::optional<uint32_t> background = std::nullopt) override;
    int32_t textWidth(std::string_view text, const Font& font) override;
    int32_t cellHeight(const Font& font) override;

    // The baked font drawn for a design font: the exact one, else the nearest size of the same
    // name, else the windows' default font.
    static const fontdata::Strike& strikeFor(const Font& font);
};

}  // namespace wuselix
