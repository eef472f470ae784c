// The desktop windows as a player first meets them: the intro's entry in the task bar, and
// the keyboard staying with the game after a lone Alt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/Shell.h"
#include "app/SurfaceView.h"
#include "HeardInputs.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"
#include "ShownWindows.h"

namespace wuselix {
namespace {

TEST(DesktopWindows, TheIntroCarriesTheApplicationsTitle) {
    Shell shell;
    shell.start();
    auto* intro = test::shownWindow<SurfaceView>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->windowTitle().toStdString(), Wusel::Title);
}

// Alt is one of the game's keys: pressed and released alone it leaves the keyboard with the
// playfield, and the next arrow steers the game instead of walking an unseen menu bar.
TEST(DesktopWindows, ALoneAltLeavesTheArrowsToTheGame) {
    Shell shell;
    HeardInputs inputs;
    shell.setDemo(inputs);
    test::startPastIntro(shell);
    auto* window = test::shownWindow<QMainWindow>();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* view = window->centralWidget();
    ASSERT_EQ(QApplication::focusWidget(), view);

    inputs.lines.clear();
    QTest::keyClick(window->windowHandle(), Qt::Key_Alt);
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(window->menuBar()->activeAction(), nullptr) << "no menu is taken to";
    EXPECT_NE(std::ranges::find(inputs.lines, "keydown Form1 37"), inputs.lines.end())
        << "the game heard the arrow";
}

}  // namespace
}  // namespace wuselix
