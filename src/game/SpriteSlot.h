#pragma once
// The save-under drawing of a moving figure: put back what lay under it last time, keep
// what lies under its new place, draw it there. Holds references to the figure's own fields.
#include <cstdint>
#include <memory>

#include "toolkit/ImageList.h"
#include "toolkit/Surface.h"

namespace wuselix {

class SpriteSlot {
public:
    SpriteSlot(int32_t& x, int32_t& y, int32_t& oldX, int32_t& oldY, std::unique_ptr<Surface>& under,
               int32_t width, int32_t height)
        : x_(x), y_(y), oldX_(oldX), oldY_(oldY), under_(under), width_(width), height_(height) {}

    // Restore at the previous place and save at the current one. On the very first tick the
    // bitmap is created, firstTick() sets the figure's starting values, and the box at the
    // previous place is saved so that the restore puts the same pixels straight back.
    template <class FirstTick>
    void restoreAndSave(Surface& window, FirstTick&& firstTick) {
        if (!under_) {
            under_ = std::make_unique<Surface>(width_, height_);
            firstTick();
            under_->copyFrom(window, oldX_, oldY_, width_, height_, 0, 0);
        }
        window.copyFrom(*under_, 0, 0, width_, height_, oldX_, oldY_);
        under_->copyFrom(window, x_, y_, width_, height_, 0, 0);
    }
    // What the figure leaves behind will be black.
    void blackOut() { under_->fill(0); }
    void draw(Surface& window, const ImageList& frames, int32_t frame) const {
        frames.draw(window, frame, x_, y_);
    }
    // The figure was drawn here; its own move follows.
    void advance() {
        oldX_ = x_;
        oldY_ = y_;
    }

private:
    int32_t &x_, &y_, &oldX_, &oldY_;
    std::unique_ptr<Surface>& under_;
    int32_t width_, height_;
};

}  // namespace wuselix
