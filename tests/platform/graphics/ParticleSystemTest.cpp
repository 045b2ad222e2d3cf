/*
 * Runs a ParticleSystem in a stepped world and checks when it plays, when it emits and how long
 * its particles last. Playing and emitting are separate: a one-shot stops emitting at the end of
 * its duration but plays on until its last particle is gone. A system is already playing when Make
 * returns, so the tests adjust main and emission on a running system. Sixty frames make one
 * second.
 */
#include "graphics/IParticleCollisionReceiver.h"
#include "graphics/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    graphics::ParticleSystem* Make(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* ps = go->AddComponent<graphics::ParticleSystem>();
        return ps;
    }
    engine::World world;
};

class Counter : public engine::Component, public graphics::IParticleCollisionReceiver {
public:
    void OnParticleCollision(engine::GameObject* other) override { last = other; ++hits; }
    engine::GameObject* last = nullptr;
    int hits = 0;
};

} // namespace

TEST_F(ParticleSystemTest, PlaysOnAwakeEmitsAtItsRateAndCountsPlays) {
    auto* ps = Make("Dust");
    EXPECT_TRUE(ps->isPlaying());
    ps->Play(); // already playing: nothing
    // The start on awake is the one play counted.
    EXPECT_EQ(ps->playCount(), 1);
    world.RunFrames(60);
    // One second at the default rate gives about 10 particles; the margin of 1 allows for when the
    // first comes out.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    ASSERT_GT(ps->particleCount(), 0);
    EXPECT_GT(ps->particles()[0].position.y, 0); // flies up
}

TEST_F(ParticleSystemTest, EmissionSwitchedOffEmitsNoMoreWhileStillPlaying) {
    auto* ps = Make("Dust");
    ps->main.startLifetime = 0.5f;
    world.RunFrames(30);
    ASSERT_GT(ps->particleCount(), 0);
    ps->emission.enabled = false;
    // Particles live 0.5 s, or 30 frames, so after 31 frames even the youngest has gone.
    world.RunFrames(31);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    // Switching the emission module off does not end the emitting phase of the play, so this stays
    // true.
    EXPECT_TRUE(ps->isEmitting());
    ps->Emit(10); // explicit bursts still come out
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUnlessCleared) {
    auto* ps = Make("Smoke");
    ps->main.startLifetime = 1;
    world.RunFrames(30);
    const int live = ps->particleCount();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), live);
    ps->main.simulationSpeed = 5; // what is left burns out five times as fast
    // At five times the speed a full lifetime of 1 s takes 0.2 s, or 12 frames; the thirteenth
    // leaves a margin.
    world.RunFrames(13);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    world.RunFrames(10);
    ps->Stop(true, graphics::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    // The start on awake and the Play above; stopping does not change the count.
    EXPECT_EQ(ps->playCount(), 2);
}

TEST_F(ParticleSystemTest, WithChildrenReachesActiveDescendantsOnly) {
    auto* root = Make("Effect");
    auto* child = Make("Sparks", root->transform());
    auto* hidden = Make("Hidden", root->transform());
    hidden->gameObject()->SetActive(false);
    const int hiddenPlays = hidden->playCount(); // played on awake, before it was hidden
    root->Stop();
    EXPECT_FALSE(child->isPlaying());
    // False limits the call to root itself; the default used elsewhere here includes children.
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // Root is already playing, yet the call must still travel down and restart the child.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->playCount(), 2);
    EXPECT_EQ(hidden->playCount(), hiddenPlays);
    EXPECT_FALSE(hidden->isPlaying());
}

TEST_F(ParticleSystemTest, OneShotEndsAfterItsDurationAndLastParticle) {
    auto* ps = Make("Burst");
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.25f;
    // 31 frames pass the 0.5 s duration. A particle born at its end lives until 0.75 s, or frame
    // 45, so 16 more frames see it out.
    world.RunFrames(31);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    world.RunFrames(16);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    auto* ps = Make("Drops");
    // A stopped system adds nothing of its own, so particle 0 is the one emitted by hand. It is
    // still simulated.
    ps->Stop();
    ps->main.startSpeed = 0;
    ps->main.gravityModifier = 1;
    ps->Emit(1);
    world.RunFrames(60);
    // A fall from rest for 1 s covers 9.81 / 2, about 4.9; the tolerance leaves room for stepping
    // by frames.
    EXPECT_NEAR(ps->particles()[0].position.y, -4.9f, 0.2f);
}

TEST_F(ParticleSystemTest, CollisionsAreCountedAndPassedOn) {
    auto* ps = Make("Water");
    // The receiver sits on the system's own object, and is told which object was hit.
    auto* counter = ps->gameObject()->AddComponent<Counter>();
    auto* wall = engine::GameObject::Create("Wall");
    ps->ReportCollision(wall);
    ps->ReportCollision(wall);
    EXPECT_EQ(ps->collisionCount(), 2);
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(counter->last, wall);
}
