#include "app/DemoPlayer.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include "app/Shell.h"
#include "program/Wusel.h"

namespace wuselix {

std::unique_ptr<DemoPlayer> DemoPlayer::load(const std::string& path, Replay::Pace pace, std::string& error) {
    auto replay = Replay::load(path, pace, error);
    if (!replay) return nullptr;
    return std::unique_ptr<DemoPlayer>(new DemoPlayer(std::move(replay)));
}

DemoPlayer::DemoPlayer(std::unique_ptr<Replay> replay) : replay_(std::move(replay)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { replay_->step(); });
    wall_.start();
}

void DemoPlayer::start(Shell& shell, ScoreStore& store) {
    shell_ = &shell;
    qApp->installEventFilter(this);
    replay_->start(*this, shell.driver(), shell.app(), store);
}

void DemoPlayer::showFrame() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

bool DemoPlayer::snapshot(const Form& form, const std::string& path) {
    return shell_->shownPixels(form).convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path),
                                                                                 "PPM");
}

bool DemoPlayer::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::UpdateRequest:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) ++frames_;
        return false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) replay_->stop();
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;  // the replay's inputs are the only ones
    default:
        return false;
    }
}

}  // namespace wuselix
