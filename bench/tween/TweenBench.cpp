#include "tween/Tween.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTweens = 10000;

// One frame with 10,000 endless moves running; the budget is 1 ms of the 16.7 ms frame.
void BM_TransformMoves(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kTweens; ++i) {
        auto* t = engine::GameObject::Create("T")->transform();
        tween::Tween::Move(*t, {1, 2, 3}, 1 + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetEase(tween::Ease::InOutCubic);
    }
    world.RunFrames(1);
    for (auto _ : state) world.RunFrames(1);
    state.counters["tweens"] = static_cast<double>(tween::Tween::ActiveCount());
}
BENCHMARK(BM_TransformMoves)->Unit(benchmark::kMicrosecond);

// The same through setters, as the UI and material layers tween.
void BM_SetterTweens(benchmark::State& state) {
    engine::World world;
    std::vector<float> values(kTweens, 0);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        tween::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1, 2).SetLoops(-1, tween::LoopType::Yoyo);
    }
    world.RunFrames(1);
    for (auto _ : state) world.RunFrames(1);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_SetterTweens)->Unit(benchmark::kMicrosecond);

// An empty world's frame, to subtract from the above.
void BM_EmptyFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kTweens; ++i) engine::GameObject::Create("T");
    world.RunFrames(1);
    for (auto _ : state) world.RunFrames(1);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
