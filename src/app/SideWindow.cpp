#include "app/SideWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "app/BevelFrame.h"
#include "shell/InputLine.h"
#include "app/KeyMap.h"
#include "app/OkGlyph.h"
#include "app/Shell.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/VirtualKeys.h"
#include "toolkit/Widgets.h"

namespace wuselix {

namespace {

QColor qcolor(Color c) { return QColor::fromRgb(toPixel(c)); }

QImage imageOf(const Surface& s) {
    return QImage(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(),
                  static_cast<qsizetype>(s.width()) * 4, QImage::Format_RGB32)
        .copy();
}

// Draws a shape, a picture or a label the way the core draws it on the game window, texts
// with the same glyphs.
class SceneWidget : public QWidget {
public:
    SceneWidget(Control& c, QWidget* parent) : QWidget(parent), control_(c) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const Rect box = control_.boxOnWindow();
        // What lies under the object shows where it draws nothing: a transparent label is
        // drawn on black and on white, and only the pixels it set in both are kept.
        const auto drawnOn = [&](Pixel background) {
            Surface window(box.right, box.bottom);  // only the control's own box is used
            window.fill(box, background);
            control_.paint(window, box, control_.Owner()->textRenderer());
            return imageOf(window).copy(box.left, box.top, box.width(), box.height());
        };
        auto* label = dynamic_cast<Label*>(&control_);
        if (!label || !label->Transparent) {
            QPainter(this).drawImage(0, 0, drawnOn(parentWidget()->palette().color(QPalette::Window).rgb() & 0xFFFFFF));
            return;
        }
        QImage onBlack = drawnOn(0x000000).convertToFormat(QImage::Format_ARGB32);
        const QImage onWhite = drawnOn(0xFFFFFF);
        for (int y = 0; y < onBlack.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(onBlack.scanLine(y));
            const auto* other = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
            for (int x = 0; x < onBlack.width(); ++x)
                if ((row[x] & 0xFFFFFF) != (other[x] & 0xFFFFFF)) row[x] = 0;
        }
        QPainter(this).drawImage(0, 0, onBlack);
    }

private:
    Control& control_;
};

}  // namespace

SideWindow::SideWindow(Form& form, Shell& shell, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), form_(form), shell_(shell) {
    setWindowTitle(QString::fromStdString(form.Caption));
    setFixedSize(form.ClientWidth(), form.ClientHeight());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qcolor(form.BackColor));
    setPalette(pal);
    setAutoFillBackground(true);
    for (Control* c : form.controls())
        if (!c->Parent() || dynamic_cast<PageControl*>(c->Parent()) == nullptr) {
            QWidget* parent = c->Parent() ? widgets_.at(c->Parent()) : this;
            if (!widgets_.contains(c)) widgets_[c] = build(*c, parent);
        }
    installEventFilter(this);
    for (auto& [c, w] : widgets_) w->installEventFilter(this);
    // F1 raises the window's help event wherever the focus is inside it: on a tab bar, on
    // a button (which must not take it for a click), on a text field.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this,
            [this] { shell_.input(formLine("help", form_), [this] { form_.helpRequest(); }); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (syncing_) return;
        if (Control* c = controlOf(now))
            shell_.input(componentLine("focus", *c), [this, c] { form_.setFocus(c); });
    });
    sync();
}

