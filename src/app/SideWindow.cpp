/*
 * Puts a core window on screen as a fixed-size Qt window: the model's native controls become real
 * widgets, and the rest is cut out of the model's scene. The constructor builds the widgets in
 * model order and ends with sync(), which carries state from the model to the widgets. Input goes
 * the other way: clicks, typing, tab changes, focus and keys are handed to the model together with
 * the shell's driver. The two directions share syncing_, which keeps focus and tab changes made by
 * sync() from coming back as input.
 */
#include "app/SideWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolTip>

#include "app/KeyMap.h"
#include "app/OkGlyph.h"
#include "app/Shell.h"
#include "toolkit/Form.h"

namespace wuselix {

namespace {

// The value is read as red, green and blue; fromRgb ignores its alpha byte and gives an opaque
// colour.
QColor qcolor(Color c) { return QColor::fromRgb(toPixel(c)); }

// Shows the part of the picture that starts at origin in the core's window.
void paintPart(QWidget& w, const Surface& scene, QPoint origin) {
    // The image borrows the scene's pixels, four bytes each, instead of copying them, so it must
    // not outlive this call.
    const QImage image(reinterpret_cast<const uchar*>(scene.data()), scene.width(), scene.height(),
                       static_cast<qsizetype>(scene.width()) * 4, QImage::Format_RGB32);
    // The source rectangle has the widget's size, so nothing is scaled: with origin (10, 30),
    // widget pixel (0, 0) shows scene pixel (10, 30).
    QPainter(&w).drawImage(QPoint(0, 0), image, QRect(origin, w.size()));
}
}  // namespace

// A page of a tab widget: shows the picture where the core's page lies.
class SideWindow::Page : public QWidget {
public:
    Page(SideWindow& side, const Rect& box) : side_(side), origin_(box.left, box.top) {
        // Without tracking, Qt reports moves only while a button is held, and the cursor would not
        // change over a link.
        setMouseTracking(true);
    }
    QPoint origin() const { return origin_; }

protected:
    void paintEvent(QPaintEvent*) override { paintPart(*this, side_.model_.scene(), origin_); }

private:
    SideWindow& side_;
    QPoint origin_;
};

SideWindow::SideWindow(Form& form, Shell& shell, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), form_(form), shell_(shell), model_(form) {
    setWindowTitle(QString::fromStdString(form.Caption));
    setFixedSize(form.ClientWidth(), form.ClientHeight());
    QPalette pal = palette();
    // Child widgets inherit this colour, which is why build() gives the tab widget a palette of
    // its own.
    pal.setColor(QPalette::Window, qcolor(form.BackColor));
    setPalette(pal);
    setMouseTracking(true);
    const auto& controls = model_.controls();
    // A control on a page needs that page in widgets_ already, and building the tab widget puts it
    // there. The tab widget must therefore come before its pages' controls in the model, or at()
    // throws.
    for (size_t i = 0; i < controls.size(); ++i) {
        if (const auto page = controls[i].page; isNative(controls[i].kind))
            widgets_[i] = build(i, page ? widgets_.at(*page) : this);
    }
    installEventFilter(this);
    // The pages are in widgets_ too, so their mouse events also pass through eventFilter().
    for (auto& [i, w] : widgets_) w->installEventFilter(this);
    // F1 raises the window's help event wherever the focus is inside it: on a tab bar, on
    // a button (which must not take it for a click), on a text field.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { model_.help(shell_.driver()); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal covers the whole application, and focus set by sync() raises it as well; only
        // a change from outside sync() is reported.
        if (syncing_) return;
        for (auto& [i, w] : widgets_)
            if (w == now) model_.focusedBy(shell_.driver(), i);
    });
    sync();
}

// The widgets outlive the model while the window goes: the focus leaving them is no input.
SideWindow::~SideWindow() { qApp->disconnect(this); }

QWidget* SideWindow::build(size_t i, QWidget* parent) {
    const SideControl& c = model_.controls()[i];
    QWidget* w = nullptr;
    if (c.kind == SideKind::Button) {
        auto* q = new QPushButton(QString::fromStdString(c.caption), parent);
        if (c.okGlyph) q->setIcon(okGlyph());
        q->setAutoDefault(false);
        connect(q, &QPushButton::clicked, this, [this, i] { model_.click(shell_.driver(), i); });
        w = q;
    } else if (c.kind == SideKind::Edit) {
        auto* q = new QLineEdit(parent);
        // With a maxLength of 0, Qt's own limit stays in force.
        if (c.maxLength > 0) q->setMaxLength(c.maxLength);
        // textEdited is raised by the user's typing but not by setText, so this handler needs no
        // check of syncing_.
        connect(q, &QLineEdit::textEdited, this,
                [this, i](const QString& t) { model_.typed(shell_.driver(), i, t.toStdString()); });
        w = q;
    } else {
        auto* q = new QTabWidget(parent);
        // The tabs and the frame in the desktop's colours; the pages show the picture.
        QPalette framePal = q->palette();
        framePal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        q->setPalette(framePal);
        for (size_t t = 0; t < c.pages.size(); ++t) {
            auto* page = new Page(*this, model_.controls()[c.pages[t]].box);
            // The page takes the window's palette, since it would otherwise inherit the desktop
            // colour just given to the tab widget.
            page->setPalette(palette());
            page->setAutoFillBackground(true);
            q->addTab(page, QString::fromStdString(c.tabs[t]));
            widgets_[c.pages[t]] = page;
        }
        // Connected only after the tabs are added: adding the first one makes it current, which
        // would otherwise be reported as the user's choice. Qt gives -1 when no tab is current.
        connect(q, &QTabWidget::currentChanged, this, [this, i](int tab) {
            if (!syncing_ && tab >= 0) model_.chosePage(shell_.driver(), i, static_cast<size_t>(tab));
        });
        w = q;
    }
    // Qt places a child relative to its parent, so the page, if there is one, goes into the
    // calculation.
    const Rect box = model_.placeIn(c, c.page);
    w->setGeometry(box.left, box.top, box.width(), box.height());
    return w;
}

