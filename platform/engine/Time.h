#pragma once

namespace engine {

// The one clock of the game, scaled and unscaled. Headless it advances by a
// fixed step per frame; in a window it follows the wall clock.
class Time {
public:
    [[nodiscard]] static float time();               // scaled game time since start
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static double unscaledTimeAsDouble();
    [[nodiscard]] static float deltaTime();          // scaled frame time (fixed step inside fixed updates)
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float fixedDeltaTime();
    [[nodiscard]] static float fixedTime();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static long frameCount();
    [[nodiscard]] static bool inFixedStep();
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int rate);

    // Used by the frame loop.
    static void Reset();
    static void BeginFrame(double unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    // Number of fixed steps owed by the scaled time of this frame.
    [[nodiscard]] static int TakeFixedSteps();
};

} // namespace engine
