// The desktop shell's timer fidelity: how late the player tick is dispatched on the wall
// clock, at the design's 60 ms and at turbo's 10 ms, over ten seconds each, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/Shell.h"
#include "game/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm4.h"
#include "windows/Wusel.h"

namespace {

using namespace wuselix;

void TimerFidelity(benchmark::State& state) {
    const int interval = static_cast<int>(state.range(0));
    std::vector<int64_t> lateness;
    for (auto _ : state) {
        Shell shell;
        shell.start();
        TForm1& game = *shell.app().Form1;
        shell.call([&] {
            shell.app().Form4->keyUp(27, 0);
            game.NeuesSpiel1->click();
            for (Timer* t : {game.Timer2, game.Timer3, game.Timer6, game.Timer7, game.Timer9, game.FormT})
                t->setEnabled(false);
            game.Timer1->setInterval(interval);
            shell.app().Form2->Timer1->setEnabled(false);  // only the player tick wakes the clock
        });
        shell.onWakeUpLateness = [&](int64_t ns) { lateness.push_back(ns); };
        // exit(), not quit(): quit() would close the windows, and closing the game ends the program.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(0); });
        QApplication::exec();
        shell.onWakeUpLateness = nullptr;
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
