// The desktop shell, offscreen: its timer fidelity (how late the player tick is dispatched
// on the wall clock, at the design's 60 ms and at turbo's 10 ms), and what a scripted game
// puts on screen per second of virtual time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <vector>

#include "app/Shell.h"
#include "app/SurfaceView.h"
#include "game/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"
#include "toolkit/VirtualKeys.h"

namespace {

using namespace wuselix;

// The shell started, the intro skipped and a game begun; its game window.
TForm1& startedGame(Shell& shell) {
    shell.start();
    TForm1& game = *shell.app().Form1;
    shell.perform([&] {
        shell.app().Form4->keyUp(vk::Escape, 0);
        game.NeuesSpiel1->click();
    });
    return game;
}

void TimerFidelity(benchmark::State& state) {
    const int interval = static_cast<int>(state.range(0));
    std::vector<int64_t> lateness;
    for (auto _ : state) {
        Shell shell;
        TForm1& game = startedGame(shell);
        shell.perform([&] {
            for (Timer* t : {game.Timer2, game.Timer3, game.Timer6, game.Timer7, game.Timer9, game.FormT})
                t->setEnabled(false);
            game.Timer1->setInterval(interval);
            shell.app().Form2->Timer1->setEnabled(false);  // only the player tick wakes the clock
        });
        shell.driver().onWakeUpLateness = [&](int64_t ns) { lateness.push_back(ns); };
        // exit(), not quit(): quit() would close the windows, and closing the game ends the program.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(0); });
        QApplication::exec();
        shell.driver().onWakeUpLateness = nullptr;
    }
    std::sort(lateness.begin(), lateness.end());
    auto percentile = [&](double p) {
        return lateness.empty() ? 0.0 : double(lateness[size_t(p * double(lateness.size() - 1))]) / 1e6;
    };
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["ticks"] = double(lateness.size());
}
BENCHMARK(TimerFidelity)->Arg(60)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// Ten seconds of play with the arrow keys turning every half second: the rectangles and
// pixels painted into the game window, and the process's CPU time, per virtual second.
void Presentation(benchmark::State& state) {
    double rects = 0, pixels = 0, seconds = 0, cpu = 0;
    for (auto _ : state) {
        Shell shell;
        TForm1& game = startedGame(shell);
        SurfaceView* view = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = dynamic_cast<QMainWindow*>(w); m && m->isVisible())
                view = static_cast<SurfaceView*>(m->centralWidget());
        QTimer keys;
        int turn = 0;
        QObject::connect(&keys, &QTimer::timeout, [&] {
            const uint16_t key = uint16_t(vk::Left + turn++ % 4);  // left, up, right, down
            shell.perform([&] { game.keyDown(key, 0); });
        });
        keys.start(500);
        const int64_t startVirtual = shell.app().scheduler.now();
        const std::clock_t startCpu = std::clock();
        const int64_t startRects = view->paintedRects(), startPixels = view->paintedPixels();
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(0); });
        QApplication::exec();
        rects += double(view->paintedRects() - startRects);
        pixels += double(view->paintedPixels() - startPixels);
        seconds += double(shell.app().scheduler.now() - startVirtual) / 1000;
        cpu += double(std::clock() - startCpu) / CLOCKS_PER_SEC;
    }
    state.counters["rects_per_s"] = rects / seconds;
    state.counters["pixels_per_s"] = pixels / seconds;
    state.counters["window_pixels"] = 568.0 * 414.0;
    state.counters["cpu_pct"] = 100 * cpu / seconds;
}
BENCHMARK(Presentation)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
