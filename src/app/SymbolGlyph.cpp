#include "app/SymbolGlyph.h"

#include <QPainter>
#include <QPolygonF>

#include "toolkit/Label.h"

namespace wuselix {

SymbolGlyph::SymbolGlyph(const Label& label, QWidget* parent) : QWidget(parent), label_(label) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolGlyph::paintEvent(QPaintEvent*) {
    const Font& font = label_.LabelFont;
    const double em = font.Height < 0 ? -font.Height : font.Height;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromRgb(toPixel(font.Colour));
    const QString c = QString::fromStdString(label_.Caption());
    if (c == QLatin1String("R")) {
        // The key cap sits in the lower left of its cell, where the arrows are laid over it.
        const double pen = font.Bold ? 2 : 1;
        p.setPen(QPen(colour, pen));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(pen / 2, em * 0.4, em * 0.44, em * 0.53), em / 12, em / 12);
        return;
    }
    // An arrow: a filled triangle in the middle of its cell, pointing from its base to its tip.
    QPointF tip;
    if (c == QLatin1String("3")) tip = {-1, 0};
    else if (c == QLatin1String("4")) tip = {1, 0};
    else if (c == QLatin1String("5")) tip = {0, -1};
    else if (c == QLatin1String("6")) tip = {0, 1};
    else return;  // the keys page uses no other character of the font
    const QPointF centre(em / 2, em / 2), across(tip.y(), tip.x());
    const double reach = em * (font.Bold ? 0.2 : 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{centre + tip * reach, centre - tip * reach + across * reach * 1.4,
                            centre - tip * reach - across * reach * 1.4});
}

}  // namespace wuselix
