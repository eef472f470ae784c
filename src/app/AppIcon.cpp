#include "app/AppIcon.h"

#include "forms/Art.h"

namespace wuselix {

QImage appIconImage(int size) {
    const Surface s = forms::appIcon(size);
    QImage image = QImage(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(), s.width() * 4,
                          QImage::Format_RGB32)
                       .convertToFormat(QImage::Format_ARGB32);
    // The drawing uses black only outside the tile.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0) image.setPixel(x, y, 0);
    return image;
}

}  // namespace wuselix
