#include "app/QtTextRenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "toolkit/Surface.h"

namespace wuselix {

namespace {
// Lucida Sans Unicode's cell is half again as tall as its characters (ascent 2246 and
// descent 901 per 2048 units of the em); a cell height given for it keeps that on the
// stand-in face, so the intro's texts are as large and sit as low as they were designed.
constexpr double kLucidaAscent = 2246.0 / 3147, kLucidaEm = 2048.0 / 3147;
bool lucidaCell(const Font& font) { return font.Height > 0 && font.Name == "Lucida Sans Unicode"; }
}  // namespace

bool QtTextRenderer::isSmallBitmapFont(const Font& font) {
    return font.Name == "MS Sans Serif" && font.Height >= -13 && font.Height <= 13;
}

QFont QtTextRenderer::qtFont(const Font& font) {
    // MS Sans Serif is closest to Liberation Sans; the rest fall back to DejaVu Sans.
    QFont f(font.Name == "MS Sans Serif" ? QStringLiteral("Liberation Sans")
                                         : QStringLiteral("DejaVu Sans"));
    if (font.Height < 0) {
        f.setPixelSize(-font.Height);
    } else if (lucidaCell(font)) {
        f.setPixelSize(std::max(static_cast<int>(font.Height * kLucidaEm), 1));
    } else {
        // A cell height: shrink the characters until ascent and descent fill it.
        f.setPixelSize(std::max(font.Height, 1));
        const int cell = QFontMetrics(f).height();
        if (cell > font.Height) f.setPixelSize(std::max(font.Height * font.Height / cell, 1));
    }
    f.setItalic(font.Italic);
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    return f;
}

void QtTextRenderer::drawText(Surface& s, const Rect& clip, int32_t x, int32_t y,
                              std::string_view text, const Font& font,
                              std::optional<uint32_t> background) {
    if (isSmallBitmapFont(font)) return pixelText_.drawText(s, clip, x, y, text, font, background);
    const Rect c = clip.intersect(s.bounds());
    if (c.empty()) return;
    QImage image(reinterpret_cast<uchar*>(s.data()), s.width(), s.height(),
                 static_cast<qsizetype>(s.width()) * 4, QImage::Format_RGB32);
    QPainter p(&image);
    p.setClipRect(c.left, c.top, c.width(), c.height());
    const QFont f = qtFont(font);
    p.setFont(f);
    const QFontMetrics m(f);
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const bool lucida = lucidaCell(font);
    const int cell = lucida ? font.Height : m.height();
    if (background) p.fillRect(x, y, m.horizontalAdvance(t), cell, QColor::fromRgb(*background));
    const Pixel colour = toPixel(font.Colour);
    p.setPen(QColor::fromRgb(colour));
    p.drawText(x, y + (lucida ? static_cast<int>(font.Height * kLucidaAscent) : m.ascent()), t);
}

int32_t QtTextRenderer::textWidth(std::string_view text, const Font& font) {
    if (isSmallBitmapFont(font)) return pixelText_.textWidth(text, font);
    return QFontMetrics(qtFont(font))
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace wuselix
