#pragma once

namespace graphics {

// Whether and how fast a playing particle system emits on its own.
struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f; // particles per second

    template <class F> static void Fields(F& f) {
        f.Field("enabled", &ParticleEmission::enabled);
        f.Field("rateOverTime", &ParticleEmission::rateOverTime);
    }
};

} // namespace graphics
