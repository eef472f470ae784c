/*
 * Runs a replay on a single-shot timer: each timeout calls step(), and armStep() must start the
 * timer again for another. As an event filter on the whole application it sees events before their
 * receivers, counting window repaints and offering input to the stage.
 */
#include "app/DemoPlayer.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include "app/Shell.h"

namespace wuselix {

DemoPlayer::DemoPlayer(Replay& replay, Shell& shell) : ReplayStage(replay, shell), shell_(shell) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    qApp->installEventFilter(this);
}

// Delivers pending repaint requests now, not on a later event loop pass; they go through
// eventFilter and are counted there.
void DemoPlayer::showFrame() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

bool DemoPlayer::snapshot(const Form& form, const std::string& path) {
    return shell_.shownPixels(form)
        .convertToFormat(QImage::Format_RGB888)
        .save(QString::fromStdString(path), "PPM");
}

bool DemoPlayer::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::UpdateRequest:
        // Child widgets are not counted, and returning false lets the repaint go ahead.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) shell_.countFrame();
        return false;
    case QEvent::KeyPress:
        return swallows(static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape ? Input::escape : Input::other);
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return swallows(Input::other);
    default: return false;
    }
}

}  // namespace wuselix
