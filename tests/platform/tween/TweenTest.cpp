/*
 * Drives tweens through a test world in steps of 1/60 s and compares the values they write with
 * hand-worked ones. A tween reads its start through a getter or from a transform, then writes
 * eased values as frames run, so each test sets up its state, starts tweens and only then advances
 * the world. Many checks run one frame beyond the nominal end before expecting completion. Other
 * tests cover kills, destroyed targets, time scale, and callbacks that change the set of running
 * tweens.
 */
#include "tween/Tween.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::Tween;

// Frames of 1/60 s; n seconds take 60 n frames.
constexpr int kSecond = 60;

class TweenTest : public ::testing::Test {
protected:
    // The time scale is static state that outlives a test's world, so it is reset on both sides;
    // one test below sets it to 0.
    void SetUp() override { engine::Time::SetTimeScale(1); }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    engine::Transform& MakeTransform(const char* name = "Thing") { return *engine::GameObject::Create(name)->transform(); }

    // A float tween 0 -> 1 through `value`.
    Tween FloatTween(float duration) {
        // The lambdas hold this, so the tween works on the fixture's value. The start is whatever
        // value holds when the tween reads it, not a fixed 0, which is why some tests set value
        // first.
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, 1, duration);
    }

    engine::World world;
    float value = 0;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTweenEndsExactly) {
    int completions = 0;
    FloatTween(1).OnComplete([&] { ++completions; });
    world.RunFrames(kSecond / 2);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    world.RunFrames(kSecond / 2 + 1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
    // Frames after the end must not run the completion callback again.
    world.RunFrames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CustomEaseByFunctionAndByKeys) {
    // The function maps time to progress: at half time it returns 0.25, and from 0 to 1 that is
    // also the value.
    FloatTween(1).SetEase([](float t) { return t * 0.5f; });
    world.RunFrames(kSecond / 2);
    EXPECT_NEAR(value, 0.25f, 1e-3f);

    float other = 0;
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 10, 1).SetEase(tween::Curve::Linear());
    world.RunFrames(kSecond / 4);
    EXPECT_NEAR(other, 2.5f, 1e-2f);
}

struct LoopCase {
    int loops;
    LoopType type;
    float end;
};

