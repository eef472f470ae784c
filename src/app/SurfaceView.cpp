#include "app/SurfaceView.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/KeyMap.h"
#include "app/Shell.h"
#include "toolkit/Form.h"

namespace wuselix {

SurfaceView::SurfaceView(Form& form, Shell& shell, QWidget* parent)
    : QWidget(parent), form_(form), shell_(shell) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(form.ClientWidth(), form.ClientHeight());
    const Surface& s = *form_.surface();
    image_ = QImage(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(),
                    static_cast<qsizetype>(s.width()) * 4, QImage::Format_RGB32);
}

QRect SurfaceView::target() const {
    const Surface& s = *form_.surface();
    const double scale = std::min(double(width()) / s.width(), double(height()) / s.height());
    const int w = int(s.width() * scale), h = int(s.height() * scale);
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

QRect SurfaceView::onScreen(const Rect& r, const QRect& t) const {
    const int64_t sw = image_.width(), sh = image_.height(), tw = t.width(), th = t.height();
    // At a scale that is not whole, a pixel's edge may fall either way of a screen pixel;
    // one more pixel each side leaves no seam.
    const int64_t mx = tw % sw ? 1 : 0, my = th % sh ? 1 : 0;
    const int64_t left = r.left * tw / sw - mx, right = (r.right * tw + sw - 1) / sw + mx;
    const int64_t top = r.top * th / sh - my, bottom = (r.bottom * th + sh - 1) / sh + my;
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

void SurfaceView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);  // crisp pixels when scaled up
    const QRect t = target();
    // One rectangle at a time: a plain rectangle clip keeps Qt on its fast scaling path,
    // which draws only the clipped pixels.
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        if (!t.contains(r)) p.fillRect(r, Qt::black);
        p.drawImage(t, image_);
        ++paintedRects_;
        paintedPixels_ += int64_t{r.width()} * r.height();
    }
}

void SurfaceView::keyPressEvent(QKeyEvent* e) {
    if (auto key = virtualKey(*e)) shell_.call([&] { form_.keyDown(*key, shiftState(*e)); });
}

void SurfaceView::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    if (auto key = virtualKey(*e)) shell_.call([&] { form_.keyUp(*key, shiftState(*e)); });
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
        if (c->Enabled()) shell_.call([c] { c->click(); });
        return;
    }
}

}  // namespace wuselix
