/*
 * Drives the world frame by frame until the time limit, or until the window's event pump ends the
 * run. RunLoop picks the mode: Windowed steps by measured wall time and draws each frame, while
 * the headless loop takes fixed steps and draws at most once, for the screenshot.
 */
#include "RunLoop.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "render/GlContext.h"
#include "render/Renderer.h"

#include <chrono>
#include <thread>

namespace {

// Without --seconds this stays false, so a windowed run lasts until PumpEvents returns false.
bool Finished(const AppOptions& options) { return options.seconds && engine::Time::time() >= *options.seconds; }

int Windowed(const AppOptions& options, engine::World& world, render::Renderer& renderer) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!Finished(options)) {
        if (!renderer.PumpEvents()) break;
        const auto now = Clock::now();
        // Measured from frame start to frame start, so it includes the previous frame's drawing
        // and sleep.
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        world.Step(dt);
        renderer.DrawFrame();
        // Swapping waits for the display where it can; keep to the frame rate where it cannot.
        const auto budget = std::chrono::duration<double>(1.0 / 60.0);
        const auto spent = Clock::now() - now;
        // A frame that took 5 ms sleeps about 11.7 ms; one over 16.7 ms does not sleep.
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    if (!options.screenshot.empty()) renderer.Screenshot(options.screenshot);
    return 0;
}

} // namespace

int RunLoop(const AppOptions& options, engine::World& world) {
    const bool wantWindow = !options.headless && render::GlContext::DisplayAvailable();
    engine::Screen::SetSize(options.width, options.height);
    std::unique_ptr<render::Renderer> renderer;
    // A screenshot needs a renderer even without a window; otherwise a headless run leaves it
    // null.
    if (wantWindow || !options.screenshot.empty()) renderer = render::Renderer::Create(wantWindow, options.width, options.height);
    if (renderer && renderer->windowed()) return Windowed(options, world, *renderer);

    // Headless: a fixed step per frame, ten seconds of game time unless told otherwise.
    const double seconds = options.seconds.value_or(10.0);
    while (engine::Time::time() < seconds) world.Step(engine::World::kHeadlessStep);
    engine::Log::Info("Stopped after " + std::to_string(engine::Time::frameCount()) + " frames");
    if (!options.screenshot.empty()) {
        if (!renderer) {
            engine::Log::Error("No screenshot: nothing can be drawn on this machine");
            return 1;
        }
        // The headless loop draws nothing, so the final state is drawn here before it is captured.
        renderer->DrawFrame();
        if (!renderer->Screenshot(options.screenshot)) return 1;
    }
    return 0;
}
