/*
 * Holds plain settings that ParticleSystem reads when it needs them. A change therefore affects
 * later steps and spawns, while live particles keep the size, colour and lifetime they were born
 * with.
 */
#pragma once
#include "engine/Math.h"

namespace graphics {

// A particle system's main settings.
struct ParticleMain {
    float duration = 5.0f; // seconds of one emission cycle
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    engine::Color startColor{1, 1, 1, 1};
    // Multiplies a downward 9.81; 0 gives straight paths and a negative value makes particles
    // rise.
    float gravityModifier = 0.0f;
    // Scales each time step; at zero or below nothing moves, ages or is emitted by rate.
    float simulationSpeed = 1.0f;
    // Spawns past this many live particles are dropped, not queued.
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float spreadAngle = 25.0f; // degrees around the object's up

    template <class F> static void Fields(F& f) {
        f.Field("duration", &ParticleMain::duration);
        f.Field("loop", &ParticleMain::loop);
        f.Field("startLifetime", &ParticleMain::startLifetime);
        f.Field("startSpeed", &ParticleMain::startSpeed);
        f.Field("startSize", &ParticleMain::startSize);
        f.Field("startColor", &ParticleMain::startColor);
        f.Field("gravityModifier", &ParticleMain::gravityModifier);
        f.Field("simulationSpeed", &ParticleMain::simulationSpeed);
        f.Field("maxParticles", &ParticleMain::maxParticles);
        f.Field("playOnAwake", &ParticleMain::playOnAwake);
        f.Field("useUnscaledTime", &ParticleMain::useUnscaledTime);
        f.Field("spreadAngle", &ParticleMain::spreadAngle);
    }
};

} // namespace graphics
