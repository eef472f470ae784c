/*
 * Keeps a caption and the text drawn for it in step, and paints it as one line or wrapped into
 * several. A new caption, set by code or by property name, passes through setCaption, which asks
 * for a repaint and refits it. With a column set, the fitted text is stored then, and single-line
 * painting only reads it; wrapping works on the whole caption at each paint.
 */
#include "toolkit/Label.h"

#include "toolkit/Form.h"
#include "toolkit/Host.h"
#include "toolkit/Int32.h"
#include "toolkit/LabelText.h"
#include "toolkit/Surface.h"

namespace wuselix {

void Label::setCaption(std::string_view text) {
    if (text == caption_) return;
    caption_.assign(text);
    invalidate();
    fitCaption();
}

void Label::fitCaption() {
    // Measuring needs the window's renderer, so without an owner nothing is fitted.
    if (!Owner()) return;
    TextRenderer& text = Owner()->textRenderer();
    if (ColumnEnd) {
        // The column counts from the parent's edge: an end at 200 with Left at 150 leaves 50
        // pixels. This comes before AutoSize, which measures the cut text.
        drawn_ = elidedText(printableText(caption_), wrapSub(*ColumnEnd, Left()), LabelFont, text);
        invalidate();
    }
    if (AutoSize) setBounds(Left(), Top(), text.textWidth(drawnCaption(), LabelFont), Height());
}

void Label::paint(Surface& s, const Rect& clip, TextRenderer& text) const {
    const Rect box = boxOnWindow();
    const Rect c = box.intersect(clip);
    if (c.empty()) return;
    if (!Transparent) s.fill(c, toPixel(BackColor));
    if (Enabled()) {
        // The text starts at the box's corner, not the clipped one, so a partial repaint does not
        // shift it.
        drawCaption(s, c, box.left, box.top, text, LabelFont);
        return;
    }
    // Greyed: a white copy one pixel down and right under a grey one.
    Font f = LabelFont;
    f.Colour = clWhite;
    drawCaption(s, c, wrapAdd(box.left, 1), wrapAdd(box.top, 1), text, f);
    f.Colour = clGray;
    drawCaption(s, c, box.left, box.top, text, f);
}

void Label::drawCaption(Surface& s, const Rect& clip, int32_t x, int32_t y, TextRenderer& text,
                        const Font& font) const {
    if (!WordWrap) {
        text.drawText(s, clip, x, y, drawnCaption(), font);
        return;
    }
    const int32_t line = text.cellHeight(font);
    for (std::string_view l : wrappedLines(text, font)) {
        text.drawText(s, clip, x, y, l, font);
        y = wrapAdd(y, line);
    }
}

// The lines are views into caption_ and hold only until it changes.
std::vector<std::string_view> Label::wrappedLines(TextRenderer& text, const Font& font) const {
    const std::string_view all = caption_;
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find(' ', start + 1);
        while (end != std::string_view::npos) {
            const size_t next = all.find(' ', end + 1);
            const size_t candidate = next == std::string_view::npos ? all.size() : next;
            // The first word is taken unmeasured, so each pass moves on even when that word is too
            // wide. At 10 pixels a character and a width of 50, "ab cd efg" gives "ab cd" and
            // "efg".
            if (text.textWidth(all.substr(start, candidate - start), font) > Width()) break;
            end = next;
        }
        if (end == std::string_view::npos) end = all.size();
        lines.push_back(all.substr(start, end - start));
        start = end;
        while (start < all.size() && all[start] == ' ') ++start;
    }
    return lines;
}

std::optional<Value> Label::getProperty(std::string_view prop) const {
    if (prop == "Caption") return Value{caption_};
    if (prop == "Transparent") return Value{Transparent};
    return Control::getProperty(prop);
}

bool Label::setProperty(std::string_view prop, const Value& v) {
    if (prop == "Caption") {
        std::string s;
        if (!valueAs(v, s)) return false;
        setCaption(s);
        return true;
    }
    return Control::setProperty(prop, v);
}

}  // namespace wuselix