QWidget* SideWindow::build(Control& c, QWidget* parent) {
    QWidget* w = nullptr;
    if (auto* l = dynamic_cast<Label*>(&c)) {
        w = new SceneWidget(c, parent);
        if (l->OnClick) w->setCursor(Qt::PointingHandCursor);
    } else if (auto* b = dynamic_cast<Button*>(&c)) {
        auto* q = new QPushButton(QString::fromStdString(b->Caption), parent);
        if (b->Kind == Button::BitBtnKind::bkOK) q->setIcon(okGlyph());
        q->setAutoDefault(false);
        connect(q, &QPushButton::clicked, this,
                [this, b] { shell_.input(componentLine("click", *b), [b] { b->click(); }); });
        w = q;
    } else if (auto* e = dynamic_cast<Edit*>(&c)) {
        auto* q = new QLineEdit(parent);
        if (e->MaxLength > 0) q->setMaxLength(e->MaxLength);
        connect(q, &QLineEdit::textEdited, this, [this, e](const QString& t) {
            const std::string text = t.toStdString();
            shell_.input(setLine(*e, "Text", text), [e, text] { e->Text = text; });
        });
        w = q;
    } else if (auto* pc = dynamic_cast<PageControl*>(&c)) {
        auto* q = new QTabWidget(parent);
        // The tabs and the frame in the desktop's colours; the pages themselves are black.
        QPalette framePal = q->palette();
        framePal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        q->setPalette(framePal);
        for (TabSheet* page : pc->Pages) {
            auto* p = new QWidget;
            QPalette pal = p->palette();
            pal.setColor(QPalette::Window, qcolor(form_.BackColor));
            p->setPalette(pal);
            p->setAutoFillBackground(true);
            q->addTab(p, QString::fromStdString(page->Caption));
            widgets_[page] = p;
            for (Control* child : form_.controls())
                if (child->Parent() == page) widgets_[child] = build(*child, p);
        }
        connect(q, &QTabWidget::currentChanged, this, [this, pc](int i) {
            if (syncing_ || i < 0) return;
            TabSheet* page = pc->Pages[static_cast<size_t>(i)];
            shell_.input(setLine(*pc, "ActivePage", page->Name()), [pc, page] { pc->ActivePage = page; });
        });
        w = q;
    } else if (auto* f = dynamic_cast<Frame*>(&c)) {
        w = new BevelFrame(*f, parent);
    } else {
        w = new SceneWidget(c, parent);
    }
    w->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
    return w;
}

Control* SideWindow::controlOf(QObject* widget) const {
    for (const auto& [c, w] : widgets_)
        if (w == widget) return c;
    return nullptr;
}

void SideWindow::sync() {
    syncing_ = true;
    for (auto& [c, w] : widgets_) {
        if (dynamic_cast<TabSheet*>(c)) continue;  // the tab widget shows its pages
        w->setVisible(c->Visible());
        w->setEnabled(c->Enabled());
        if (dynamic_cast<Label*>(c)) {
            // A label fitted to a new caption (a name in the highscore list) has new bounds.
            w->setGeometry(c->Left(), c->Top(), c->Width(), c->Height());
            w->setToolTip(QString::fromStdString(c->Hint));  // a name cut short shows whole
            w->update();
        } else if (auto* e = dynamic_cast<Edit*>(c)) {
            auto* q = static_cast<QLineEdit*>(w);
            if (q->text().toStdString() != e->Text) q->setText(QString::fromStdString(e->Text));
        } else if (auto* pc = dynamic_cast<PageControl*>(c)) {
            auto* q = static_cast<QTabWidget*>(w);
            for (size_t i = 0; i < pc->Pages.size(); ++i)
                if (pc->Pages[i] == pc->ActivePage) q->setCurrentIndex(static_cast<int>(i));
        } else {
            w->update();
        }
    }
    if (form_.ActiveControl && isVisible())
        if (auto it = widgets_.find(form_.ActiveControl); it != widgets_.end() && !it->second->hasFocus())
            it->second->setFocus();
    syncing_ = false;
}

bool SideWindow::eventFilter(QObject* watched, QEvent* e) {
    const bool leftRelease = e->type() == QEvent::MouseButtonRelease &&
                             static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    if (leftRelease)  // labels and pictures take clicks, the link among them
        if (Control* c = controlOf(watched); dynamic_cast<Label*>(c) || dynamic_cast<Picture*>(c))
            shell_.input(componentLine("click", *c), [c] { c->click(); });
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return QWidget::eventFilter(watched, e);
    // A key the focused widget leaves alone travels on to its parents: take it only once.
    if (QWidget* first = QApplication::focusWidget(); watched != (first ? first : this)) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const auto key = virtualKey(*k);
    if (!key) return false;
    if (e->type() == QEvent::KeyRelease) {
        if (!k->isAutoRepeat()) shell_.key(form_, false, *key, shiftState(*k));
        return false;
    }
    // Enter and Esc go to the default and cancel buttons, Tab moves the focus as the core says.
    if (*key == vk::Return || *key == vk::Escape || *key == vk::Tab) {
        shell_.key(form_, true, *key, shiftState(*k));
        return true;
    }
    return false;
}

void SideWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    shell_.input(formLine("close", form_), [this] { form_.closeBox(); });
}

}  // namespace wuselix
