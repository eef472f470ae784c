// Benchmarks of the Qt-free core. Heap allocations are counted by replacing the global
// operator new, so that "no allocation in a game tick" is measured, not assumed.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "game/TForm1.h"
#include "script/SimHost.h"
#include "support/MemoryScoreStore.h"
#include "support/GlyphTextRenderer.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace wuselix;

// The program with a game running, its modal boxes closing at once.
struct Game {
    MemoryScoreStore store;
    GlyphTextRenderer text;
    script::SimHost host;
    Wusel app{host, store, text};
    TForm1& form = *app.Form1;
    Game() {
        host.clock = &app.scheduler;
        app.run();
        app.Form4->keyUp(27, 0);
        form.NeuesSpiel1->click();
    }
};

void PlayerTick(benchmark::State& state) {
    Game g;
    for (Timer* t : {g.form.Timer1, g.form.Timer2, g.form.Timer3, g.form.Timer6, g.form.Timer7, g.form.Timer9,
                     g.form.FormT})
        t->setEnabled(false);
    g.form.Timer1Timer();  // the first tick creates the saved background
    // Walk up and down the free lane on the right; nothing is eaten there.
    long before = allocations;
    int64_t ticks = 0;
    for (auto _ : state) {
        if (ticks % 40 == 0) g.form.FormKeyUp(ticks % 80 == 0 ? 38 : 40, 0);
        g.form.Timer1Timer();
        ++ticks;
    }
    state.counters["allocations_per_tick"] = double(allocations - before) / double(ticks);
}
BENCHMARK(PlayerTick);

void FullRepaint(benchmark::State& state) {
    Game g;
    for (auto _ : state) g.form.Refresh();
}
BENCHMARK(FullRepaint);

// A whole game through all ten levels with every timer running: twenty seconds of
// virtual play in each level, then the next one.
void WholeGame(benchmark::State& state) {
    constexpr int64_t kLevelMs = 20000;
    int64_t virtualMs = 0;
    long allocationsInTicks = 0;
    for (auto _ : state) {
        Game g;
        g.form.FormKeyUp(37, 0);
        for (int level = 1; level <= 10; ++level) {
            const long before = allocations;
            g.app.scheduler.advanceTo(g.app.scheduler.now() + kLevelMs);
            allocationsInTicks += allocations - before;
            g.form.NextLevel();
        }
        virtualMs += 10 * kLevelMs;
    }
    state.counters["virtual_seconds_per_second"] =
        benchmark::Counter(double(virtualMs) / 1000.0, benchmark::Counter::kIsRate);
    state.counters["allocations_in_ticks"] = double(allocationsInTicks) / double(state.iterations());
}
BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
