/*
 * Paints a one-pixel edge around a widget, picking the two colours from the frame's style at each
 * repaint.
 */
#include "app/BevelFrame.h"

#include <QPainter>

#include "toolkit/Widgets.h"

namespace wuselix {

namespace {
const QColor kHighlight(255, 255, 255);  // clBtnHighlight
const QColor kShadow(128, 128, 128);     // clBtnShadow
}  // namespace

BevelFrame::BevelFrame(const Frame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    // A bevel line lies over the boxes of labels; clicks go through it.
    setAttribute(Qt::WA_TransparentForMouseEvents, frame.Style == FrameStyle::SunkenBevel);
}

void BevelFrame::paintEvent(QPaintEvent*) {
    const bool raised = frame_.Style == FrameStyle::RaisedPanel;
    const QColor upperLeft = raised ? kHighlight : kShadow;
    const QColor lowerRight = raised ? kShadow : kHighlight;
    const int right = width() - 1, bottom = height() - 1;
    QPainter p(this);
    p.setPen(lowerRight);
    p.drawLine(0, bottom, right, bottom);
    p.drawLine(right, 0, right, bottom);
    p.setPen(upperLeft);
    // Drawn second, these lines win the shared corners, but stop one pixel short when the side
    // exceeds 2: at width 10 the top line covers 0 to 8 and pixel 9 keeps the lower-right colour.
    p.drawLine(0, 0, right - (width() > 2), 0);
    p.drawLine(0, 0, 0, bottom - (height() > 2));
}

}  // namespace wuselix
