#include "app/SurfaceView.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/InputLine.h"
#include "app/KeyMap.h"
#include "app/Shell.h"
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

QRect SurfaceView::target() const {
    const Surface& s = *form_.surface();
    if (scaling_ == Scaling::oneToOne) return QRect(0, 0, s.width(), s.height());
    const double scale = std::min(double(width()) / s.width(), double(height()) / s.height());
    const int w = int(s.width() * scale), h = int(s.height() * scale);
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

QRect SurfaceView::onScreen(const Rect& r, const QRect& t) const {
    const int64_t sw = image_.width(), sh = image_.height(), tw = t.width(), th = t.height();
    // Every window pixel whose centre falls on the rectangle, and no seam between two.
    const int64_t left = r.left * tw / sw, right = (r.right * tw + sw - 1) / sw;
    const int64_t top = r.top * th / sh, bottom = (r.bottom * th + sh - 1) / sh;
    return QRect(QPoint(t.x() + int(left), t.y() + int(top)),
                 QPoint(t.x() + int(right) - 1, t.y() + int(bottom) - 1))
        .intersected(t);
}

void SurfaceView::refresh() {
    Surface& s = *form_.surface();
    if (s.changes().empty()) return;
    if (isVisible()) {
        const QRect t = target();
        QRegion region;
        for (const Rect& r : s.changes()) region += onScreen(r, t);
        update(region);
    }
    s.clearChanges();
}

// A window pixel shows the surface pixel under its centre. That choice is made here rather than left to Qt's scaler, whose choice at a pixel boundary depends
// on where the painted rectangle starts: a piece painted alone then differs from the
// same pixels painted whole.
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
                columns_[static_cast<size_t>(x)] =
                    static_cast<int>(((in.x() - t.x() + x) * 2 + 1) * sw / (2 * tw));
            for (int y = 0; y < in.height(); ++y) {
                const int64_t sy = ((in.y() - t.y() + y) * 2 + 1) * sh / (2 * th);
                const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(int(sy)));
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
    if (t.isEmpty()) return;
    const Surface& s = *form_.surface();
    const int x = (int(e->position().x()) - t.x()) * s.width() / t.width();
    const int y = (int(e->position().y()) - t.y()) * s.height() / t.height();
    // The topmost visible object under the mouse takes the click.
    const auto& controls = form_.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = *it;
        if (!c->showing() || !c->boxOnWindow().contains(x, y)) continue;
        if (c->Enabled()) shell_.input(componentLine("click", *c), [c] { c->click(); });
        return;
    }
}

}  // namespace wuselix
