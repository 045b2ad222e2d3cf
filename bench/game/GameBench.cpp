// What a player feels of the shell, headless: the boot to the first level's start, a change
// from one level to the next, and the memory a run takes.
#include "GameHarness.h"

#include "game/model/IPlayerModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>

using testsupport::GameHarness;

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Taken while the program loads, before main: the nearest this process has to its start.
const auto kProcessStart = std::chrono::steady_clock::now();

GameHarness::Options StubLevels() {
    GameHarness::Options options;
    options.overlays.push_back(GAME_TEST_ASSETS);
    return options;
}

bool RunToStart(GameHarness& game, int count) {
    return game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= count; }, 10);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Once, cold: from the process's start (types unregistered, nothing cached) to the first level's Started.
void BM_ProcessStartToFirstLevelStarted(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness game(StubLevels());
        game.Boot();
        if (!RunToStart(game, 1)) state.SkipWithError("the first level never started");
        const auto elapsed = std::chrono::steady_clock::now() - kProcessStart;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    state.counters["limit_ms"] = 100;
}
BENCHMARK(BM_ProcessStartToFirstLevelStarted)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Type registration, the boot scene, the splash second (60 headless frames) and the first
// level's load, until its context reports Started.
void BM_BootToFirstLevelStarted(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness game(StubLevels());
        game.Boot();
        if (!RunToStart(game, 1)) state.SkipWithError("the first level never started");
    }
    state.counters["budget_frames"] = kFrameBudgetMs;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BootToFirstLevelStarted)->Unit(benchmark::kMillisecond);

// From the continue button's Next to the next level's Started (no interstitial after level 1).
void BM_LevelToLevel(benchmark::State& state) {
    GameHarness game(StubLevels());
    game.Boot();
    if (!RunToStart(game, 1)) state.SkipWithError("the first level never started");
    int started = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.Get<game::IPlayerModel>()->SetCurrentLevel(2); // level 1 finished: no interstitial, no offer
        state.ResumeTiming();
        game.Dispatch("Level_Signals.Next");
        if (!RunToStart(game, ++started)) state.SkipWithError("the next level never started");
    }
    state.counters["frame_budget_ms"] = kFrameBudgetMs;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_LevelToLevel)->Unit(benchmark::kMillisecond);

// A minute of game time in a level: the shell's share of the frame.
void BM_OneMinuteInALevel(benchmark::State& state) {
    GameHarness game(StubLevels());
    game.Boot();
    if (!RunToStart(game, 1)) state.SkipWithError("the first level never started");
    for (auto _ : state) game.RunFrames(3600);
    state.counters["frames"] = benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_OneMinuteInALevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
