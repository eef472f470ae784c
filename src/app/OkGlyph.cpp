/*
 * Paints a three-point tick into a 16 by 16 pixmap and returns it as an icon.
 */
#include "app/OkGlyph.h"

#include <QPainter>
#include <QPixmap>

namespace wuselix {

QIcon okGlyph() {
    QPixmap pixmap(16, 16);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    const QPointF tick[] = {{2.5, 8.5}, {6.0, 12.0}, {13.5, 3.5}};
    p.drawPolyline(tick, 3);
    return QIcon(pixmap);
}

}  // namespace wuselix
