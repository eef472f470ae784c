#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/Font.h"

namespace wuselix {

// A text on a window. A disabled label draws its text greyed, as the platform does.
class Label : public Control {
public:
    using Control::Control;

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string_view text);
    Font LabelFont;
    // The label grows and shrinks with its caption (in width), as the platform's labels do.
    bool AutoSize = false;
    // The caption breaks into lines between words to stay within the label's width.
    bool WordWrap = false;
    bool Transparent = true;
    Color BackColor = clBlack;
    std::function<void()> OnClick;

    void paint(Surface& s, const Rect& clip, TextRenderer& text) const override;
    void click() override {
        if (OnClick) OnClick();
    }
    // Applies AutoSize after the font or the flag changed.
    void fitCaption();
    // The caption's lines as WordWrap breaks it: whole words that fit the width, a word wider
    // than the label alone on its line.
    std::vector<std::string_view> wrappedLines(TextRenderer& text, const Font& font) const;
    const Font* font() const override { return &LabelFont; }
    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;

private:
    void drawCaption(Surface& s, const Rect& clip, int32_t x, int32_t y, TextRenderer& text,
                     const Font& font) const;

    std::string caption_;
};

}  // namespace wuselix
