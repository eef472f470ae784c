/*
 * Builds the icon's QImage from generated ARGB pixels, deep-copied because the vector is freed on
 * return.
 */
#include "app/AppIcon.h"

#include <vector>

#include "forms/Art.h"

namespace wuselix {

QImage appIconImage(int size) {
    const std::vector<uint32_t> argb = forms::appIconWithAlpha(size);
    return QImage(reinterpret_cast<const uchar*>(argb.data()), size, size, size * 4, QImage::Format_ARGB32)
        .copy();
}

}  // namespace wuselix
