#include "app/QtTextRenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "toolkit/Surface.h"

namespace wuselix {

QFont QtTextRenderer::qtFont(const Font& font) {
    // MS Sans Serif is closest to Liberation Sans; the rest fall back to DejaVu Sans.
    QFont f(font.Name == "MS Sans Serif" ? QStringLiteral("Liberation Sans")
                                         : QStringLiteral("DejaVu Sans"));
    if (font.Height < 0) {
        f.setPixelSize(-font.Height);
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
    if (background)
        p.fillRect(x, y, m.horizontalAdvance(t), m.height(), QColor::fromRgb(*background));
    const Pixel colour = toPixel(font.Colour);
    p.setPen(QColor::fromRgb(colour));
    p.drawText(x, y + m.ascent(), t);
}

int32_t QtTextRenderer::textWidth(std::string_view text, const Font& font) {
    return QFontMetrics(qtFont(font))
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace wuselix
