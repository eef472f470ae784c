/*
 * Makes a QIcon from premultiplied ARGB pixels; the QImage only borrows the local buffer, so a
 * deep copy is converted.
 */
#include "app/OkGlyph.h"

#include <QImage>
#include <QPixmap>

#include "shell/OkGlyph.h"

namespace wuselix {

QIcon okGlyph() {
    const auto pixels = okGlyphPixels();
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), kOkGlyphSize, kOkGlyphSize,
                       kOkGlyphSize * 4, QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image.copy()));
}

}  // namespace wuselix
