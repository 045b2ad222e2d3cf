// The drawing share of a frame at the phone's size, on the software rasterizer here.
#include "render/Renderer.h"

#include "GameHarness.h"
#include "engine/Input.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "graphics/RegisterTypes.h"
#include "ui/RegisterTypes.h"

#include <benchmark/benchmark.h>

namespace {

void DrawDemoFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::RegisterEngineTypes();
    ui::RegisterTypes();
    graphics::RegisterTypes();
    engine::World world;
    auto renderer = render::Renderer::Create(false, 540, 960);
    if (!renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    if (!engine::SceneManager::LoadScene("Demo")) {
        state.SkipWithError("no demo scene");
        return;
    }
    world.RunFrames(2);
    for (auto _ : state) {
        renderer->DrawFrame();
        // Reading a pixel back waits for the drawing to finish.
        benchmark::DoNotOptimize(renderer->ReadPixels().front());
    }
}
BENCHMARK(DrawDemoFrame)->Unit(benchmark::kMillisecond);

// The real game at its first level, with its panels, as a player sees it.
void DrawLevelOneFrame(benchmark::State& state) {
    testsupport::GameHarness game;
    game.Boot();
    if (!game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= 1; })) {
        state.SkipWithError("level 1 did not start");
        return;
    }
    game.RunSeconds(1.5);
    auto renderer = render::Renderer::Create(false, engine::Screen::width(), engine::Screen::height());
    if (!renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (auto _ : state) {
        renderer->DrawFrame();
        benchmark::DoNotOptimize(renderer->ReadPixels().front());
    }
}
BENCHMARK(DrawLevelOneFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
