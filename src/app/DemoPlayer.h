#pragma once
// A replay in the desktop windows: its steps on a Qt timer, the frames counted as Qt
// presents them, and every input of the player swallowed but Esc, which stops it.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "shell/Replay.h"

namespace wuselix {

class ScoreStore;
class Shell;

class DemoPlayer : public QObject, private Replay::Stage {
public:
    // Reads and checks the script; null with a message naming the line when it is unusable.
    static std::unique_ptr<DemoPlayer> load(const std::string& path, Replay::Pace pace, std::string& error);

    Demo& demo() { return *replay_; }
    // Begins right after the shell has started the program on store.
    void start(Shell& shell, ScoreStore& store);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit DemoPlayer(std::unique_ptr<Replay> replay);
    int64_t wallNs() override { return wall_.nsecsElapsed(); }
    void armStep(int64_t inMs) override { timer_.start(static_cast<int>(inMs)); }
    void showFrame() override;
    int64_t frames() const override { return frames_; }
    bool snapshot(const Form& form, const std::string& path) override;

    std::unique_ptr<Replay> replay_;
    Shell* shell_ = nullptr;
    QTimer timer_;
    QElapsedTimer wall_;
    int64_t frames_ = 0;  // window contents presented
};

}  // namespace wuselix
