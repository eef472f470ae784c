// The desktop views put on screen only what changed. After a stretch of live play the
// window's pixels must equal a full repaint of the same surface, at whole and uneven
// scales: no seam, no stale pixel, no smoothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include "app/Shell.h"
#include "app/SurfaceView.h"
#include "game/TForm1.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"
#include "ShownWindows.h"

namespace wuselix {
namespace {

// Runs the program for a while; a message box (a life lost to a quick enemy) is answered.
void runFor(int ms) {
    QEventLoop loop;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    answer.start(50);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The view as the screen shows it: the window's own pixels, as painted so far.
QImage onScreen(QWidget& view) {
    QWidget& top = *view.window();
    const QImage all = top.screen()->grabWindow(top.winId()).toImage();
    return all.copy(QRect(view.mapTo(&top, QPoint(0, 0)), view.size())).convertToFormat(QImage::Format_RGB32);
}

// The view painted afresh, everything at once.
QImage repaintedWhole(QWidget& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Stops every timer, then lets the last changes reach the screen.
void holdStill(Shell& shell) {
    shell.perform([&] {
        Wusel& app = shell.app();
        for (Timer* t : {app.Form4->Timer1, app.Form4->Timer2, app.Form4->Timer3, app.Form4->Timer4})
            t->setEnabled(false);
        for (int32_t n = 1; n <= 11; ++n)
            app.Form1->get<Timer>("Timer" + std::to_string(n)).setEnabled(false);
        app.Form1->FormT->setEnabled(false);
    });
    runFor(100);
}

int64_t differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int64_t n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

TEST(Presenting, TheIntroOnScreenEqualsAFullRepaint) {
    Shell shell;
    shell.start();
    SurfaceView* shown = test::shownWindow<SurfaceView>();
    ASSERT_NE(shown, nullptr);
    SurfaceView& intro = *shown;
    runFor(1500);  // the text is revealed and the figure runs
    holdStill(shell);
    ASSERT_GT(intro.paintedRects(), 1) << "the intro was painted piece by piece";
    EXPECT_EQ(differingPixels(onScreen(intro), repaintedWhole(intro)), 0);
}

// The intro's places are pixels from the maximised window's corner: on a screen larger than
// its design size it is shown one to one from the top-left, black beyond, never enlarged.
TEST(Presenting, TheIntroIsShownOneToOneFromTheCorner) {
    Shell shell;
    shell.start();
    SurfaceView* shown = test::shownWindow<SurfaceView>();
    ASSERT_NE(shown, nullptr);
    runFor(1500);  // part of the maker's name is revealed
    holdStill(shell);
    const Surface& surface = *shell.app().Form4->surface();
    const QSize large(surface.width() * 2, surface.height() * 2);
    shown->resize(large);
    runFor(50);
    const QImage view = repaintedWhole(*shown);
    ASSERT_EQ(view.size(), large);
    int64_t lit = 0, wrong = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const bool onSurface = x < surface.width() && y < surface.height();
            const Pixel expected = onSurface ? surface.pixel(x, y) & 0xFFFFFF : 0;
            wrong += (view.pixel(x, y) & 0xFFFFFF) != expected;
            lit += expected != 0;
        }
    EXPECT_GT(lit, 0) << "the intro shows something to compare";
    EXPECT_EQ(wrong, 0);
}

// Starts the program, skips the intro and starts a game: the game window, null when none shows.
QMainWindow* newGame(Shell& shell) {
    test::startPastIntro(shell, [&] { shell.app().Form1->NeuesSpiel1->click(); });
    return test::shownWindow<QMainWindow>();
}

class PresentingAtScale : public ::testing::TestWithParam<double> {};

TEST_P(PresentingAtScale, TheGameOnScreenEqualsAFullRepaint) {
    Shell shell;
    QMainWindow* window = newGame(shell);
    ASSERT_NE(window, nullptr);
    TForm1& game = *shell.app().Form1;
    auto& view = dynamic_cast<SurfaceView&>(*window->centralWidget());
    const QSize wanted(int(game.ClientWidth() * GetParam() + 0.5),
                       int(game.ClientHeight() * GetParam() + 0.5));
    window->resize(window->size() + wanted - view.size());
    runFor(50);
    ASSERT_EQ(view.size(), wanted);

    const int64_t wholeWindow = int64_t{wanted.width()} * wanted.height();
    const int64_t paintedBefore = view.paintedPixels();
    const uint16_t keys[] = {37, 38, 39, 40};
    for (uint16_t key : keys) {
        shell.perform([&] { game.keyDown(key, 0); });
        runFor(400);
    }
    const int64_t painted = view.paintedPixels() - paintedBefore;
    holdStill(shell);
    EXPECT_EQ(differingPixels(onScreen(view), repaintedWhole(view)), 0);
    // 1.6 s of play at some 40 ticks a second: far less than one whole window per tick.
    EXPECT_LT(painted, wholeWindow * 8) << "only the changed boxes are painted";
}

INSTANTIATE_TEST_SUITE_P(Scales, PresentingAtScale, ::testing::Values(1.0, 2.0, 2.37));

// Maximised or in full screen the playfield grows by the largest whole factor that fits,
// centred with black around: every surface pixel becomes a square of the same size (energy
// points all alike), never 2.25 pixels wide.
class ScalingByWholeFactors : public ::testing::TestWithParam<QSize> {};

TEST_P(ScalingByWholeFactors, EverySurfacePixelIsAWholeSquareCentredInBlack) {
    Shell shell;
    QMainWindow* window = newGame(shell);
    ASSERT_NE(window, nullptr);
    TForm1& game = *shell.app().Form1;
    auto& view = dynamic_cast<SurfaceView&>(*window->centralWidget());
    window->resize(window->size() + GetParam() - view.size());
    runFor(50);
    holdStill(shell);
    ASSERT_EQ(view.size(), GetParam());
    const Surface& s = *game.surface();
    const int factor = std::min(GetParam().width() / s.width(), GetParam().height() / s.height());
    const QPoint corner((GetParam().width() - s.width() * factor) / 2,
                        (GetParam().height() - s.height() * factor) / 2);
    const QImage shown = repaintedWhole(view);
    int64_t wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int sx = (x - corner.x()) / factor, sy = (y - corner.y()) / factor;
            const bool onSurface = x >= corner.x() && y >= corner.y() && sx < s.width() && sy < s.height();
            wrong += (shown.pixel(x, y) & 0xFFFFFF) != (onSurface ? s.pixel(sx, sy) & 0xFFFFFF : 0);
        }
    EXPECT_EQ(wrong, 0) << "at a whole factor of " << factor;
}

// A 1280 x 1024 desktop's maximised window, its full screen, and a window just too small for 2.
INSTANTIATE_TEST_SUITE_P(Windows, ScalingByWholeFactors,
                         ::testing::Values(QSize(1280, 979), QSize(1280, 1024), QSize(1100, 800)));

}  // namespace
}  // namespace wuselix

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
