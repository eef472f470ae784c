#pragma once
// How the desktop tests start the program and find its windows: past the intro by Esc, as a
// player leaves it, and each window by its kind.
#include <QApplication>
#include <functional>

#include "app/Shell.h"
#include "program/Wusel.h"
#include "windows/TForm4.h"

namespace wuselix::test {

// Starts the program, leaves the intro by Esc and then runs then in the core.
inline void startPastIntro(
    Shell& shell, const std::function<void()>& then = [] {}) {
    shell.start();
    shell.perform([&] {
        shell.app().Form4->keyUp(27, 0);
        then();
    });
}

// The shown top-level window of kind W, null for none.
template <typename W>
W* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = dynamic_cast<W*>(w); v && v->isVisible()) return v;
    return nullptr;
}

}  // namespace wuselix::test
