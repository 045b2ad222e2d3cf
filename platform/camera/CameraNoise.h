#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace camera {

// Handheld shake of a virtual camera: a smooth seeded wobble whose size and
// speed are the profile's amplitude and frequency times the gains (0 gain: still).
class CameraNoise : public engine::Component {
public:
    float amplitudeGain = 0;
    float frequencyGain = 0;
    float amplitude = 0.1f;       // world units of wobble at gain 1
    float rotationAmplitude = 1;  // degrees of wobble at gain 1
    float frequency = 8;          // wobbles per second at gain 1

    void Awake() override;
    // Moves the wobble on by dt seconds at the current frequency.
    void Advance(float dt);
    // The current offset in the camera's own axes.
    [[nodiscard]] engine::Vector3 PositionOffset() const;
    // The current turn in Euler degrees.
    [[nodiscard]] engine::Vector3 RotationOffset() const;

    template <class F> static void Fields(F& f) {
        f.Field("amplitudeGain", &CameraNoise::amplitudeGain);
        f.Field("frequencyGain", &CameraNoise::frequencyGain);
        f.Field("amplitude", &CameraNoise::amplitude);
        f.Field("rotationAmplitude", &CameraNoise::rotationAmplitude);
        f.Field("frequency", &CameraNoise::frequency);
    }

private:
    [[nodiscard]] engine::Vector3 Wave(int channel) const;

    float phase_ = 0;
    float seeds_[12] = {};
};

} // namespace camera
