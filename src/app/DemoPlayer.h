#pragma once
// A replay in the desktop windows: its steps on a Qt timer, the frames counted as Qt
// presents them, and the player's input told to the stage, which swallows it.
#include <QObject>
#include <QTimer>
#include <string>

#include "shell/ReplayStage.h"

namespace wuselix {

class Shell;

class DemoPlayer : public QObject, public ReplayStage {
public:
    DemoPlayer(Replay& replay, Shell& shell);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void armStep(int64_t inMs) override { timer_.start(static_cast<int>(inMs)); }
    void showFrame() override;
    bool snapshot(const Form& form, const std::string& path) override;

    Shell& shell_;
    QTimer timer_;
};

}  // namespace wuselix
