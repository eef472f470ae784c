/*
 * Draws a rectangle in two layers, first the brush over the visible part of the box, then the
 * pen's outline on top. Changing the brush colour asks for a repaint, whether it comes from code
 * or through setProperty, since both use setBrushColor.
 */
#include "toolkit/Shape.h"

#include "toolkit/Int32.h"
#include "toolkit/Surface.h"

namespace wuselix {

void Shape::setBrushColor(Color c) {
    if (c == brushColor_) return;
    brushColor_ = c;
    invalidate();
}

// In the hatch the sum picks one diagonal and the difference the other: (3, 5) and (3, 3) are
// drawn, (3, 4) is not.
void Shape::paint(Surface& s, const Rect& clip, TextRenderer&) const {
    const Rect box = boxOnWindow();
    const Rect c = box.intersect(clip);
    if (c.empty()) return;
    const Pixel fill = toPixel(brushColor_);
    // A Clear brush matches neither branch, which leaves just the outline.
    if (Brush == BrushStyle::Solid) {
        s.fill(c, fill);
    } else if (Brush == BrushStyle::DiagCross) {
        // An 8 x 8 hatch aligned to the window; the gaps let the background show through.
        for (int32_t y = c.top; y < c.bottom; ++y)
            for (int32_t x = c.left; x < c.right; ++x)
                if (((x + y) & 7) == 0 || ((x - y) & 7) == 0) s.setPixel(x, y, fill);
    }
    if (Pen == PenStyle::Clear || PenWidth <= 0) return;
    // The pen is no wider than the box, so an outline of 5 in a box 3 pixels wide is drawn with 3
    // and stays inside.
    const int32_t w = std::min({PenWidth, box.width(), box.height()});
    const Pixel pen = toPixel(PenColor);
    // The four edges are measured from the whole box and only then cut to the clip; measured from
    // c, a partial repaint would draw an outline around the clipped area.
    s.fill(Rect{box.left, box.top, box.right, wrapAdd(box.top, w)}.intersect(c), pen);
    s.fill(Rect{box.left, wrapSub(box.bottom, w), box.right, box.bottom}.intersect(c), pen);
    s.fill(Rect{box.left, box.top, wrapAdd(box.left, w), box.bottom}.intersect(c), pen);
    s.fill(Rect{wrapSub(box.right, w), box.top, box.right, box.bottom}.intersect(c), pen);
}

std::optional<Value> Shape::getProperty(std::string_view prop) const {
    if (prop == "Brush.Color") return Value{int64_t{brushColor_}};
    if (prop == "Brush.Style") {
        switch (Brush) {
        case BrushStyle::Solid: return Value{std::string("solid")};
        case BrushStyle::DiagCross: return Value{std::string("diagcross")};
        case BrushStyle::Clear: return Value{std::string("clear")};
        }
    }
    if (prop == "Pen.Color") return Value{int64_t{PenColor}};
    if (prop == "Pen.Width") return Value{int64_t{PenWidth}};
    return Control::getProperty(prop);
}

bool Shape::setProperty(std::string_view prop, const Value& v) {
    int32_t n = 0;
    // A value that does not convert falls through to Control.
    if (prop == "Brush.Color" && valueAs(v, n)) return setBrushColor(static_cast<Color>(n)), true;
    return Control::setProperty(prop, v);
}

}  // namespace wuselix
