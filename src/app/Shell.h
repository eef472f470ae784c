#pragma once
// The desktop shell: the program's outside world on Qt. It drives the one clock from the
// wall clock, shows each window, turns input into calls of the core, and answers the
// core's modal boxes, sounds and links. It holds no game rule.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/SoundPlayer.h"
#include "shell/PortHost.h"
#include "store/FileScoreStore.h"

class QImage;
class QWidget;

namespace wuselix {

class Wusel;
class Form;

class Shell : public QObject, public PortHost {
    Q_OBJECT

public:
    Shell();
    ~Shell() override;

    // Creates the windows and starts the program: the intro is shown first.
    void start();
    // Before start: a recording or a replay listens, and the replay's own store is used.
    void setDemo(Demo& demo) { driver_.setDemo(demo); }
    void useStore(ScoreStore& store) { store_ = &store; }
    ScoreStore& store() { return *store_; }
    // The pixels the window of form shows now (the surface as drawn on screen).
    QImage shownPixels(const Form& form);
    void openUrl(std::string_view url) override;

private:
    std::unique_ptr<PortBox> makeBox(const ModalBox& facts) override;
    void play(std::string_view name, uint16_t flags) override { sound_.play(name, flags); }
    int64_t wallNs() override { return wall_.nsecsElapsed(); }
    void armWakeUp(std::optional<int64_t> inMs) override;
    void present() override;
    void waitWithoutInput(std::chrono::milliseconds ms) override;

    QWidget& window(size_t i);            // the desktop window of core window i
    void follow(size_t i, bool visible);  // shows or hides it as the core window is
    QWidget* parentForBoxes() const;
    void bringToFront(QWidget& w);

    FileScoreStore userStore_;
    ScoreStore* store_ = &userStore_;
    SoundPlayer sound_;
    std::vector<std::unique_ptr<QWidget>> windows_;  // per core window, in creation order; made on first show
    QElapsedTimer wall_;
    QTimer clock_;  // the one wake-up
};

}  // namespace wuselix