// Visits just the controls look() names, then the picture, then the focus. syncing_ stays set
// throughout, because Qt raises the resulting signals during these calls.
void SideWindow::sync() {
    syncing_ = true;
    const auto& controls = model_.controls();
    for (size_t i : model_.look()) {
        const SideControl& c = controls[i];
        const auto found = widgets_.find(i);
        if (found == widgets_.end() || c.kind == SideKind::Page) continue;  // the tab widget shows its pages
        QWidget* w = found->second;
        w->setVisible(c.visible);
        w->setEnabled(c.enabled);
        // Text that already matches is left alone, since setText would move the cursor to the end
        // while the user is typing.
        if (auto* q = dynamic_cast<QLineEdit*>(w); q && q->text().toStdString() != c.caption)
            q->setText(QString::fromStdString(c.caption));
        if (auto* q = dynamic_cast<QTabWidget*>(w)) q->setCurrentIndex(static_cast<int>(c.activeTab));
    }
    if (model_.redraw()) {
        update();
        // Each page paints its own part of the scene, so it is asked to repaint along with the
        // window.
        for (auto& [i, w] : widgets_)
            if (controls[i].kind == SideKind::Page) w->update();
    }
    // During construction the window is not visible yet, so that first call leaves the focus
    // alone.
    if (const auto f = model_.focused();
        f && isVisible() && widgets_.contains(*f) && !widgets_[*f]->hasFocus())
        widgets_[*f]->setFocus();
    syncing_ = false;
}

void SideWindow::paintEvent(QPaintEvent*) { paintPart(*this, model_.scene(), QPoint(0, 0)); }

// Labels and pictures take clicks, the link among them; the link shows a pointing hand, a
// name cut short its whole text.
bool SideWindow::mouse(QWidget& on, QEvent* e, QPoint origin) {
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseMove && type != QEvent::ToolTip)
        return false;
    // Brings the position into the core window's coordinates: on a page with origin (10, 30), a
    // pointer at (5, 5) gives (15, 35).
    const QPoint at = origin +
        (type == QEvent::ToolTip ? static_cast<QHelpEvent*>(e)->pos()
                                 : static_cast<QMouseEvent*>(e)->position().toPoint());
    const auto i = model_.at(at.x(), at.y());
    if (type == QEvent::MouseMove) {
        on.setCursor(i && model_.controls()[*i].link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (type == QEvent::ToolTip) {
        if (i && !model_.controls()[*i].hint.empty())
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                               QString::fromStdString(model_.controls()[*i].hint), &on);
        else
            QToolTip::hideText();
    } else if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        model_.clickAt(shell_.driver(), at.x(), at.y());
    }
    // These events end here even where no control lies under the pointer.
    return true;
}

// Mouse events are taken only from the pages and the window itself, so buttons, edit lines and tab
// bars keep theirs. Keys are taken from any watched widget, but only at the one holding the focus,
// or at the window when none does.
bool SideWindow::eventFilter(QObject* watched, QEvent* e) {
    if (auto* page = dynamic_cast<Page*>(watched); page && mouse(*page, e, page->origin())) return true;
    if (watched == this && mouse(*this, e, QPoint(0, 0))) return true;
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, e);
    // A key the focused widget leaves alone travels on to its parents: take it only once.
    if (QWidget* first = QApplication::focusWidget(); watched != (first ? first : this)) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const auto key = virtualKey(*k);
    const bool down = e->type() == QEvent::KeyPress;
    // A held key repeats its press, but the releases Qt sends in between are not passed on. When
    // the key has no virtual code or the model returns false, the event goes on to the widget,
    // which is how text reaches an edit line.
    return key && (down || !k->isAutoRepeat()) && model_.key(shell_.driver(), down, *key, shiftState(*k));
}

// Qt's own closing is refused and the request goes to the model, so this handler does not hide the
// window itself.
void SideWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    model_.close(shell_.driver());
}

}  // namespace wuselix
