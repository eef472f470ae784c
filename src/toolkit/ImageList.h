#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/Surface.h"

namespace wuselix {

// Frames of equal size, each drawn through its mask so that its background stays.
class ImageList : public Component {
public:
    ImageList(Form* owner, std::string name, int32_t width, int32_t height)
        : Component(owner, std::move(name)), width_(width), height_(height) {}

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Count() const { return static_cast<int32_t>(frames_.size()); }
    // mask[y * width + x] != 0 where the frame draws.
    void add(const Surface& frame, const std::vector<uint8_t>& mask);
    // Draws frame i at (x, y); an index out of range draws nothing.
    void draw(Surface& s, int32_t i, int32_t x, int32_t y) const;

private:
    struct Frame {
        Surface pixels;
        std::vector<uint8_t> mask;
    };
    int32_t width_, height_;
    std::vector<Frame> frames_;
};

}  // namespace wuselix
