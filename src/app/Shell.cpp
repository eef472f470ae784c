#include "app/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "app/GameWindow.h"
#include "shell/ShownText.h"
#include "app/SideWindow.h"
#include "app/SurfaceView.h"
#include "game/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"
#include "windows/TForm4.h"
#include "windows/TForm5.h"
#include "program/Wusel.h"

namespace wuselix {

namespace {
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Title bar and buttons as the border asks for: a tool window and a box have a close
// box only, a sizable window also minimise and maximise.
Qt::WindowFlags windowFlagsFor(BorderStyle border) {
    const Qt::WindowFlags titled =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case BorderStyle::Sizeable: return Qt::Window | titled | Qt::WindowMinMaxButtonsHint;
    case BorderStyle::ToolWindow: return Qt::Tool | titled;
    case BorderStyle::Dialog: return Qt::Dialog | titled;
    case BorderStyle::None: return Qt::Window | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}

QMessageBox::Icon qicon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::None: return QMessageBox::NoIcon;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A box as the driver runs it and a replay closes it: a message or a question box with its
// buttons in order, or an input box.
class ShownDialog : public PortBox {
public:
    ShownDialog(std::unique_ptr<QDialog> box, std::vector<QPushButton*> buttons)
        : box_(std::move(box)), buttons_(std::move(buttons)) {}
    void run() override { box_->exec(); }
    int chosen() const override {
        if (buttons_.empty()) return box_->result() == QDialog::Accepted ? 0 : -1;
        const auto it = std::ranges::find(buttons_, static_cast<QMessageBox&>(*box_).clickedButton());
        return it == buttons_.end() ? -1 : static_cast<int>(it - buttons_.begin());
    }
    std::string text() const override {
        auto* input = qobject_cast<QInputDialog*>(box_.get());
        return input ? input->textValue().toStdString() : std::string();
    }
    void closeOk() override { box_->accept(); }
    void closeYesNo(bool yes) override { buttons_[yes ? 0 : 1]->click(); }
    void closeInput(const std::optional<std::string>& text) override {
        auto& input = static_cast<QInputDialog&>(*box_);
        if (!text) return input.reject();
        input.setTextValue(QString::fromStdString(*text));
        input.accept();
    }

private:
    std::unique_ptr<QDialog> box_;
    std::vector<QPushButton*> buttons_;  // none for an input box
};

// A window manager shortens a title that does not fit its bar; the box is made wide enough
// for the title in the bar's bold font, beside the window's icon and its close box.
int widthForTitle(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    constexpr int kIconAndButtons = 96;
    return QFontMetrics(bold).horizontalAdvance(title) * 5 / 4 + kIconAndButtons;
}
}  // namespace

Shell::Shell() {
    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, [this] { driver_.tick(); });
}

Shell::~Shell() = default;

void Shell::start() {
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->refreshRate() >= 1)
        driver_.setFrameMs(static_cast<int64_t>(1000 / screen->refreshRate()));
    wall_.start();
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    makeProgram(
        *store_, Rect::ofSize(desk.x(), desk.y(), desk.width(), desk.height()),
        [this](size_t i, bool visible) { follow(i, visible); },
        [this](size_t i) { bringToFront(window(i)); });
    windows_.resize(windowSet_->size());
    runProgram();
}

// The windows are made when first shown, so that the intro is on screen at once.
QWidget& Shell::window(size_t i) {
    if (windows_[i]) return *windows_[i];
    Form& form = windowSet_->form(i);
    switch (windowSet_->kind(i)) {
    case WindowKind::Intro:
        windows_[i] = std::make_unique<SurfaceView>(form, *this, SurfaceView::Scaling::oneToOne);
        break;
    case WindowKind::Game: windows_[i] = std::make_unique<GameWindow>(*app_->Form1, *this); break;
    case WindowKind::Side: windows_[i] = std::make_unique<SideWindow>(form, *this, Qt::Window); break;
    }
    windows_[i]->setWindowFlags(windowFlagsFor(form.Border));
    // A side window stays above the window that owns it, and the program keeps one entry in
    // the task bar.
    if (const auto owner = windowSet_->owner(i)) {
        QWidget& above = window(*owner);
        above.winId();
        windows_[i]->winId();
        windows_[i]->windowHandle()->setTransientParent(above.windowHandle());
    }
    windows_[i]->setWindowTitle(qs(windowSet_->title(i)));
    return *windows_[i];
}

