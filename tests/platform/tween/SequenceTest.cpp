/*
 * Runs sequences frame by frame in a test world and checks positions, callback order and lifetime.
 * Parts are laid on a timeline by appending, joining or inserting, and nothing moves until the
 * world runs frames. The later tests cover what ends a sequence early: a kill by target, a
 * destroyed target, or a kill from one of its own callbacks.
 */
#include "tween/Sequence.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tween::Ease;
using tween::Sequence;
using tween::Tween;

constexpr int kSecond = 60;

class SequenceTest : public ::testing::Test {
protected:
    // Must stay above t: members are initialised in this order, and Create is given no world, so
    // one has to exist first.
    engine::World world;
    engine::Transform& t = *engine::GameObject::Create("Thing")->transform();
    std::string log;
};

TEST_F(SequenceTest, PlaysItsPartsAtTheirTimes) {
    Sequence s = Sequence::Create();
    // The timeline is: both first moves 0 to 0.4 s, the second Y move 0.4 to 0.6 s, the interval
    // to 0.7 s, then "c". InsertCallback takes an absolute time, so "a" lands at 0.3 s although it
    // is added last.
    s.Append(Tween::MoveY(t, -1.5f, 0.4f).SetEase(Ease::Linear))
        .Join(Tween::MoveX(t, 2, 0.4f).SetEase(Ease::Linear))
        .Append(Tween::MoveY(t, 0.5f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { log += "b"; }))
        .AppendInterval(0.1f)
        .AppendCallback([&] { log += "c"; })
        .InsertCallback(0.3f, [&] { log += "a"; });
    bool done = false;
    s.OnComplete([&] { done = true; });

    world.RunFrames(12); // 0.2 s
    EXPECT_NEAR(t.position().y, -0.75f, 1e-2f);
    EXPECT_NEAR(t.position().x, 1, 1e-2f);
    EXPECT_EQ(log, "");
    world.RunFrames(7); // past 0.3 s
    EXPECT_EQ(log, "a");
    world.RunFrames(6); // 0.4 s and a frame: the second move has begun from -1.5
    // 25 frames have run, one of them in the second move, which lasts 12 frames and covers 2
    // units.
    EXPECT_NEAR(t.position().y, -1.5f + 2.0f / 12, 1e-2f);
    EXPECT_NEAR(t.position().x, 2, 1e-4f);
    world.RunFrames(11); // 0.6 s
    EXPECT_NEAR(t.position().y, 0.5f, 1e-4f);
    EXPECT_EQ(log, "ab");
    EXPECT_TRUE(s.IsActive());
    world.RunFrames(5);
    EXPECT_FALSE(done);
    world.RunFrames(2); // 0.7 s
    EXPECT_EQ(log, "abc");
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertPlacesATweenAtATime) {
    Sequence s = Sequence::Create();
    s.Insert(0.5f, Tween::MoveX(t, 1, 0.5f).SetEase(Ease::Linear));
    // 29 frames stop just short of the 0.5 s start; the next 16 reach 0.75 s, half way through the
    // move.
    world.RunFrames(kSecond / 2 - 1);
    EXPECT_FLOAT_EQ(t.position().x, 0);
    world.RunFrames(kSecond / 4 + 1);
    EXPECT_NEAR(t.position().x, 0.5f, 2e-2f);
}

TEST_F(SequenceTest, RestartAndYoyoLoops) {
    Sequence restart = Sequence::Create();
    restart.Append(Tween::MoveX(t, 1, 0.5f)).Append(Tween::MoveX(t, 2, 0.5f));
    restart.SetLoops(2);
    world.RunFrames(kSecond + kSecond / 4 + 1); // a quarter into the second loop: back on the first move
    // The second move runs from 1 to 2, so a value below 1 can only come from the first move
    // playing again from its old start.
    EXPECT_LT(t.position().x, 1);
    world.RunFrames(kSecond);
    EXPECT_FLOAT_EQ(t.position().x, 2);

    engine::Transform& u = *engine::GameObject::Create("Yoyo")->transform();
    int calls = 0;
    Sequence yoyo = Sequence::Create();
    yoyo.Append(Tween::MoveY(u, 1, 0.5f)).Append(Tween::MoveY(u, 3, 0.5f)).AppendCallback([&] { ++calls; });
    yoyo.SetLoops(2, tween::LoopType::Yoyo);
    world.RunFrames(kSecond + kSecond / 2);
    EXPECT_NEAR(u.position().y, 1, 1e-3f); // half way back
    world.RunFrames(kSecond / 2 + 1);
    EXPECT_NEAR(u.position().y, 0, 1e-4f);
    // The callback sits at the turning point, and forward and backward passes together run it
    // once.
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, KillByTargetOfAPartKillsTheSequence) {
    int calls = 0;
    Sequence s = Sequence::Create();
    s.Append(Tween::MoveX(t, 1, 0.5f)).AppendCallback([&] { ++calls; });
    world.RunFrames(5);
    EXPECT_TRUE(Tween::IsTweening(&t));
    // The count is of whole sequences here, not of parts.
    EXPECT_EQ(Tween::KillTarget(&t), 1);
    EXPECT_FALSE(s.IsActive());
    world.RunFrames(kSecond);
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, DiesWithAPartsTargetWithoutCallingBack) {
    engine::GameObject* go = engine::GameObject::Create("Doomed");
    int calls = 0;
    Sequence s = Sequence::Create();
    // The scale has already finished when the callback destroys its target at 0.5 s, yet the
    // sequence still dies, so neither the later callback nor OnComplete runs.
    s.Append(Tween::Scale(*go->transform(), 0.05f, 0.5f))
        .AppendCallback([&] { engine::Destroy(go); })
        .AppendInterval(0.2f)
        .AppendCallback([&] { ++calls; });
    s.OnComplete([&] { ++calls; });
    world.RunFrames(kSecond);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbackMayKillItsOwnSequence) {
    int calls = 0;
    Sequence s = Sequence::Create();
    // Both callbacks are due at time 0, so the kill has to take effect between two parts of the
    // same frame.
    s.AppendCallback([&] { s.Kill(); }).AppendCallback([&] { ++calls; }).Append(Tween::MoveX(t, 1, 0.1f));
    world.RunFrames(kSecond);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(t.position().x, 0);
}

} // namespace
