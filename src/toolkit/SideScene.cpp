#include "toolkit/SideScene.h"

#include "toolkit/Color.h"
#include "toolkit/Form.h"
#include "toolkit/Widgets.h"

namespace wuselix {

namespace {
const Pixel kHighlight = 0xFFFFFF, kShadow = 0x808080;  // clBtnHighlight, clBtnShadow

// A panel's or bevel's lines: light above and left, dark below and right, or the reverse.
void drawBevel(Surface& s, const Frame& f, const Rect& clip) {
    const Rect b = f.boxOnWindow();
    const bool raised = f.Style == FrameStyle::RaisedPanel;
    const Pixel upperLeft = raised ? kHighlight : kShadow, lowerRight = raised ? kShadow : kHighlight;
    auto line = [&](const Rect& r, Pixel p) { s.fill(r.intersect(clip), p); };
    line(Rect{b.left, b.bottom - 1, b.right, b.bottom}, lowerRight);
    line(Rect{b.right - 1, b.top, b.right, b.bottom}, lowerRight);
    line(Rect{b.left, b.top, b.right - (b.width() > 2), b.top + 1}, upperLeft);
    line(Rect{b.left, b.top, b.left + 1, b.bottom - (b.height() > 2)}, upperLeft);
}

// What the control's parents let it draw on: a line that starts left of its panel is cut
// off at the panel's edge.
Rect clipOf(const Control& c, Rect all) {
    for (const Control* p = c.Parent(); p; p = p->Parent()) all = all.intersect(p->boxOnWindow());
    return all;
}
}  // namespace

bool drawnByPlatform(const Control& c) {
    return dynamic_cast<const Button*>(&c) || dynamic_cast<const Edit*>(&c) ||
        dynamic_cast<const PageControl*>(&c) || dynamic_cast<const TabSheet*>(&c);
}

Surface sideScene(const Form& form) {
    Surface s(form.ClientWidth(), form.ClientHeight(), toPixel(form.BackColor));
    for (const Control* c : form.controls()) {
        if (!c->showing()) continue;
        const Rect clip = clipOf(*c, s.bounds());
        if (auto* f = dynamic_cast<const Frame*>(c))
            drawBevel(s, *f, clip);
        else if (dynamic_cast<const TabSheet*>(c))
            s.fill(c->boxOnWindow().intersect(clip), toPixel(form.BackColor));
        else if (!drawnByPlatform(*c))
            c->paint(s, clip, form.textRenderer());
    }
    return s;
}

}  // namespace wuselix