TEST_F(TweenTest, LoopsAndYoyoEndValues) {
    // With Yoyo an even number of loops ends back at the start and an odd number at the target;
    // Restart ends at the target for both counts tried.
    const LoopCase cases[] = {{1, LoopType::Restart, 1}, {3, LoopType::Restart, 1}, {2, LoopType::Yoyo, 0},
                              {3, LoopType::Yoyo, 1},    {4, LoopType::Yoyo, 0}};
    for (const auto& c : cases) {
        // The previous case may have left value at 1, which would become this tween's start.
        value = 0;
        int completions = 0;
        FloatTween(0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        // Each loop takes 30 frames, so 3 loops stop at frame 85 with nothing completed, and the
        // next 6 frames go one past the end at 90.
        world.RunFrames(kSecond / 2 * c.loops - 5);
        EXPECT_EQ(completions, 0) << c.loops;
        world.RunFrames(6);
        EXPECT_FLOAT_EQ(value, c.end) << c.loops << " loops";
        EXPECT_EQ(completions, 1) << c.loops;
    }
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
    bool completed = false;
    Tween t = FloatTween(1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    world.RunFrames(kSecond + kSecond / 4);
    // After 1.25 s the tween is a quarter of the way back, at 0.75; half a second later, at 1.75
    // s, it is at 0.25.
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    world.RunFrames(kSecond / 2);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    world.RunFrames(kSecond * 10);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, EndlessRestartJumpsBackToStart) {
    // No loop type is given, and the result shows the default is to restart: 1.25 s gives 0.25,
    // where a yoyo would give 0.75.
    FloatTween(1).SetEase(Ease::Linear).SetLoops(-1);
    world.RunFrames(kSecond + kSecond / 4);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueAfterIt) {
    Tween t = FloatTween(1).SetEase(Ease::Linear).SetDelay(0.5f);
    world.RunFrames(kSecond / 4);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(t.IsActive());
    // A waiting tween counts as active but not as playing.
    EXPECT_FALSE(t.IsPlaying());
    value = 0.5f; // moved by someone else during the delay
    world.RunFrames(kSecond / 4 + kSecond / 2);
    // One second has passed, half of it delay, so the tween is half way from 0.5 to 1. Had it read
    // its start at creation, the value would be 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-2f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, KillNeverCompletesUnlessAsked) {
    int completions = 0;
    Tween a = FloatTween(1).OnComplete([&] { ++completions; });
    world.RunFrames(10);
    a.Kill();
    const float stopped = value;
    world.RunFrames(kSecond);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(value, stopped);
    EXPECT_FALSE(a.IsActive());
    a.Kill(); // a gone handle
    // A default-made handle refers to no tween, and asking it to complete must do nothing as well.
    Tween().Kill(true);

    // This tween starts from where the killed one stopped. Kill(true) jumps to the end value and
    // runs the completion callback at once, with no further frame.
    Tween b = FloatTween(1).OnComplete([&] { ++completions; });
    world.RunFrames(10);
    b.Kill(true);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    engine::Transform& a = MakeTransform("A");
    engine::Transform& b = MakeTransform("B");
    int completions = 0;
    Tween::MoveX(a, 10, 1).OnComplete([&] { ++completions; });
    Tween::Scale(a, 2, 1).OnComplete([&] { ++completions; });
    Tween::MoveX(b, 10, 1).OnComplete([&] { ++completions; });
    float v = 0;
    // A setter tween has no transform of its own to be found by; SetTarget makes it the third one
    // that KillTarget counts for a.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetTarget(&a);
    world.RunFrames(10);
    EXPECT_TRUE(Tween::IsTweening(&a));
    EXPECT_EQ(Tween::KillTarget(&a), 3);
    EXPECT_FALSE(Tween::IsTweening(&a));
    EXPECT_TRUE(Tween::IsTweening(&b));
    const Vector3 stopped = a.position();
    world.RunFrames(kSecond + 1);
    EXPECT_EQ(a.position(), stopped);
    EXPECT_FLOAT_EQ(b.position().x, 10);
    // Only the tween on b reaches its end; the killed ones leave their callbacks unrun.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::KillTarget(nullptr), 0);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    engine::GameObject* go = engine::GameObject::Create("Doomed");
    int calls = 0;
    Tween t = Tween::Scale(*go->transform(), 0.1f, 0.5f).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    world.RunFrames(5);
    const int before = calls;
    engine::Destroy(go);
    EXPECT_FALSE(t.IsActive());
    // No frame has run since Destroy, so the tween must count as dead from the call itself. The
    // line also still reads go, which relies on the object not being freed until a later frame.
    EXPECT_FALSE(Tween::IsTweening(go->transform()));
    world.RunFrames(kSecond);
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, SetterTweenDiesWithItsLifetimeToken) {
    engine::GameObject* go = engine::GameObject::Create("Holder");
    int sets = 0;
    bool completed = false;
    // The getter returns a constant and the setter only counts, so sets equals the number of
    // frames in which the tween wrote. The token is the tween's only tie to the object.
    Tween::To([] { return 0.0f; }, [&](float) { ++sets; }, 1, 1, go->transform()->LifetimeToken())
        .OnComplete([&] { completed = true; });
    world.RunFrames(5);
    EXPECT_EQ(sets, 5);
    engine::Destroy(go);
    world.RunFrames(kSecond);
    EXPECT_LE(sets, 6); // the frame of the Destroy call may still set
    EXPECT_FALSE(completed);

    // Linked to an object: dead from the Destroy call on.
    engine::GameObject* other = engine::GameObject::Create("Other");
    int otherSets = 0;
    Tween::To([] { return 0.0f; }, [&](float) { ++otherSets; }, 1, 1).SetLink(other);
    world.RunFrames(2);
    engine::Destroy(other);
    world.RunFrames(10);
    // Unlike the token above, a link allows no extra write after Destroy: the count stays at the
    // two frames run before it.
    EXPECT_EQ(otherSets, 2);
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunAtTimeScaleZero) {
    float scaled = 0;
    float unscaled = 0;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetUnscaled();
    bool realTimeCall = false;
    bool gameTimeCall = false;
    // The last argument makes the delay run on unscaled time.
    Tween::DelayedCall(0.5f, [&] { realTimeCall = true; }, true);
    Tween::DelayedCall(0.5f, [&] { gameTimeCall = true; });
    engine::Time::SetTimeScale(0);
    // 28 frames stay short of the 30 that half a second takes, and the next 3 pass it.
    world.RunFrames(kSecond / 2 - 2);
    EXPECT_FALSE(realTimeCall);
    world.RunFrames(3);
    EXPECT_TRUE(realTimeCall);
    world.RunFrames(kSecond);
    EXPECT_FALSE(gameTimeCall);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    engine::Time::SetTimeScale(1);
    // The game-time call has gained nothing while the scale was 0, so it needs its full half
    // second from here.
    world.RunFrames(kSecond / 2 + 1);
    EXPECT_TRUE(gameTimeCall);
}

TEST_F(TweenTest, KillAllKillsDelayedCallsWithoutRunningThem) {
    int calls = 0;
    Tween handle = Tween::DelayedCall(1, [&] { ++calls; });
    Tween::DelayedCall(0.5f, [&] { ++calls; }, true);
    FloatTween(1).OnComplete([&] { ++calls; });
    world.RunFrames(5);
    // Delayed calls are counted as tweens: two of them plus the float tween.
    EXPECT_EQ(Tween::KillAll(), 3);
    EXPECT_FALSE(handle.IsActive());
    world.RunFrames(2 * kSecond);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedCallOfZeroRunsInTheNextTweensPhase) {
    bool called = false;
    Tween::DelayedCall(0, [&] { called = true; });
    // Even with no delay the callback is not run inside DelayedCall, so a caller can finish its
    // own work first.
    EXPECT_FALSE(called);
    world.RunFrames(1);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, CompletionMayStartKillAndDestroy) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    bool bCompleted = false;
    bool chainedCompleted = false;
    Tween::MoveX(*b->transform(), 5, 1).OnComplete([&] { bCompleted = true; });
    // This callback runs while tweens are being updated, so killing, destroying and starting
    // tweens here must not upset that update. The chained move ends about 0.2 s in, well before
    // the delayed Destroy of a at about 0.6 s.
    Tween::MoveX(*a->transform(), 5, 0.1f).OnComplete([&] {
        Tween::KillTarget(b->transform());
        engine::Destroy(b);
        Tween::MoveY(*a->transform(), 3, 0.1f).OnComplete([&] { chainedCompleted = true; });
        engine::Destroy(a, 0.5f);
    });
    world.RunFrames(kSecond);
    EXPECT_FALSE(bCompleted);
    EXPECT_TRUE(chainedCompleted);
}

TEST_F(TweenTest, CompletionMayKillEverything) {
    int completions = 0;
    FloatTween(0.1f).OnComplete([&] {
        ++completions;
        Tween::KillAll();
        // Started after KillAll, so it survives, and it comes due about 0.2 s into the run.
        Tween::DelayedCall(0.1f, [&] { ++completions; });
    });
    float other = 0;
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 1, 5).OnComplete([&] { ++completions; });
    world.RunFrames(kSecond);
    EXPECT_EQ(completions, 2); // the first, then the call it started after killing all
}

