/*
 * Paints a form's surface into a widget and passes keys and left clicks to the shell's driver.
 * target() is the one place that decides where the surface lies; refresh(), painting and clicks
 * all use it, so what is drawn and what is hit agree. refresh() turns surface changes into update
 * regions, and Qt later calls paintEvent() for them.
 */
#include "app/SurfaceView.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/KeyMap.h"
#include "app/Shell.h"
#include "shell/HitTest.h"
#include "shell/Presentation.h"
#include "toolkit/Form.h"

namespace wuselix {

SurfaceView::SurfaceView(Form& form, Shell& shell, Scaling scaling, QWidget* parent)
    : QWidget(parent), form_(form), shell_(shell), scaling_(scaling) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then erases nothing beforehand, so paintEvent() must cover every pixel of its region,
    // border included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(form.ClientWidth(), form.ClientHeight());
    const Surface& s = *form_.surface();
    // The image refers to the surface's memory, so that buffer must stay in place, at the same
    // size, while the view lives.
    image_ = QImage(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(),
                    static_cast<qsizetype>(s.width()) * 4, QImage::Format_RGB32);
}

namespace {
QRect qrect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }
Rect coreRect(const QRect& r) { return Rect::ofSize(r.x(), r.y(), r.width(), r.height()); }
}  // namespace

QRect SurfaceView::target() const {
    const Surface& s = *form_.surface();
    if (scaling_ == Scaling::oneToOne) return QRect(0, 0, s.width(), s.height());
    return qrect(fitted(s.width(), s.height(), width(), height()));
}

void SurfaceView::refresh() {
    Surface& s = *form_.surface();
    if (s.changes().empty()) return;
    // Changes can be dropped while hidden, because showing the widget paints it in full.
    if (!isVisible()) return s.clearChanges();
    const QRect t = target();
    QRegion region;
    for (const Rect& r : takeDamage(s, coreRect(t))) region += qrect(r);
    update(region);
}

// A window pixel shows the surface pixel under its centre. That choice is made here rather
// than left to Qt's scaler, whose choice at a pixel boundary depends on where the painted
// rectangle starts: a piece painted alone then differs from the same pixels painted whole.
void SurfaceView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect t = target();
    const bool whole = t.size() == image_.size();
    for (const QRect& r : e->region()) {
        if (!t.contains(r)) p.fillRect(r, Qt::black);  // the border around the scaled scene
        const QRect in = r.intersected(t);
        if (in.isEmpty()) continue;
        if (whole) {
            // Moves the piece back into surface coordinates: with the target at (40, 20), a piece
            // at (50, 25) is read from (10, 5).
            p.drawImage(in.topLeft(), image_, in.translated(-t.topLeft()));
        } else {
            // Only the damaged piece is scaled, and its rows are exactly in.width() pixels long.
            const auto& piece = scaler_.scale(*form_.surface(), coreRect(t), coreRect(in));
            p.drawImage(in.topLeft(),
                        QImage(reinterpret_cast<const uchar*>(piece.data()), in.width(), in.height(),
                               in.width() * 4, QImage::Format_RGB32));
        }
        ++paintedRects_;
        paintedPixels_ += int64_t{r.width()} * r.height();
    }
}

void SurfaceView::keyPressEvent(QKeyEvent* e) {
    if (auto key = virtualKey(*e)) shell_.driver().key(form_, true, *key, shiftState(*e));
}

void SurfaceView::keyReleaseEvent(QKeyEvent* e) {
    // Repeated presses of a held key are passed on, but only the final release is.
    if (e->isAutoRepeat()) return;
    if (auto key = virtualKey(*e)) shell_.driver().key(form_, false, *key, shiftState(*e));
}

void SurfaceView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QRect t = target();
    // The target goes along so that the hit test can allow for the scale and the border.
    shell_.driver().click(controlAtShown(form_, coreRect(t), int(e->position().x()), int(e->position().y())));
}

}  // namespace wuselix
