/*
 * Drives virtual cameras through a real engine World and checks what reaches the output camera.
 * The fixture puts an engine Camera and a CameraBrain on one object; tests add VirtualCamera
 * objects, run frames, then read the brain's transform and the lens. A change to a virtual camera
 * shows in the output only once a frame has run. Time scale and the random generator are global
 * state, so the fixture resets the scale around each test and the noise tests seed before they add
 * noise.
 */
#include "camera/CameraBrain.h"
#include "camera/CameraFraming.h"
#include "camera/CameraNoise.h"
#include "camera/RegisterTypes.h"
#include "camera/VirtualCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "tween/Tween.h"

#include <gtest/gtest.h>

namespace {

using camera::CameraBrain;
using camera::VirtualCamera;
using engine::Vector3;

// Counts frames, not time: the tests take a frame as 1/60 s, so 60 frames bring the two-second
// default blend to its middle.
constexpr int kSecond = 60;

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetTimeScale(1);
        engine::GameObject* out = engine::GameObject::Create("Main Camera");
        lens = out->AddComponent<engine::Camera>();
        brain = out->AddComponent<CameraBrain>();
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // AddComponent enables the camera at once, so the order of these calls is also the order of
    // enabling, which settles ties in priority. Priority and field of view are set after that, but
    // before the next frame in which the brain chooses.
    VirtualCamera* MakeVirtual(const char* name, int priority, const Vector3& at, float fov = 60) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<VirtualCamera>();
        cam->priority = priority;
        cam->fieldOfView = fov;
        return cam;
    }
    [[nodiscard]] Vector3 OutputPosition() const { return brain->transform()->position(); }

    // Built anew for each test before SetUp runs. The pointers below only observe objects and are
    // never deleted here.
    engine::World world;
    engine::Camera* lens = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndCutsAtStart) {
    MakeVirtual("Low", 5, {0, 0, 0}, 30);
    VirtualCamera* high = MakeVirtual("High", 11, {1, 2, 3}, 45);
    // No camera was live before this frame, so there is nothing to blend from and the output takes
    // the winner's exact pose at once.
    world.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(OutputPosition(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(lens->fieldOfView, 45);
    EXPECT_EQ(CameraBrain::First(), brain);
    EXPECT_EQ(brain->OutputCamera(), lens);
}

TEST_F(CameraRigTest, PriorityChangeBlendsOverTheDefaultBlendTimeInRealTime) {
    VirtualCamera* main = MakeVirtual("Main", 11, {0, 0, 0}, 40);
    MakeVirtual("Secondary", 10, {10, 0, 0}, 60);
    // Makes Main live first. Without this frame the later priority change would be settled in the
    // very first choice, which cuts.
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 2);

    // Going from 11 to 9 leaves Secondary, at 10, as the highest.
    main->priority = 9;
    engine::Time::SetTimeScale(0); // the blend runs on real time
    // This frame starts the blend at weight zero: Secondary is already the active camera while the
    // output has not yet moved.
    world.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject()->name, "Secondary");
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(OutputPosition().x, 0, 1e-4f);

    world.RunFrames(kSecond); // half way: ease in-out is at one half
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(OutputPosition().x, 5, 0.05f);
    EXPECT_NEAR(lens->fieldOfView, 50, 0.1f);

    // 60 + 58 = 118 frames after the blend began, two short of the 120 it takes. Three more make
    // 121, which passes the end even if the summed frame times round slightly low.
    world.RunFrames(kSecond - 2);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_LT(OutputPosition().x, 10);
    world.RunFrames(3);
    EXPECT_FALSE(brain->IsBlending());
    // Compared exactly: once the blend is over the output holds the camera's own position, not an
    // almost finished mix.
    EXPECT_EQ(OutputPosition(), Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(lens->fieldOfView, 60);
}

TEST_F(CameraRigTest, ScaledBlendStopsAtTimeScaleZero) {
    VirtualCamera* main = MakeVirtual("Main", 11, {0, 0, 0});
    MakeVirtual("Secondary", 10, {10, 0, 0});
    brain->ignoreTimeScale = false;
    world.RunFrames(1);
    main->priority = 9;
    engine::Time::SetTimeScale(0);
    // Three seconds of frames would outlast the two-second blend on real time, so an output still
    // at the start shows that scaled time drives it.
    world.RunFrames(3 * kSecond);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(OutputPosition().x, 0, 1e-4f);
}

TEST_F(CameraRigTest, TiesGoToTheLastEnabledAndDisablingHandsOver) {
    VirtualCamera* a = MakeVirtual("A", 10, {1, 0, 0});
    VirtualCamera* b = MakeVirtual("B", 10, {2, 0, 0});
    brain->defaultBlendTime = 0; // cut
    world.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Disabling takes b out of the choice, though its priority still equals that of a.
    b->SetEnabled(false);
    world.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(OutputPosition(), Vector3(1, 0, 0));
    // b comes back before a, so a is now the last one enabled and wins the tie, although it was
    // created first.
    a->SetEnabled(false);
    b->SetEnabled(true);
    a->SetEnabled(true);
    world.RunFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraRigTest, DestroyedLiveCameraBlendsFromWhereTheOutputWas) {
    VirtualCamera* main = MakeVirtual("Main", 11, {0, 0, 0});
    MakeVirtual("Other", 10, {4, 0, 0});
    world.RunFrames(1);
    engine::Destroy(main->gameObject());
    // The first of these 60 frames starts the blend, so the output ends about one frame short of
    // the middle of the way from 0 to 4. The tolerance of 0.1 covers that.
    world.RunFrames(kSecond);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(OutputPosition().x, 2, 0.1f);
    // Together 122 frames, past the 120 of the blend.
    world.RunFrames(kSecond + 2);
    EXPECT_EQ(OutputPosition(), Vector3(4, 0, 0));
}

TEST_F(CameraRigTest, NoiseShakesByTheGainsAndIsStillAtZero) {
    VirtualCamera* cam = MakeVirtual("Main", 10, {0, 5, 0});
    // Seeded before the noise component exists, so whatever it draws from the shared generator is
    // repeatable.
    engine::Random::Seed(3);
    auto* noise = cam->gameObject()->AddComponent<camera::CameraNoise>();
    // The gains are still at their defaults here, so the exact match below also shows that a new
    // noise component leaves the camera still.
    world.RunFrames(10);
    EXPECT_EQ(OutputPosition(), Vector3(0, 5, 0));

    noise->amplitudeGain = 1;
    noise->frequencyGain = 1;
    float furthest = 0;
    // Samples each frame and keeps the largest offset, because noise can pass close to zero in any
    // single frame.
    for (int i = 0; i < kSecond; ++i) {
        world.RunFrames(1);
        furthest = std::max(furthest, engine::Distance(OutputPosition(), Vector3(0, 5, 0)));
    }
    EXPECT_GT(furthest, 0.01f);
    // Each axis can move by up to the amplitude, so the offset is at most amplitude times the
    // square root of 3: an amplitude of 0.5 would allow about 0.866. The gain of 1 leaves this
    // unchanged.
    EXPECT_LE(furthest, noise->amplitude * std::sqrt(3.0f) + 1e-4f);

    // A delayed real-time call switches it off again, as the level shake does.
    tween::Tween::DelayedCall(0.5f, [noise] { noise->amplitudeGain = noise->frequencyGain = 0; }, true);
    // The call fires after about 30 of these 60 frames, which leaves time for the output to return
    // to rest.
    world.RunFrames(kSecond);
    EXPECT_NEAR(engine::Distance(OutputPosition(), Vector3(0, 5, 0)), 0, 1e-5f);
}

TEST(CameraNoiseSeed, RepeatableUnderASeed) {
    // Each run builds and drops a World of its own, so no object or noise state carries over. The
    // position is returned by value, before the world goes away.
    auto run = [](uint64_t seed) {
        engine::World w;
        engine::GameObject* out = engine::GameObject::Create("Out");
        out->AddComponent<engine::Camera>();
        auto* b = out->AddComponent<CameraBrain>();
        engine::Random::Seed(seed);
        auto* cam = engine::GameObject::Create("V")->AddComponent<VirtualCamera>();
        auto* noise = cam->gameObject()->AddComponent<camera::CameraNoise>();
        noise->amplitudeGain = noise->frequencyGain = 1;
        w.RunFrames(20);
        return b->transform()->position();
    };
    const Vector3 first = run(5);
    // Exact equality holds only while both runs draw the same random numbers in the same order and
    // run the same number of frames.
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

TEST_F(CameraRigTest, FramingKeepsTheDistanceBehindTheFollowTarget) {
    VirtualCamera* cam = MakeVirtual("Main", 10, {0, 0, 0});
    engine::Transform* target = engine::GameObject::Create("Target")->transform();
    target->SetPosition({0, 0, 20});
    cam->follow = target;
    auto* framing = cam->gameObject()->AddComponent<camera::CameraFraming>();
    framing->cameraDistance = 5;
    world.RunFrames(1);
    // The camera has no rotation and looks along +z, so its place is the target's z less the
    // distance: 20 - 5 = 15. Its own starting position does not matter.
    EXPECT_NEAR(engine::Distance(OutputPosition(), Vector3(0, 0, 15)), 0, 1e-4f);

    // Zooming tweens the distance, as a level's focuser does.
    tween::Tween::To([framing] { return framing->cameraDistance; }, [framing](float d) { framing->cameraDistance = d; },
                     2, 1, framing->LifetimeToken());
    // The target jumps while the distance is still shrinking from 5 to 2, so both changes must
    // show in the result: x follows to 3 and z ends at 20 - 2 = 18.
    target->SetPosition({3, 0, 20});
    // One frame beyond the one-second tween, so the distance has reached its end value.
    world.RunFrames(kSecond + 1);
    EXPECT_NEAR(engine::Distance(OutputPosition(), Vector3(3, 0, 18)), 0, 1e-4f);
}

TEST_F(CameraRigTest, FollowWithoutFramingKeepsTheOffsetAndLookAtFaces) {
    VirtualCamera* cam = MakeVirtual("Main", 10, {0, 2, -4});
    engine::Transform* target = engine::GameObject::Create("Target")->transform();
    cam->follow = target;
    cam->lookAt = target;
    // Needed before the target moves: the offset (0, 2, -4) is taken while the target is still at
    // the origin.
    world.RunFrames(1);
    target->SetPosition({5, 0, 0});
    world.RunFrames(1);
    EXPECT_NEAR(engine::Distance(OutputPosition(), Vector3(5, 2, -4)), 0, 1e-4f);
    // Measured from the output's real position, so this checks the aim separately from the follow
    // offset.
    const Vector3 toTarget = engine::Normalized(target->position() - OutputPosition());
    EXPECT_NEAR(engine::Distance(brain->transform()->forward(), toTarget), 0, 1e-4f);
}

TEST_F(CameraRigTest, ReparentedActiveCameraKeepsItsPlacement) {
    engine::Transform* ring = engine::GameObject::Create("Ring")->transform();
    engine::Transform* holder = engine::GameObject::Create("Holder")->transform();
    engine::GameObject* go = engine::GameObject::Create("Cam", ring);
    go->transform()->localPosition = {0, 3, -6};
    go->AddComponent<VirtualCamera>();
    world.RunFrames(1);
    VirtualCamera* active = CameraBrain::First()->ActiveVirtualCamera();
    ASSERT_NE(active, nullptr);
    // Passing true keeps the world placement, so the local values are recomputed for the new
    // parent.
    active->transform()->SetParent(holder, true);
    // Were the camera still a child of the ring, its z would now be -6 + 50 = 44.
    ring->SetPosition({0, 0, 50}); // the ring runs on without the camera
    world.RunFrames(1);
    EXPECT_NEAR(engine::Distance(OutputPosition(), Vector3(0, 3, -6)), 0, 1e-4f);
}

TEST_F(CameraRigTest, RegisteredForSceneFiles) {
    camera::RegisterTypes();
    auto& registry = engine::TypeRegistry::Instance();
    // Scene files refer to components and fields by these strings, so renaming one would break the
    // files that use it.
    for (const char* name : {"VirtualCamera", "CameraNoise", "CameraFraming", "CameraBrain"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
    const auto* type = registry.Find("VirtualCamera");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("priority"), nullptr);
    EXPECT_NE(type->FindField("follow"), nullptr);
    EXPECT_NE(registry.Find("CameraBrain")->FindField("defaultBlendTime"), nullptr);
}

} // namespace
