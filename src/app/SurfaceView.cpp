#include "app/SurfaceView.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/InputLine.h"
#include "app/KeyMap.h"
#include "app/Shell.h"
#include "toolkit/Form.h"

namespace wuselix {

SurfaceView::SurfaceView(Form& form, Shell& shell, QWidget* parent)
    : QWidget(parent), form_(form), shell_(shell) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(form.ClientWidth(), form.ClientHeight());
    refresh();
}

QRect SurfaceView::target() const {
    const Surface& s = *form_.surface();
    const double scale = std::min(double(width()) / s.width(), double(height()) / s.height());
    const int w = int(s.width() * scale), h = int(s.height() * scale);
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

void SurfaceView::refresh() {
    const Surface& s = *form_.surface();
    const QImage now(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(),
                     static_cast<qsizetype>(s.width()) * 4, QImage::Format_RGB32);
    if (now == shown_) return;
    shown_ = now.copy();
    update();
}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);  // crisp pixels when scaled up
    p.drawImage(target(), shown_);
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
