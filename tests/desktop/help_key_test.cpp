// F1 on the help window raises its help event wherever the focus is inside the window: the
// game resumes by the resume pass (the timers' Tags rewritten to 0), and the window stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "app/Shell.h"
#include "app/SideWindow.h"
#include "game/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"
#include "ShownWindows.h"

namespace wuselix {
namespace {

// The widget inside the help window that takes the focus before F1 is pressed.
using FocusPick = QWidget* (*)(SideWindow&);

class HelpKey : public ::testing::TestWithParam<std::pair<const char*, FocusPick>> {};

TEST_P(HelpKey, F1ResumesTheGameFromAnyFocus) {
    Shell shell;
    test::startPastIntro(shell, [&] {
        shell.app().Form1->NeuesSpiel1->click();
        shell.app().Form1->Info1->click();  // shows the help window and freezes the game
    });
    TForm1& game = *shell.app().Form1;
    Timer& timer1 = game.get<Timer>("Timer1");
    ASSERT_FALSE(timer1.Enabled());
    ASSERT_EQ(timer1.Tag, 200);
    SideWindow* help = test::shownWindow<SideWindow>();
    ASSERT_NE(help, nullptr);
    QApplication::setActiveWindow(help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QWidget* focus = GetParam().second(*help);
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focus);

    QTest::keyClick(focus, Qt::Key_F1);
    EXPECT_TRUE(timer1.Enabled()) << "the game resumed";
    EXPECT_EQ(timer1.Tag, 0) << "by the help event, not by the OK button";
    EXPECT_TRUE(shell.app().Form2->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Focus, HelpKey,
    ::testing::Values(std::make_pair(
                          "TabBar", +[](SideWindow& w) -> QWidget* { return w.findChild<QTabBar*>(); }),
                      std::make_pair(
                          "OkButton",
                          +[](SideWindow& w) -> QWidget* { return w.findChild<QPushButton*>(); })),
    [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace wuselix
