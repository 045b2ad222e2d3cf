#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Crates settled on a floor; each iteration is one fixed step (one frame of 0.02 s).
// With keepAwake the bodies never fall asleep, the worst case of resting.
void RestingBodies(benchmark::State& state, bool keepAwake) {
    engine::World world;
    auto* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<physics::BoxCollider>()->size = {100, 1, 100};
    const int count = static_cast<int>(state.range(0));
    std::vector<physics::Rigidbody*> bodies;
    for (int i = 0; i < count; ++i) {
        auto* crate = engine::GameObject::Create("Crate");
        crate->transform()->SetPosition({static_cast<float>(i % 25) * 2 - 25, 0.5f, static_cast<float>(i / 25) * 2 - 20});
        crate->AddComponent<physics::BoxCollider>();
        bodies.push_back(crate->AddComponent<physics::Rigidbody>());
    }
    world.Step(0.02);
    world.RunSeconds(1.0); // settled, still awake
    for (auto _ : state) {
        if (keepAwake)
            for (auto* rb : bodies) rb->WakeUp();
        world.Step(0.02);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_RestingBodiesStep(benchmark::State& state) { RestingBodies(state, false); }
void BM_RestingBodiesAwakeStep(benchmark::State& state) { RestingBodies(state, true); }
BENCHMARK(BM_RestingBodiesStep)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestingBodiesAwakeStep)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
