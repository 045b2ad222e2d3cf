/*
 * Checks three level helpers inside a fully booted game: a trigger that turns level signals into
 * listener calls, a camera shake that ends by itself, and a collision helper that passes contacts
 * on to optional callbacks. Each test builds and boots its own harness, moves time forward by
 * hand, and then reads counters or component fields. The order matters: listeners must be in place
 * before the signal or contact they count.
 */
#include "ShellFixture.h"

#include "camera/CameraNoise.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/helpers/CollisionHelper.h"
#include "game/helpers/LevelTriggerView.h"
#include "game/helpers/VirtualCameraShake.h"
#include "game/signals/LevelTriggerCustomSignals.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"

using testsupport::GameHarness;

TEST(LevelHelpers, TheLevelTriggerFiresOnItsLevelsSignals) {
    GameHarness game(StubOptions());
    game.Boot();
    int started = 0, success = 0, failed = 0, custom = 0;
    bool hooked = false;
    ASSERT_TRUE(game.RunUntil([&] {
        auto* trigger = game.World().FindObjectOfType<game::LevelTriggerView>();
        // The predicate is run again and again until the level has started, so the flag keeps the
        // listeners from being added twice. A second registration would make started 2 instead of
        // 1.
        if (trigger != nullptr && !hooked) {
            hooked = true;
            trigger->OnLevelStart.AddListener([&] { ++started; });
            trigger->OnLevelSuccess.AddListener([&] { ++success; });
            trigger->OnLevelFail.AddListener([&] { ++failed; });
            trigger->OnCustom1.AddListener([&] { ++custom; });
        }
        return game.CountSignal("Level_Signals.Started") == 1;
    }));
    game.Get<game::LevelTriggerCustomSignals>()->custom1.Dispatch();
    game.Get<game::LevelTriggerCustomSignals>()->custom1.Dispatch();
    game.Dispatch("Level_Signals.Failed");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(custom, 2);
    EXPECT_EQ(success, 0);
}

TEST(LevelHelpers, AShakeEndsHalfASecondOfRealTimeLaterAtAnyTimeScale) {
    GameHarness game(StubOptions());
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunFrames(1);
    auto* shake = game.World().FindObjectOfType<game::VirtualCameraShake>();
    auto* noise = game.World().FindObjectOfType<camera::CameraNoise>();
    ASSERT_TRUE(shake != nullptr && noise != nullptr);
    // At a quarter of the speed, 0.4 s and 0.6 s of real time are only 0.1 s and 0.15 s of scaled
    // time. A shake timed by scaled time would still be running at the last check.
    engine::Time::SetTimeScale(0.25f);
    shake->Shake();
    EXPECT_EQ(noise->amplitudeGain, 1);
    EXPECT_EQ(noise->frequencyGain, 1);
    game.RunSeconds(0.4);
    EXPECT_EQ(noise->amplitudeGain, 1);
    game.RunSeconds(0.2);
    EXPECT_EQ(noise->amplitudeGain, 0);
    EXPECT_EQ(noise->frequencyGain, 0);
    // The time scale is static and outlives this game. The checks above are EXPECTs, so this line
    // is reached even when one of them fails.
    engine::Time::SetTimeScale(1);
}

TEST(LevelHelpers, TheCollisionHelperForwardsContactsOnlyToSubscribers) {
    GameHarness game(StubOptions());
    game.Boot();
    auto* a = engine::GameObject::Create("A");
    a->AddComponent<physics::BoxCollider>()->isTrigger = true;
    auto* helper = a->AddComponent<game::CollisionHelper>();
    auto* b = engine::GameObject::Create("B");
    b->AddComponent<physics::BoxCollider>();
    auto* body = b->AddComponent<physics::Rigidbody>();
    body->useGravity = false;
    body->isKinematic = true;
    game.RunFrames(3); // no subscriber: the contacts are ignored
    // B leaves A before the callbacks are set, so its return below is a fresh enter and not the
    // continuation of an old contact.
    b->transform()->SetPosition({10, 0, 0});
    game.RunFrames(3);
    int enters = 0, stays = 0, exits = 0;
    helper->TriggerEnterEvent = [&](physics::Collider&) { ++enters; };
    helper->TriggerStayEvent = [&](physics::Collider&) { ++stays; };
    helper->TriggerExitEvent = [&](physics::Collider&) { ++exits; };
    b->transform()->SetPosition({0, 0, 0});
    game.RunFrames(3);
    b->transform()->SetPosition({10, 0, 0});
    game.RunFrames(3);
    EXPECT_EQ(enters, 1);
    EXPECT_GE(stays, 1);
    EXPECT_EQ(exits, 1);
}
