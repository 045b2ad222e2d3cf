/*
 * Holds the one Clock behind all the accessors. A frame starts with BeginFrame, which adds the
 * elapsed time; TakeFixedSteps then turns the scaled part into a number of steps, and
 * BeginFixedStep and EndFixedStep enclose each step. Between those two, time() and deltaTime()
 * give fixed-step values.
 */
#include "Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clock {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    double delta = 0, unscaledDelta = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    long frame = 0;
    bool inFixed = false;
    int targetFrameRate = -1;
};

Clock& clock() {
    static Clock c;
    return c;
}

constexpr double kFixedStep = 0.02;
// A long stall must not turn into hundreds of fixed steps.
constexpr double kMaxDelta = 0.1;

} // namespace

float Time::time() { return static_cast<float>(clock().inFixed ? clock().fixedTime : clock().time); }
float Time::unscaledTime() { return static_cast<float>(clock().unscaledTime); }
double Time::unscaledTimeAsDouble() { return clock().unscaledTime; }
float Time::deltaTime() { return static_cast<float>(clock().inFixed ? kFixedStep : clock().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(clock().unscaledDelta); }
float Time::fixedDeltaTime() { return static_cast<float>(kFixedStep); }
float Time::fixedTime() { return static_cast<float>(clock().fixedTime); }
float Time::timeScale() { return clock().timeScale; }
void Time::SetTimeScale(float scale) { clock().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return clock().frame; }
bool Time::inFixedStep() { return clock().inFixed; }
int Time::targetFrameRate() { return clock().targetFrameRate; }
void Time::SetTargetFrameRate(int rate) { clock().targetFrameRate = rate; }

// Also puts the time scale back to 1 and the target frame rate to -1.
void Time::Reset() { clock() = Clock{}; }

void Time::BeginFrame(double unscaledDelta) {
    auto& c = clock();
    // A 0.5 s stall counts as 0.1 s, which at scale 1 adds five fixed steps; a negative delta
    // counts as zero.
    unscaledDelta = std::clamp(unscaledDelta, 0.0, kMaxDelta);
    c.unscaledDelta = unscaledDelta;
    c.unscaledTime += unscaledDelta;
    // At scale 0 game time stops and no new steps build up, while unscaled time goes on.
    c.delta = unscaledDelta * c.timeScale;
    c.time += c.delta;
    c.fixedAccumulator += c.delta;
    ++c.frame;
}

int Time::TakeFixedSteps() {
    auto& c = clock();
    int steps = 0;
    // A small tolerance keeps 0.02 s worth of float error from dropping a step.
    while (c.fixedAccumulator + 1e-9 >= kFixedStep) {
        c.fixedAccumulator -= kFixedStep;
        ++steps;
    }
    // The remainder carries over: 0.05 s gives two steps and leaves 0.01 s for the next frame.
    return steps;
}

void Time::BeginFixedStep() {
    clock().inFixed = true;
    clock().fixedTime += kFixedStep;
}

void Time::EndFixedStep() { clock().inFixed = false; }

} // namespace engine