void Shell::follow(size_t i, bool visible) {
    if (!visible) {
        if (!windows_[i]) return;
        if (windowSet_->kind(i) == WindowKind::Intro)
            return static_cast<SurfaceView&>(*windows_[i]).hideForGood();
        windows_[i]->hide();
        return;
    }
    QWidget& w = window(i);
    const Form& form = windowSet_->form(i);
    if (form.State == WindowState::Maximized) return w.showMaximized();
    // Where the window asked to be: its design place, or centred as it was shown.
    w.move(form.Left, form.Top);
    bringToFront(w);
}

void Shell::waitWithoutInput(std::chrono::milliseconds ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void Shell::bringToFront(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
}

void Shell::armWakeUp(std::optional<int64_t> inMs) {
    if (!inMs) return clock_.stop();
    // The timers fire on the beat of the display's frames, as on the game's first platform
    // they fire on the system's clock tick: the ticks due within one frame share one
    // wake-up of the program (and one picture), instead of a wake-up each.
    const int64_t now = wall_.elapsed(), due = now + *inMs, frame = driver_.frameMs();
    clock_.start(static_cast<int>((due + frame - 1) / frame * frame - now));
}

void Shell::present() {
    app_->repaintAll();
    for (auto& window : windows_) {
        QWidget* w = window.get();
        if (!w || !w->isVisible()) continue;
        if (auto* side = dynamic_cast<SideWindow*>(w))
            side->sync();
        else if (auto* game = dynamic_cast<QMainWindow*>(w))
            static_cast<SurfaceView*>(game->centralWidget())->refresh();
        else
            static_cast<SurfaceView*>(w)->refresh();
    }
    for (size_t i : windowSet_->retitled())  // the game window's caption follows the level
        if (windows_[i]) windows_[i]->setWindowTitle(qs(windowSet_->title(i)));
}

QWidget* Shell::parentForBoxes() const {
    for (auto& w : windows_)
        if (w && w->isActiveWindow()) return w.get();
    return windows_[windowSet_->indexOf(*app_->Form1)].get();
}

QImage Shell::shownPixels(const Form& form) {
    QWidget* w = &window(windowSet_->indexOf(form));
    if (auto* game = dynamic_cast<QMainWindow*>(w)) w = game->centralWidget();
    return w->grab().toImage();
}

std::unique_ptr<PortBox> Shell::makeBox(const ModalBox& facts) {
    if (facts.kind == BoxKind::Input) {
        auto box = std::make_unique<QInputDialog>(parentForBoxes(), windowFlagsFor(BorderStyle::Dialog));
        box->setWindowTitle(qs(facts.caption));
        box->setLabelText(qs(facts.text));
        box->setTextValue(qs(facts.preset));
        box->setOkButtonText(qs(facts.buttons.front()));
        box->setCancelButtonText(qs(facts.buttons.back()));
        if (auto* label = box->findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
        box->setMinimumWidth(widthForTitle(box->windowTitle()));
        if (auto* edit = box->findChild<QLineEdit*>()) {
            edit->setMaxLength(255);
            edit->selectAll();
        }
        box->setFixedSize(box->sizeHint());
        return std::make_unique<ShownDialog>(std::move(box), std::vector<QPushButton*>{});
    }
    // A message may quote a damaged highscore record of any length, never as markup.
    auto box = std::make_unique<QMessageBox>(qicon(facts.icon), qs(facts.caption), qs(shownText(facts.text)),
                                             QMessageBox::NoButton, parentForBoxes(),
                                             windowFlagsFor(BorderStyle::Dialog));
    box->setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    // Yes and No keep their order under every desktop's button layout.
    const bool yesNo = facts.buttons.size() == 2;
    for (const std::string& caption : facts.buttons)
        buttons.push_back(box->addButton(qs(caption),
                                         !yesNo                ? QMessageBox::AcceptRole
                                             : buttons.empty() ? QMessageBox::YesRole
                                                               : QMessageBox::NoRole));
    box->setDefaultButton(buttons.front());  // Enter takes the first, Esc the last
    box->setEscapeButton(buttons.back());
    // QMessageBox sizes itself to its text alone; a spacer across its grid widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(widthForTitle(box->windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // Fixed before it is first shown: a window manager decides then whether to offer
    // maximising, and a box is never resized.
    box->setFixedSize(box->sizeHint());
    return std::make_unique<ShownDialog>(std::move(box), std::move(buttons));
}

void Shell::openUrl(std::string_view url) { QDesktopServices::openUrl(QUrl(qs(url))); }

}  // namespace wuselix
