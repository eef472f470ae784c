#pragma once
// Replays a script of the headless runner in the desktop windows: its inputs at their
// virtual times, its boxes shown and answered with the queued replies, its checks run
// against the program. At real speed for watching, or as fast as the windows can present
// for timing them. The player can only stop it (Esc, a close box).
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Demo.h"
#include "sim/Paths.h"
#include "sim/Script.h"
#include "sim/SimHost.h"

namespace wuselix {

class ScoreStore;
class Shell;

class DemoPlayer : public QObject, public Demo {
public:
    enum class Pace { real, fast };
    // Reads and checks the script; null with a message naming the line when it is unusable.
    static std::unique_ptr<DemoPlayer> load(const std::string& path, Pace pace, std::string& error);

    // Begins right after the shell has started the program on store.
    void start(Shell& shell, ScoreStore& store);

    bool admit(std::string_view line, bool outermost) override;
    void boxOpened(QDialog& box, BoxKind kind) override;
    void boxClosed(BoxKind, std::string_view, int64_t) override {}
    bool drivesClock() const override { return true; }
    void clockChanged() override;
    bool muted() const override { return pace_ == Pace::fast; }
    [[noreturn]] void programEnded(int exitCode) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct OpenBox {
        QDialog* box;
        BoxKind kind;
        sim::Reply reply;
        int64_t closeAt;
    };
    DemoPlayer(std::vector<sim::Command> script, Pace pace);
    void step();
    // Waits for virtual time t (at once when fast); true when it has come.
    bool reached(int64_t t);
    void execute(const sim::Command& c);
    void answer(const OpenBox& b);
    [[noreturn]] void finish();
    [[noreturn]] void stop();

    std::vector<sim::Command> script_;
    size_t next_ = 0;
    Pace pace_;
    Shell* shell_ = nullptr;
    std::unique_ptr<sim::Paths> paths_;
    sim::RunState state_;
    std::optional<int64_t> target_;  // the end of the advance running now
    std::deque<sim::Reply> messageReplies_, confirmReplies_, inputReplies_;
    std::vector<OpenBox> boxes_;  // open now, innermost last
    bool stepping_ = false;
    int failures_ = 0;
    QTimer timer_;
    QElapsedTimer wall_;
    int64_t lag_ = 0;      // wall time given up after the replay fell behind
    int64_t frames_ = 0;   // window contents presented
};

}  // namespace wuselix
