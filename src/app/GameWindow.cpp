#include "app/GameWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "shell/MenuModel.h"
#include "app/Shell.h"
#include "app/SurfaceView.h"
#include "game/TForm1.h"

namespace wuselix {

GameWindow::GameWindow(TForm1& form, Shell& shell) : form_(form), shell_(shell) {
    auto* view = new SurfaceView(form, shell, SurfaceView::Scaling::fitted, this);
    setCentralWidget(view);
    menuBar()->setStyle(&menuBarStyle_);
    buildMenu();
    move(form.Left, form.Top);
    resize(form.ClientWidth(), form.ClientHeight() + menuBar()->sizeHint().height());
    view->setFocus();
    view->installEventFilter(this);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* e) {
    // F11 is the desktop's: it switches between full screen and the normal window (the
    // playfield scales as when maximised), and the game never hears of it.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F11) return false;
    if (e->type() == QEvent::KeyPress && !k->isAutoRepeat())
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    return true;
}

void GameWindow::buildMenu() {
    const std::vector<MenuEntry> entries = menuEntries(form_);
    std::vector<QMenu*> menus(entries.size());  // the submenu each entry opens
    for (size_t i = 0; i < entries.size(); ++i) {
        MenuItem* item = entries[i].item;
        const MenuEntryKind kind = entries[i].kind;
        const QString caption = QString::fromStdString(item->Caption);
        QMenu* parent = entries[i].parent ? menus[*entries[i].parent] : nullptr;
        if (kind == MenuEntryKind::Submenu) {
            QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            menus[i] = m;
            // Check marks and enabled states are read from the core whenever a menu opens.
            connect(m, &QMenu::aboutToShow, this, [m] {
                for (QAction* a : m->actions())
                    if (auto* mi = static_cast<MenuItem*>(a->data().value<void*>())) {
                        a->setChecked(mi->Checked);
                        a->setEnabled(mi->Enabled);
                    }
            });
        } else if (kind == MenuEntryKind::Separator) {
            parent->addSeparator();
        } else {
            QAction* a = parent->addAction(caption);
            a->setData(QVariant::fromValue(static_cast<void*>(item)));
            a->setCheckable(kind == MenuEntryKind::Setting);  // the settings show check marks
            a->setChecked(item->Checked);
            connect(a, &QAction::triggered, this, [this, item] { shell_.driver().menu(*item); });
        }
    }
}

void GameWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    shell_.driver().close(form_);
}

}  // namespace wuselix
