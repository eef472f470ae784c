/*
 * Declares a rectangle control with a brush for its inside and a pen for its outline.
 */
#pragma once
#include "toolkit/Color.h"
#include "toolkit/Control.h"

namespace wuselix {

enum class BrushStyle { Solid, DiagCross, Clear };
enum class PenStyle { Solid, Clear };

// A filled rectangle with an outline drawn inside its box.
class Shape : public Control {
public:
    using Control::Control;

    Color BrushColor() const { return brushColor_; }
    void setBrushColor(Color c);
    // A plain field, like those of the pen: assigning it asks for no repaint, unlike
    // setBrushColor.
    BrushStyle Brush = BrushStyle::Solid;
    Color PenColor = clBlack;
    // Zero or less draws no outline.
    int32_t PenWidth = 1;
    PenStyle Pen = PenStyle::Solid;

    void paint(Surface& s, const Rect& clip, TextRenderer&) const override;
    const Font* font() const override { return nullptr; }
    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;

private:
    Color brushColor_ = clWhite;
};

}  // namespace wuselix
