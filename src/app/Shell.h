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
#include <string>
#include <string_view>
#include <vector>

#include "app/SoundPlayer.h"
#include "shell/Driver.h"
#include "shell/WindowSet.h"
#include "store/FileScoreStore.h"
#include "support/GlyphTextRenderer.h"
#include "toolkit/Host.h"
#include "toolkit/ModalBox.h"

class QDialog;
class QImage;
class QWidget;

namespace wuselix {

class Wusel;
class Form;

class Shell : public QObject, public Host, private Platform {
    Q_OBJECT

public:
    Shell();
    ~Shell() override;

    // Creates the windows and starts the program: the intro is shown first.
    void start();
    // Every input of the player enters the core here, written as a line of the script
    // language (`keydown Form1 39 shift`), landing at the virtual time the wall clock reached.
    void input(std::string_view line, const std::function<void()>& fn) { driver_.input(line, fn); }
    // A key pressed (down) or released on form's window.
    void key(Form& form, bool down, uint16_t key, uint32_t mods);
    // Runs fn in the core, then brings the windows up to date and arms the clock.
    void perform(const std::function<void()>& fn) { driver_.perform(fn); }
    Wusel& app() { return *app_; }
    // Before start: a recording or a replay listens, and the replay's own store is used.
    void setDemo(Demo& demo) { driver_.setDemo(demo); }
    void useStore(ScoreStore& store) { store_ = &store; }
    ScoreStore& store() { return *store_; }
    // The pixels the window of form shows now (the surface as drawn on screen).
    QImage shownPixels(const Form& form);
    Driver& driver() { return driver_; }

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
    // Platform
    int64_t wallNs() override { return wall_.nsecsElapsed(); }
    void armWakeUp(std::optional<int64_t> inMs) override;
    void present() override;

    QWidget& window(size_t i);              // the desktop window of core window i
    void follow(size_t i, bool visible);    // shows or hides it as the core window is
    // A modal box's nested loop, told to a listening recording or replay.
    void runDialog(QDialog& box, BoxKind kind, const std::function<std::string()>& answer);
    QWidget* parentForBoxes() const;
    // Shows a message, question or error box; the index of the button chosen, -1 for none.
    int runBox(const ModalBox& facts, BoxKind kind);
    void bringToFront(QWidget& w);

    GlyphTextRenderer text_;
    FileScoreStore userStore_;
    ScoreStore* store_ = &userStore_;
    SoundPlayer sound_;
    std::unique_ptr<Wusel> app_;
    std::unique_ptr<WindowSet> windowSet_;
    std::vector<std::unique_ptr<QWidget>> windows_;  // per core window, in creation order; made on first show
    QElapsedTimer wall_;
    QTimer clock_;          // the one wake-up
    int64_t frameMs_ = 16;  // one display frame
    Driver driver_{*this};
};

}  // namespace wuselix