TEST_F(TweenTest, SeveralTweensDriveOneTransform) {
    engine::Transform& t = MakeTransform();
    // Three tweens share one transform, so each may write only its own axis; writing a whole
    // position would undo the others. At half time Y has already finished while X and Z are half
    // way.
    Tween::MoveX(t, 4, 1).SetEase(Ease::Linear);
    Tween::MoveY(t, -2, 0.5f).SetEase(Ease::Linear);
    Tween::LocalMoveZ(t, 1, 1).SetEase(Ease::Linear);
    world.RunFrames(kSecond / 2);
    EXPECT_NEAR(t.position().x, 2, 1e-2f);
    EXPECT_NEAR(t.position().y, -2, 1e-2f);
    EXPECT_NEAR(t.position().z, 0.5f, 1e-2f);
}

TEST_F(TweenTest, RelativeMoveAddsToTheStart) {
    engine::Transform& t = MakeTransform();
    t.SetPosition({2, 0, 0});
    // A relative end value is an offset: 2 + (-5) = -3.
    Tween::MoveX(t, -5, 0.4f).SetRelative();
    world.RunFrames(kSecond);
    EXPECT_FLOAT_EQ(t.position().x, -3);
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
    engine::Transform& parent = MakeTransform("Parent");
    parent.SetPosition({10, 0, 0});
    engine::GameObject* child = engine::GameObject::Create("Child", &parent);
    Tween::Move(*child->transform(), {1, 2, 3}, 0.5f);
    world.RunFrames(kSecond);
    EXPECT_NEAR(glm::distance(child->transform()->position(), Vector3(1, 2, 3)), 0, 1e-4f);
    Tween::LocalMove(*child->transform(), {1, 0, 0}, 0.5f);
    world.RunFrames(kSecond);
    // The local target (1, 0, 0) lies under a parent at x = 10, so the world position is 11. The
    // move before it gave its target in world space and ignored the parent.
    EXPECT_NEAR(glm::distance(child->transform()->position(), Vector3(11, 0, 0)), 0, 1e-4f);
}

