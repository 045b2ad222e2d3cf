#include "camera/CameraNoise.h"

#include "engine/Random.h"

#include <cmath>

namespace camera {

void CameraNoise::Awake() {
    // Seeded from the game's one source, so a seeded run shakes the same way.
    for (float& s : seeds_) s = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
}

void CameraNoise::Advance(float dt) { phase_ += dt * frequency * frequencyGain; }

engine::Vector3 CameraNoise::Wave(int channel) const {
    // Two incommensurate sines per axis read as noise and stay within [-1, 1].
    engine::Vector3 v;
    for (int axis = 0; axis < 3; ++axis) {
        const float a = seeds_[channel * 6 + axis * 2];
        const float b = seeds_[channel * 6 + axis * 2 + 1];
        const float t = 2 * engine::Mathf::PI * phase_;
        v[axis] = 0.6f * std::sin(t + a) + 0.4f * std::sin(2.618f * t + b);
    }
    return v;
}

engine::Vector3 CameraNoise::PositionOffset() const { return Wave(0) * (amplitude * amplitudeGain); }

engine::Vector3 CameraNoise::RotationOffset() const { return Wave(1) * (rotationAmplitude * amplitudeGain); }

} // namespace camera
