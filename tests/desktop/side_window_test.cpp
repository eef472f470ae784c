// A side window as Qt widgets over its model: a window that goes while the focus is inside it
// (the program ending with the help window open) sends the core no input on its way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/Shell.h"
#include "app/SideWindow.h"
#include "game/TForm1.h"
#include "program/Wusel.h"
#include "windows/TForm4.h"
#include "HeardInputs.h"
#include "ShownWindows.h"

namespace wuselix {
namespace {

// Twice in a row: the second program finds the first one's windows gone, its own active.
TEST(SideWindow, GoingWithTheFocusInsideSendsNoInput) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        HeardInputs heard;
        {
            Shell shell;
            shell.setDemo(heard);
            test::startPastIntro(shell, [&] { shell.app().Form1->Info1->click(); });
            SideWindow* help = test::shownWindow<SideWindow>();
            ASSERT_NE(help, nullptr);
            QApplication::setActiveWindow(help);
            ASSERT_TRUE(QTest::qWaitForWindowActive(help));
            help->findChild<QPushButton*>()->setFocus();
            ASSERT_FALSE(heard.lines.empty());
            EXPECT_EQ(heard.lines.back(), "focus Form2 Button1");
            heard.lines.clear();
        }
        EXPECT_TRUE(heard.lines.empty()) << heard.lines.front();
    }
}

}  // namespace
}  // namespace wuselix
