#pragma once
// The desktop shell: the program's outside world on Qt. It drives the one clock from the
// wall clock, shows each window, turns input into calls of the core, and answers the
// core's modal boxes, sounds and links. It holds no game rule.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/SoundPlayer.h"
#include "store/SettingsScoreStore.h"
#include "support/GlyphTextRenderer.h"
#include "toolkit/Host.h"
#include "toolkit/ModalBox.h"

class QWidget;

namespace wuselix {

class Wusel;
class Form;

class Shell : public QObject, public Host {
    Q_OBJECT

public:
    Shell();
    ~Shell() override;

    // Creates the windows and starts the program: the intro is shown first.
    void start();
    // Every call into the core goes through here; afterwards the windows are brought up to
    // date and the clock is armed for the next due tick.
    void call(const std::function<void()>& fn);
    Wusel& app() { return *app_; }
    // For measurements: how late each wake-up of the clock came, in nanoseconds.
    std::function<void(int64_t)> onWakeUpLateness;

    // Host
    void showMessage(std::string_view text) override;
    void showError(std::string_view text) override;
    bool confirm(std::string_view question) override;
    std::optional<std::string> inputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initial) override;
    void playRecording(std::string_view name, uint16_t flags) override;
    void openUrl(std::string_view url) override;
    [[noreturn]] void endProgram(int exitCode) override;

private:
    void tick();
    QWidget& window(size_t i);              // the desktop window of core window i
    void follow(size_t i, bool visible);    // shows or hides it as the core window is
    void armClock();
    void refreshViews();
    int64_t virtualNow();
    QWidget* parentForBoxes() const;
    // Shows a message, question or error box; the index of the button chosen, -1 for none.
    int runBox(const ModalBox& facts);
    void bringToFront(QWidget& w);

    GlyphTextRenderer text_;
    SettingsScoreStore store_;
    SoundPlayer sound_;
    std::unique_ptr<Wusel> app_;
    std::vector<std::unique_ptr<QWidget>> windows_;  // per core window, in creation order; made on first show
    QElapsedTimer wall_;
    int64_t offset_ = 0;  // wall time the clock has skipped after a stall
    int64_t frameMs_ = 16;              // one display frame
    std::optional<int64_t> presentBy_;  // when drawn but unshown pixels are due on screen
    QTimer clock_;
};

}  // namespace wuselix
