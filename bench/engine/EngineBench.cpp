// A player feels the frame: these measure the engine's share of the 16.7 ms budget.
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/ObjectBuilder.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

namespace {

// The least work an updating component can do, so the frame benchmark shows mostly the engine's
// cost per object.
struct Ticker : engine::Component {
    float value = 0;
    void Update() override { value += 1.0f; }
    template <class F> static void Fields(F& f) { f.Field("value", &Ticker::value); }
};

// The baseline: a step of a world to which nothing was added.
void EmptyFrame(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) world.Step(engine::World::kHeadlessStep);
}
BENCHMARK(EmptyFrame);

void FrameWithThousandUpdatingObjects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Ticker>();
    // One step outside the timing, so that work done only on the objects' first frame is not
    // measured.
    world.Step(engine::World::kHeadlessStep);
    for (auto _ : state) world.Step(engine::World::kHeadlessStep);
}
BENCHMARK(FrameWithThousandUpdatingObjects);

void LoadThousandObjectScene(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    // Must match the "type" written in the scene below, by which the builder finds the component.
    engine::TypeRegistry::Instance().Register<Ticker>("Ticker");
    nlohmann::json scene;
    scene["objects"] = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) {
        // 100 parents with 9 children each make 100 * (1 + 9) = 1000 objects, each with a Ticker.
        nlohmann::json parent = {{"name", "p" + std::to_string(i)}, {"position", {i, 0, 0}}, {"components", {{{"type", "Ticker"}, {"value", i}}}}};
        for (int k = 0; k < 9; ++k) parent["children"].push_back({{"name", "c" + std::to_string(k)}, {"components", {{{"type", "Ticker"}}}}});
        scene["objects"].push_back(parent);
    }
    // Kept as text so that each iteration pays for the parsing as well as for building and
    // awakening.
    const std::string text = scene.dump();
    for (auto _ : state) {
        // A fresh world per iteration keeps scenes from piling up; its destruction at the end of
        // the loop body is timed too.
        engine::World world;
        auto parsed = nlohmann::json::parse(text);
        auto roots = engine::ObjectBuilder::BuildScene(parsed, "bench");
        world.Awaken(roots);
        benchmark::DoNotOptimize(roots.data());
    }
}
BENCHMARK(LoadThousandObjectScene)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
