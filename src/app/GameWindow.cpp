#include "app/GameWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <map>

#include "app/Shell.h"
#include "app/SurfaceView.h"
#include "game/TForm1.h"

namespace wuselix {

GameWindow::GameWindow(TForm1& form, Shell& shell) : form_(form), shell_(shell) {
    auto* view = new SurfaceView(form, shell, this);
    setCentralWidget(view);
    buildMenu();
    move(18, 7);
    resize(form.ClientWidth(), form.ClientHeight() + menuBar()->sizeHint().height());
    view->setFocus();
}

void GameWindow::buildMenu() {
    std::map<MenuItem*, QMenu*> submenus;
    auto menuOf = [&](MenuItem* item) -> QMenu* {
        if (auto it = submenus.find(item); it != submenus.end()) return it->second;
        return nullptr;
    };
    const auto items = form_.menuItems();
    for (MenuItem* item : items) {
        const QString caption = QString::fromStdString(item->Caption);
        const bool hasChildren = std::any_of(items.begin(), items.end(),
                                             [item](MenuItem* m) { return m->Parent == item; });
        QMenu* parent = item->Parent ? menuOf(item->Parent) : nullptr;
        if (hasChildren) {
            QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            submenus[item] = m;
            // Check marks and enabled states are read from the core whenever a menu opens.
            connect(m, &QMenu::aboutToShow, this, [m, items] {
                for (QAction* a : m->actions())
                    if (auto* mi = static_cast<MenuItem*>(a->data().value<void*>())) {
                        a->setChecked(mi->Checked);
                        a->setEnabled(mi->Enabled);
                    }
            });
        } else if (item->Caption == "-") {
            parent->addSeparator();
        } else {
            QAction* a = parent->addAction(caption);
            a->setData(QVariant::fromValue(static_cast<void*>(item)));
            a->setCheckable(item->Parent && item->Parent != form_.datei1 && item->Parent->Caption != "?");
            a->setChecked(item->Checked);
            connect(a, &QAction::triggered, this, [this, item] { shell_.call([item] { item->click(); }); });
        }
    }
}

void GameWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    shell_.call([this] { form_.closeBox(); });
}

}  // namespace wuselix
