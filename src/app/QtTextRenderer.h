#pragma once
// Captions drawn with real fonts. The designer's Windows fonts are not shipped here, so
// each is mapped to a free face that looks like it.
#include "support/PixelTextRenderer.h"
#include "toolkit/Host.h"

class QFont;

namespace wuselix {

class QtTextRenderer : public TextRenderer {
public:
    void drawText(Surface& s, const Rect& clip, int32_t x, int32_t y, std::string_view text,
                  const Font& font, std::optional<uint32_t> background) override;
    int32_t textWidth(std::string_view text, const Font& font) override;

private:
    static QFont qtFont(const Font& font);
    // MS Sans Serif was a bitmap font: its small sizes are drawn with the game's pixel font,
    // which also matches the lettering inside the pictures.
    static bool isSmallBitmapFont(const Font& font);
    PixelTextRenderer pixelText_;
};

}  // namespace wuselix
