// The cost of one headless frame of a level while it is being played.
#include "GameHarness.h"

#include "engine/World.h"
#include "levels/common/DestroyerMachineV1View.h"
#include "levels/common/MachineCutterButton.h"
#include "levels/common/ControlPanelV1View.h"
#include "game/helpers/ScriptedAutoplay.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Level 1 with the arm on a tree and the cut button held: the saw, dust, haptics and cut command every frame.
void BM_Level01FrameWhileCutting(benchmark::State& state) {
    testsupport::GameHarness game;
    game.Boot();
    if (!game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= 1; }, 10)) {
        state.SkipWithError("level 1 never started");
        return;
    }
    game::ScriptedAutoplay::Attach(game.World());
    auto* arm = game.World().FindObjectOfType<levels::DestroyerMachineV1View>();
    auto* panel = game.World().FindObjectOfType<levels::ControlPanelV1View>();
    auto cutting = [&] {
        return arm->CurrentStatus() == levels::DestroyerMachineV1View::Status::Cutting && panel->MachineCutterButton->IsPushing();
    };
    if (arm == nullptr || panel == nullptr || !game.RunUntil(cutting, 60)) {
        state.SkipWithError("the arm never started cutting");
        return;
    }
    const auto tree = arm->SelectedCuttableTree();
    for (auto _ : state) {
        tree->CurrentHealth = tree->MaxHealth; // keep sawing the same tree
        game.RunFrames(1);
    }
    if (!cutting()) state.SkipWithError("the cut stopped during the run");
    state.counters["limit_ms"] = 0.5;
    state.counters["budget_ms"] = kFrameBudgetMs;
}
BENCHMARK(BM_Level01FrameWhileCutting)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
