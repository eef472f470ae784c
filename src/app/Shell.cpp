#include "app/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "app/GameWindow.h"
#include "app/InputLine.h"
#include "app/ShownText.h"
#include "app/SideWindow.h"
#include "app/SurfaceView.h"
#include "sim/Tokens.h"
#include "game/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"
#include "windows/TForm4.h"
#include "windows/TForm5.h"
#include "windows/Wusel.h"

namespace wuselix {

namespace {
// After a stall (a suspended machine, a debugger) the clock skips ahead instead of
// racing through every missed tick.
constexpr int64_t kMaxLagMs = 250;
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

Shell::Shell() {
    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, [this] { tick(); });
}

Shell::~Shell() = default;

void Shell::start() {
    wall_.start();
    app_ = std::make_unique<Wusel>(*this, *store_, text_);
    windows_.resize(app_->forms().size());
    const auto forms = app_->forms();
    for (size_t i = 0; i < forms.size(); ++i)
        forms[i]->onVisibilityChanged = [this, i](Form& f) { follow(i, f.Visible()); };
    perform([this] { app_->run(); });
}

// The windows are made when first shown, so that the intro is on screen at once.
QWidget& Shell::window(size_t i) {
    if (windows_[i]) return *windows_[i];
    Wusel& a = *app_;
    switch (i) {
    case 0: {
        auto* intro = new SurfaceView(*a.Form4, *this);
        intro->setWindowFlags(Qt::FramelessWindowHint);
        windows_[i].reset(intro);
        break;
    }
    case 1: windows_[i] = std::make_unique<GameWindow>(*a.Form1, *this); break;
    case 2:
        windows_[i] = std::make_unique<SideWindow>(*a.Form2, *this, Qt::Tool);
        windows_[i]->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        break;
    case 3: windows_[i] = std::make_unique<SideWindow>(*a.Form3, *this, Qt::Window); break;
    default: windows_[i] = std::make_unique<SideWindow>(*a.Form5, *this, Qt::Window); break;
    }
    return *windows_[i];
}

void Shell::follow(size_t i, bool visible) {
    if (!visible) {
        if (windows_[i]) windows_[i]->hide();
        return;
    }
    QWidget& w = window(i);
    if (i == 0) return w.showMaximized();
    // The help window and the cheat console open centred on the desktop.
    if (i == 2 || i == 3) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        w.move(screen.center() - w.rect().center());
    }
    if (i == 4) w.move(192, 103);
    w.show();
    w.raise();
    w.activateWindow();
}

void Shell::input(std::string_view line, const std::function<void()>& fn) {
    catchUp();
    if (demo_ && !demo_->admit(line, depth_ == 0)) return;
    operation([&] { perform(fn); });
}

void Shell::key(Form& form, bool down, uint16_t key, uint32_t mods) {
    input(keyLine(down, form, key, mods), [&] {
        if (down) form.keyDown(key, mods);
        else form.keyUp(key, mods);
    });
}

void Shell::perform(const std::function<void()>& fn) {
    fn();
    refreshViews();
    armClock();
}

void Shell::operation(const std::function<void()>& fn) {
    ++depth_;
    fn();
    --depth_;
    if (depth_ == 0 && demo_) demo_->settled();
}

void Shell::catchUp() {
    if (!demo_ || !demo_->drivesClock()) app_->scheduler.advanceTo(virtualNow());
}

int64_t Shell::virtualNow() {
    const int64_t wall = wall_.elapsed() - offset_;
    const int64_t lag = wall - app_->scheduler.now();
    if (lag > kMaxLagMs) offset_ += lag - kMaxLagMs;
    return wall_.elapsed() - offset_;
}

void Shell::tick() {
    if (onWakeUpLateness)
        if (auto due = app_->scheduler.nextDue())
            onWakeUpLateness(wall_.nsecsElapsed() - (*due + offset_) * 1'000'000);
    operation([this] { app_->scheduler.advanceTo(virtualNow()); });
    refreshViews();
    armClock();
}

void Shell::armClock() {
    if (demo_ && demo_->drivesClock()) {
        clock_.stop();
        return demo_->clockChanged();
    }
    const auto due = app_->scheduler.nextDue();
    if (!due) return clock_.stop();  // nothing to do costs nothing
    clock_.start(static_cast<int>(std::clamp<int64_t>(*due - virtualNow(), 0, 1 << 30)));
}

void Shell::refreshViews() {
    app_->repaintAll();
    for (auto& window : windows_) {
        QWidget* w = window.get();
        if (!w || !w->isVisible()) continue;
        if (auto* side = dynamic_cast<SideWindow*>(w)) side->sync();
        else if (auto* game = dynamic_cast<QMainWindow*>(w))
            static_cast<SurfaceView*>(game->centralWidget())->refresh();
        else static_cast<SurfaceView*>(w)->refresh();
    }
    if (windows_[1]) windows_[1]->setWindowTitle(qs(app_->Form1->Caption));
}

QWidget* Shell::parentForBoxes() const {
    for (auto& w : windows_)
        if (w && w->isActiveWindow()) return w.get();
    return windows_[1].get();
}

QImage Shell::shownPixels(const Form& form) {
    const auto forms = app_->forms();
    const size_t i = static_cast<size_t>(std::find(forms.begin(), forms.end(), &form) - forms.begin());
    QWidget* w = &window(i);
    if (auto* game = dynamic_cast<QMainWindow*>(w)) w = game->centralWidget();
    return w->grab().toImage();
}

void Shell::runBox(QDialog& box, BoxKind kind, const std::function<std::string()>& answer) {
    refreshViews();
    const int64_t opened = app_->scheduler.now();
    if (demo_) demo_->boxOpened(box, kind);
    armClock();  // the timers still enabled go on inside the box's loop
    box.exec();
    catchUp();  // the ticks due until the box closed have run; the handler goes on from there
    if (demo_) demo_->boxClosed(kind, answer(), app_->scheduler.now() - opened);
}

void Shell::showMessage(std::string_view text) {
    // A message may quote a damaged highscore record of any length.
    QMessageBox box(QMessageBox::NoIcon, qs(Wusel::Title), shownText(text), QMessageBox::Ok, parentForBoxes());
    runBox(box, BoxKind::message, [] { return std::string("ok"); });
}

bool Shell::confirm(std::string_view question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), qs(question),
                    QMessageBox::NoButton, parentForBoxes());
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    runBox(box, BoxKind::confirm, [&] { return std::string(box.clickedButton() == yes ? "yes" : "no"); });
    return box.clickedButton() == yes;
}

std::optional<std::string> Shell::inputBox(std::string_view caption, std::string_view prompt,
                                           std::string_view initial) {
    QInputDialog box(parentForBoxes());
    box.setWindowTitle(qs(caption));
    box.setLabelText(qs(prompt));
    box.setTextValue(qs(initial));
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (auto* edit = box.findChild<QLineEdit*>()) {
        edit->setMaxLength(255);
        edit->selectAll();
    }
    runBox(box, BoxKind::input, [&] {
        return box.result() == QDialog::Accepted ? sim::quoted(box.textValue().toStdString()) : "cancel";
    });
    if (box.result() != QDialog::Accepted) return std::nullopt;
    return box.textValue().toStdString();
}

void Shell::playRecording(std::string_view name, uint16_t flags) {
    if (!demo_ || !demo_->muted()) sound_.play(name, flags);
}

void Shell::openUrl(std::string_view url) { QDesktopServices::openUrl(QUrl(qs(url))); }

void Shell::endProgram(int exitCode) {
    if (demo_) demo_->programEnded(exitCode);
    // At once: the highscore list is already on disk.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace wuselix
