#include "toolkit/Label.h"

#include "toolkit/Form.h"
#include "toolkit/Host.h"
#include "toolkit/Surface.h"

namespace wuselix {

void Label::setCaption(std::string_view text) {
    if (text == caption_) return;
    caption_.assign(text);
    invalidate();
    fitCaption();
}

void Label::fitCaption() {
    if (AutoSize && Owner())
        setBounds(Left(), Top(), Owner()->textRenderer().textWidth(caption_, LabelFont), Height());
}

void Label::paint(Surface& s, const Rect& clip, TextRenderer& text) const {
    const Rect box = boxOnWindow();
    const Rect c = box.intersect(clip);
    if (c.empty()) return;
    if (!Transparent) s.fill(c, toPixel(BackColor));
    if (Enabled()) {
        text.drawText(s, c, box.left, box.top, caption_, LabelFont);
        return;
    }
    // Greyed: a white copy one pixel down and right under a grey one.
    Font f = LabelFont;
    f.Colour = clWhite;
    text.drawText(s, c, box.left + 1, box.top + 1, caption_, f);
    f.Colour = clGray;
    text.drawText(s, c, box.left, box.top, caption_, f);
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
