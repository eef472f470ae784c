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
    // Where a text from outside the program (a name from the list) must end, in the parent's
    // columns: it is drawn with its control characters as "?" and cut there with "…", while
    // the caption keeps it whole. Unset, the caption is drawn as it is.
    std::optional<int32_t> ColumnEnd;
    bool Transparent = true;
    Color BackColor = clBlack;
    std::function<void()> OnClick;

    void paint(Surface& s, const Rect& clip, TextRenderer& text) const override;
    void click() override {
        if (OnClick) OnClick();
    }
    // Applies AutoSize and the column after the font, the flag or the column changed.
    void fitCaption();
    // The text the label draws: the caption, or at a column what of it fits there.
    const std::string& drawnCaption() const { return ColumnEnd ? drawn_ : caption_; }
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
    std::string drawn_;  // the caption fitted to the column
};

}  // namespace wuselix
