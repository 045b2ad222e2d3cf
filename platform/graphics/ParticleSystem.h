#pragma once
#include "Particle.h"
#include "ParticleEmission.h"
#include "ParticleMain.h"

#include "engine/Component.h"
#include "engine/Fields.h"

#include <random>
#include <span>
#include <vector>

namespace graphics {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
std::span<const engine::EnumEntry<ParticleStopBehavior>> EnumEntries(ParticleStopBehavior);

// A CPU particle effect. Play starts emitting (and counts a play); Stop
// stops emitting and, unless asked to clear, lets live particles finish.
// The calls that take withChildren act on every active system of the
// object and its descendants. Live particles move in world space.
class ParticleSystem : public engine::Component {
public:
    ParticleMain main;
    ParticleEmission emission;

    // Does nothing to a system that is already playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);

    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isEmitting() const { return emitting_; }
    [[nodiscard]] bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing or with live particles.
    [[nodiscard]] bool IsAlive() const { return playing_ || !particles_.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
    // Plays started since creation.
    [[nodiscard]] int playCount() const { return playCount_; }
    // Seconds into the current emission cycle.
    [[nodiscard]] float time() const { return time_; }

    // Called by whatever detects particle contacts: counts it and tells the
    // IParticleCollisionReceiver components of this object.
    void ReportCollision(engine::GameObject* other);
    [[nodiscard]] int collisionCount() const { return collisionCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Advances the simulation by dt seconds (before simulationSpeed).
    void Simulate(float dt);

    template <class F> static void Fields(F& f) {
        f.Field("main", &ParticleSystem::main);
        f.Field("emission", &ParticleSystem::emission);
    }

private:
    void PlayOne();
    void StopOne(ParticleStopBehavior behavior);
    void Spawn();
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    int playCount_ = 0;
    int collisionCount_ = 0;
    std::minstd_rand random_{12345u};
};

} // namespace graphics
