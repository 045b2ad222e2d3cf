// The drawing share of a frame at the phone's size, on the software rasterizer here.
#include "render/Renderer.h"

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

} // namespace

BENCHMARK_MAIN();