TEST_F(TweenTest, RotationModes) {
    engine::Transform& fast = MakeTransform("Fast");
    engine::Transform& beyond = MakeTransform("Beyond");
    engine::Transform& shortest = MakeTransform("Shortest");
    // The default mode turns -10 degrees to reach 350, so a quarter of the time gives -2.5, read
    // back as 357.5.
    Tween::Rotate(fast, {0, 350, 0}, 1).SetEase(Ease::Linear);
    Tween::Rotate(beyond, {0, 720, 0}, 1, tween::RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tween::LocalRotate(shortest, {0, 0, 90}, 1, tween::RotateMode::Shortest).SetEase(Ease::Linear);
    world.RunFrames(kSecond / 4);
    EXPECT_NEAR(fast.eulerAngles().y, 357.5f, 0.1f); // the short way, backwards
    // FastBeyond360 keeps whole turns: 720 * 0.25 = 180, and at three quarters 540, which also
    // reads as 180.
    EXPECT_NEAR(beyond.eulerAngles().y, 180, 0.1f);
    EXPECT_NEAR(shortest.localEulerAngles().z, 22.5f, 0.1f);
    world.RunFrames(kSecond / 2);
    EXPECT_NEAR(beyond.eulerAngles().y, 180, 0.1f); // second turn
    world.RunFrames(kSecond / 4 + 1);
    EXPECT_NEAR(fast.eulerAngles().y, 350, 0.1f);
    EXPECT_NEAR(engine::Quat::Angle(beyond.rotation(), engine::Quat::Identity()), 0, 0.1f);
    EXPECT_NEAR(shortest.localEulerAngles().z, 90, 0.1f);
}

TEST_F(TweenTest, QuaternionAndAddedRotations) {
    engine::Transform& q = MakeTransform("Q");
    const auto target = engine::Quat::AngleAxis(180, engine::Vec3::forward);
    Tween::RotateQuaternion(q, target, 1);
    engine::Transform& by = MakeTransform("By");
    // Two equal turns overlap on one transform. Each has to add its share per frame, since writing
    // absolute rotations would end at 90 instead of 180.
    Tween::RotateBy(by, {0, 90, 0}, 0.5f, engine::Transform::Space::World);
    Tween::RotateBy(by, {0, 90, 0}, 0.5f, engine::Transform::Space::World);
    world.RunFrames(kSecond + 1);
    EXPECT_NEAR(engine::Quat::Angle(q.rotation(), target), 0, 0.1f);
    EXPECT_NEAR(by.eulerAngles().y, 180, 0.1f); // both turns count
}

TEST_F(TweenTest, ScaleUniformAndVector) {
    engine::Transform& t = MakeTransform();
    Tween::Scale(t, 0.5f, 0.3f).SetEase(Ease::OutBack);
    world.RunFrames(kSecond / 2);
    // Compared exactly: though OutBack overshoots on the way, the last write must be the end value
    // itself, without rounding left over.
    EXPECT_EQ(t.localScale, Vector3(0.5f));
    Tween::Scale(t, Vector3(1, 2, 3), 0.3f);
    world.RunFrames(kSecond / 2);
    EXPECT_EQ(t.localScale, Vector3(1, 2, 3));
}

TEST_F(TweenTest, JumpArcsAndLands) {
    engine::Transform& t = MakeTransform();
    Tween::Jump(t, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    world.RunFrames(kSecond / 2);
    EXPECT_NEAR(t.position().x, 2, 1e-2f);
    // The arc peaks at height 2 half way along, while X moves evenly from 0 to 4.
    EXPECT_NEAR(t.position().y, 2, 1e-2f);
    world.RunFrames(kSecond / 2 + 1);
    EXPECT_NEAR(glm::distance(t.position(), Vector3(4, 0, 0)), 0, 1e-5f);
}

TEST_F(TweenTest, PunchesAndShakesReturnToTheStart) {
    // Shakes draw on random numbers, so a fixed seed makes each run repeat.
    engine::Random::Seed(7);
    engine::Transform& p = MakeTransform("P");
    engine::Transform& r = MakeTransform("R");
    engine::Transform& s = MakeTransform("S");
    engine::Transform& shake = MakeTransform("Shake");
    // Set before the punch starts, so that the return to a start other than the origin is tested.
    p.localPosition = {1, 1, 1};
    Tween::PunchPosition(p, engine::Vec3::up * 1.25f, 0.75f, 1, 1).SetEase(Ease::OutQuart);
    Tween::PunchRotation(r, engine::Vec3::right * 15.0f, 0.75f, 5, 1);
    Tween::PunchScale(s, Vector3(0.5f), 0.5f);
    Tween::ShakePosition(shake, 0.6f, Vector3(35), 10, 90, false, true);
    float furthest = 0;
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        world.RunFrames(1);
        furthest = std::max(furthest, glm::length(shake.localPosition));
        highest = std::max(highest, p.localPosition.y);
    }
    EXPECT_GT(furthest, 5);
    // Each axis may reach 35, so the longest possible offset is the cube's diagonal, about 60.6.
    EXPECT_LE(furthest, 35 * std::sqrt(3.0f) + 1e-3f);
    EXPECT_GT(highest, 1.5f);
    // 90 frames in all, or 1.5 s, outlast the longest of these tweens, 0.75 s.
    world.RunFrames(kSecond);
    EXPECT_NEAR(glm::distance(p.localPosition, Vector3(1, 1, 1)), 0, 1e-5f);
    EXPECT_NEAR(engine::Quat::Angle(r.localRotation, engine::Quat::Identity()), 0, 1e-2f);
    EXPECT_NEAR(glm::distance(s.localScale, Vector3(1)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(shake.localPosition), 0, 1e-5f);
}

TEST_F(TweenTest, StraightPathRunsAtConstantSpeed) {
    engine::Transform& t = MakeTransform();
    Tween::Path(t, {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    world.RunFrames(kSecond / 2);
    // The path starts at the transform's own position, so its legs are 1 and 3 long. Half of 4 is
    // 2, one unit up the second leg; equal time per leg would put it at the corner (1, 0, 0).
    EXPECT_NEAR(glm::distance(t.position(), Vector3(1, 1, 0)), 0, 2e-2f);
    world.RunFrames(kSecond / 2 + 1);
    EXPECT_NEAR(glm::distance(t.position(), Vector3(1, 3, 0)), 0, 1e-5f);
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsPoints) {
    engine::Transform& t = MakeTransform();
    const std::vector<Vector3> points{{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
    Tween::Path(t, points, 1, tween::PathType::CatmullRom, 10).SetEase(Ease::Linear);
    float nearest = 1e9f;
    for (int i = 0; i < kSecond; ++i) {
        world.RunFrames(1);
        // The point can fall between two frames. The straight legs add up to about 8.5, so at even
        // speed a frame covers about 0.14, and the nearest sample should be within about 0.07.
        nearest = std::min(nearest, glm::distance(t.position(), points[1]));
    }
    EXPECT_LT(nearest, 0.1f);
    world.RunFrames(2);
    EXPECT_NEAR(glm::distance(t.position(), points[2]), 0, 1e-5f);
}

TEST_F(TweenTest, CounterWritesRoundedTextWithAndWithoutSeparators) {
    std::string with;
    std::string without;
    std::vector<std::string> seen;
    Tween::Counter(0, 1234, 1, [&](const std::string& s) { with = s; seen.push_back(s); });
    // The final false turns the thousands separators off; this counter also runs downwards.
    Tween::Counter(1500, 0, 1, [&](const std::string& s) { without = s; }, false);
    world.RunFrames(kSecond + 1);
    EXPECT_EQ(with, "1,234");
    EXPECT_EQ(without, "0");
    // The text has to be written along the way and not just at the end.
    EXPECT_GT(seen.size(), 10u);
}

TEST_F(TweenTest, ColourAndVectorSetters) {
    engine::Color c = engine::Color::White();
    Tween::ToColor([&] { return c; }, [&](const engine::Color& v) { c = v; }, engine::Color::Clear(), 0.5f)
        .SetEase(Ease::Linear);
    engine::Vector2 anchored{0, 0};
    Tween::ToVector2([&] { return anchored; }, [&](const engine::Vector2& v) { anchored = v; }, {100, 0}, 0.5f)
        .SetEase(Ease::OutBack);
    world.RunFrames(kSecond / 4);
    // 15 of 30 frames have run, so alpha is half way from 1 to 0.
    EXPECT_NEAR(c.a, 0.5f, 1e-2f);
    world.RunFrames(kSecond);
    EXPECT_EQ(c, engine::Color::Clear());
    EXPECT_FLOAT_EQ(anchored.x, 100);
}

// Uses no fixture because it needs to control when each world begins and ends. The tween is left
// running when the first world goes; it must neither be counted nor write to v once the second
// world runs.
TEST(TweenWorlds, ANewWorldStartsWithNoTweens) {
    float v = 0;
    {
        engine::World first;
        Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1);
        EXPECT_EQ(Tween::ActiveCount(), 1);
    }
    engine::World second;
    EXPECT_EQ(Tween::ActiveCount(), 0);
    second.RunFrames(kSecond * 2);
    EXPECT_FLOAT_EQ(v, 0);
}

} // namespace
