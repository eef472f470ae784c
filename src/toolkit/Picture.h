#pragma once
#include <functional>

#include "toolkit/Control.h"
#include "toolkit/Surface.h"

namespace wuselix {

// A bitmap on a window. Transparent pictures leave out the colour of their bottom-left
// pixel; stretched ones are scaled to their box, the others drawn at its top-left.
class Picture : public Control {
public:
    using Control::Control;

    Surface Bitmap;
    bool Transparent = false;
    bool Stretch = false;
    std::function<void()> OnClick;

    void paint(Surface& s, const Rect& clip, TextRenderer&) const override;
    void click() override {
        if (OnClick) OnClick();
    }
    const Font* font() const override { return nullptr; }
    std::optional<Value> getProperty(std::string_view prop) const override;
};

// A box that code paints into directly; it draws nothing of its own.
class PaintBox : public Control {
public:
    using Control::Control;
};

}  // namespace wuselix
