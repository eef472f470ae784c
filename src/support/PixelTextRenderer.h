#pragma once
// Text drawn with the game's own pixel font: the renderer of the headless runner and the
// tests, which must give the same pixels on every machine.
#include "toolkit/Host.h"

namespace wuselix {

class PixelTextRenderer : public TextRenderer {
public:
    void drawText(Surface& s, const Rect& clip, int32_t x, int32_t y, std::string_view text,
                  const Font& font, std::optional<uint32_t> background) override;
    int32_t textWidth(std::string_view text, const Font& font) override;
};

}  // namespace wuselix
