#include "app/SurfaceView.h"

#include <QKeyEvent>
#include <QPainter>

#include "shell/InputLine.h"
#include "app/KeyMap.h"
#include "app/Shell.h"
#include "shell/HitTest.h"
#include "shell/Presentation.h"
#include "toolkit/Form.h"

namespace wuselix {

SurfaceView::SurfaceView(Form& form, Shell& shell, Scaling scaling, QWidget* parent)
    : QWidget(parent), form_(form), shell_(shell), scaling_(scaling) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(form.ClientWidth(), form.ClientHeight());
    const Surface& s = *form_.surface();
    image_ = QImage(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(),
                    static_cast<qsizetype>(s.width()) * 4, QImage::Format_RGB32);
}

namespace {
QRect qrect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }
}  // namespace

QRect SurfaceView::target() const {
    const Surface& s = *form_.surface();
    if (scaling_ == Scaling::oneToOne) return QRect(0, 0, s.width(), s.height());
    return qrect(fitted(s.width(), s.height(), width(), height()));
}

void SurfaceView::refresh() {
    Surface& s = *form_.surface();
    if (s.changes().empty()) return;
    if (!isVisible()) return s.clearChanges();
    const QRect t = target();
    QRegion region;
    for (const Rect& r : takeDamage(s, Rect::ofSize(t.x(), t.y(), t.width(), t.height()))) region += qrect(r);
    update(region);
}

// A window pixel shows the surface pixel under its centre. That choice is made here rather
// than left to Qt's scaler, whose choice at a pixel boundary depends on where the painted
// rectangle starts: a piece painted alone then differs from the same pixels painted whole.
void SurfaceView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect t = target();
    const int64_t sw = image_.width(), sh = image_.height(), tw = t.width(), th = t.height();
    const bool whole = tw == sw && th == sh;
    for (const QRect& r : e->region()) {
        if (!t.contains(r)) p.fillRect(r, Qt::black);  // the border around the scaled scene
        const QRect in = r.intersected(t);
        if (in.isEmpty()) continue;
        if (whole) {
            p.drawImage(in.topLeft(), image_, in.translated(-t.topLeft()));
        } else {
            QImage piece(in.size(), QImage::Format_RGB32);
            columns_.resize(static_cast<size_t>(in.width()));
            for (int x = 0; x < in.width(); ++x)
                columns_[static_cast<size_t>(x)] = sourceOf(in.x() - t.x() + x, int32_t(sw), int32_t(tw));
            for (int y = 0; y < in.height(); ++y) {
                const int sy = sourceOf(in.y() - t.y() + y, int32_t(sh), int32_t(th));
                const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(sy));
                auto* to = reinterpret_cast<QRgb*>(piece.scanLine(y));
                for (int x = 0; x < in.width(); ++x) to[x] = from[columns_[static_cast<size_t>(x)]];
            }
            p.drawImage(in.topLeft(), piece);
        }
        ++paintedRects_;
        paintedPixels_ += int64_t{r.width()} * r.height();
    }
}

void SurfaceView::keyPressEvent(QKeyEvent* e) {
    if (auto key = virtualKey(*e)) shell_.key(form_, true, *key, shiftState(*e));
}

void SurfaceView::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    if (auto key = virtualKey(*e)) shell_.key(form_, false, *key, shiftState(*e));
}

void SurfaceView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QRect t = target();
    Control* c = controlAtShown(form_, Rect::ofSize(t.x(), t.y(), t.width(), t.height()),
                                int(e->position().x()), int(e->position().y()));
    if (c && c->Enabled()) shell_.input(componentLine("click", *c), [c] { c->click(); });
}

}  // namespace wuselix
