/*
 * Simulates particles on the CPU. Each update moves and ages the live ones, removes the expired,
 * then emits new ones at the set rate. Playing and emitting are separate flags: a one-shot stops
 * emitting at its duration but counts as playing until its last particle dies. Emit and the rate
 * both go through Spawn, so the particle cap holds for either.
 */
#include "ParticleSystem.h"

#include "IParticleCollisionReceiver.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <array>
#include <cmath>

namespace graphics {

std::span<const engine::EnumEntry<ParticleStopBehavior>> EnumEntries(ParticleStopBehavior) {
    static constexpr std::array<engine::EnumEntry<ParticleStopBehavior>, 2> entries{{
        {ParticleStopBehavior::StopEmitting, "StopEmitting"},
        {ParticleStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
    }};
    return entries;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) ps->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    if (!withChildren) {
        StopOne(behavior);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) ps->StopOne(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        particles_.clear();
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) ps->particles_.clear();
}

void ParticleSystem::PlayOne() {
    // Keeps a second Play from resetting the cycle or raising the play count.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
    ++playCount_;
}

void ParticleSystem::StopOne(ParticleStopBehavior behavior) {
    // Live particles still move and expire after this, because Simulate steps them without looking
    // at playing_.
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A direction inside a cone around the object's up.
    const float spread = engine::Mathf::Deg2Rad * main.spreadAngle;
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding its axis. At 25 degrees the cosine falls between about 0.906 and 1.
    const float cosTheta = 1.0f - unit(random_) * (1.0f - std::cos(spread));
    // Rounding can push the difference just below zero, and the square root would then be NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = 2.0f * engine::Mathf::PI * unit(random_);
    const engine::Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    Particle p;
    p.position = transform()->position();
    p.velocity = transform()->TransformDirection(local) * main.startSpeed;
    p.size = main.startSize;
    p.color = main.startColor;
    p.startLifetime = p.remainingLifetime = main.startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::ReportCollision(engine::GameObject* other) {
    ++collisionCount_;
    for (IParticleCollisionReceiver* receiver : gameObject()->GetComponents<IParticleCollisionReceiver>())
        receiver->OnParticleCollision(other);
}

void ParticleSystem::OnEnable() {
    // For a non-negative id the seed lies in 1..2147483646, the valid states of minstd_rand.
    // Seeding at each enable makes an object with the same id repeat its sequence.
    random_.seed(static_cast<unsigned>(GetInstanceID() % 2147483646u) + 1u);
    if (main.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    StopOne(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    Simulate(main.useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    const float step = dt * main.simulationSpeed;
    if (step <= 0) return;
    const engine::Vector3 gravity{0.0f, -9.81f * main.gravityModifier, 0.0f};
    for (Particle& p : particles_) {
        // Velocity changes before position, so this step's gravity already counts in the move.
        p.velocity += gravity * step;
        p.position += p.velocity * step;
        p.remainingLifetime -= step;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (emitting_) {
        float active = step;
        if (!main.loop && time_ + step >= main.duration) {
            // Only the part of the step before the end of the cycle emits: with duration 5, time
            // 4.9 and step 0.2, that is 0.1 seconds.
            active = std::max(0.0f, main.duration - time_);
            emitting_ = false;
        }
        time_ += step;
        if (main.loop && main.duration > 0) time_ = std::fmod(time_, main.duration);
        if (emission.enabled && emission.rateOverTime > 0) {
            // Carries the fraction between steps, so slow rates still emit. At 10 per second and
            // steps of 0.016 the debt grows by 0.16; the seventh step reaches 1.12, emits one and
            // keeps 0.12.
            emitDebt_ += active * emission.rateOverTime;
            const int count = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(count);
            Emit(count);
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false; // a finished one-shot
}

} // namespace graphics
