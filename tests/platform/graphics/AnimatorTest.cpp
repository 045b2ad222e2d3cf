/*
 * Steps a world frame by frame and checks when Animator changes state and when clip events reach a
 * component on the same object. Machine builds a three-state controller, and the fixture puts it
 * on an object that also carries Head, which records event names. A frame is 1/60 s, so the frame
 * counts in the tests are clip times in disguise. The last test does the same for Animation, which
 * plays clips by name without a controller.
 */
#include "graphics/Animation.h"
#include "graphics/Animator.h"
#include "graphics/IAnimationEventReceiver.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Head : public engine::Component, public graphics::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

// Idle -> Grab on the trigger; Grab's event at 0.25 s; Grab -> RipOff when done;
// RipOff plays at the speed of "RipOffMultiplier".
std::shared_ptr<graphics::AnimatorController> Machine() {
    auto c = std::make_shared<graphics::AnimatorController>();
    c->parameters = {{"Grab", graphics::AnimatorParameterType::Trigger}, {"RipOffMultiplier", graphics::AnimatorParameterType::Float}};
    // A state holds its name, a clip (name, length in seconds, looping, timed events), a speed,
    // and the name of the parameter that scales the speed.
    c->states = {
        {"Idle", {"Idle", 1.0f, true, {}}, 1.0f, ""},
        {"Grab", {"Grab", 0.5f, false, {{0.25f, "GrabbedRoot"}}}, 1.0f, ""},
        {"RipOff", {"RipOff", 1.0f, false, {{0.5f, "FinishedRippingOff"}}}, 1.0f, "RipOffMultiplier"},
    };
    // Grab -> RipOff has no condition; its flag makes it wait for the end of the 0.5 s clip, which
    // is 30 frames.
    c->transitions = {
        {"Idle", "Grab", {{"Grab", graphics::AnimatorConditionMode::If, 0}}, false, 1},
        {"Grab", "RipOff", {}, true, 1},
    };
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        auto* go = engine::GameObject::Create("MachineHead");
        head = go->AddComponent<Head>();
        animator = go->AddComponent<graphics::Animator>();
        animator->SetController(Machine());
    }
    engine::World world;
    Head* head = nullptr;
    graphics::Animator* animator = nullptr;
};

} // namespace

TEST_F(AnimatorTest, TriggerMovesToItsStateAndFiresTheClipEventOnTime) {
    world.RunFrames(5);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Grab");
    world.RunFrames(1); // frame 6 enters Grab
    EXPECT_TRUE(animator->IsInState("Grab"));
    EXPECT_FALSE(animator->GetTrigger("Grab")); // consumed
    world.RunFrames(13);                        // 14 frames of Grab: 0.233 s
    EXPECT_TRUE(head->events.empty());
    world.RunFrames(2); // 16 frames: 0.267 s
    ASSERT_EQ(head->events.size(), 1u);
    EXPECT_EQ(head->events[0], "GrabbedRoot");
    // 16 frames are 16/60 s; divided by the clip length of 0.5 s that is 16/30, about 0.533.
    EXPECT_NEAR(animator->normalizedTime(), 16.0f / 30.0f, 1e-3f);
}

TEST_F(AnimatorTest, StateSpeedFollowsItsFloatParameter) {
    animator->SetTrigger("Grab");
    world.RunFrames(33); // Grab is over; RipOff entered, paused at multiplier 0
    EXPECT_TRUE(animator->IsInState("RipOff"));
    // A whole second at multiplier 0 must not advance RipOff, so its event at 0.5 s stays out.
    world.RunFrames(60);
    EXPECT_EQ(head->events, (std::vector<std::string>{"GrabbedRoot"}));
    animator->SetFloat("RipOffMultiplier", 2);
    // 15 frames would land exactly on the event, 15 x 2/60 = 0.5 s; the sixteenth steps clearly
    // past it.
    world.RunFrames(16); // 0.25 s at double speed passes 0.5 s of the clip
    ASSERT_EQ(head->events.size(), 2u);
    EXPECT_EQ(head->events[1], "FinishedRippingOff");
    EXPECT_EQ(animator->stateHistory(), (std::vector<std::string>{"Idle", "Grab", "RipOff"}));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPlaceAndKeepsTheTrigger) {
    animator->SetEnabled(false);
    animator->SetTrigger("Grab");
    world.RunFrames(30);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->GetTrigger("Grab"));
    // The trigger was kept while disabled, so the first enabled frame takes the transition.
    animator->SetEnabled(true);
    world.RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Grab"));
}

TEST_F(AnimatorTest, AnimatorSpeedScalesEverything) {
    animator->speed = 0.5f;
    animator->Play("Grab");
    // 29 x 0.5/60 is just short of the event at 0.25 s; two more frames reach 31 x 0.5/60 = 0.258
    // s.
    world.RunFrames(29); // 0.242 s of clip
    EXPECT_TRUE(head->events.empty());
    world.RunFrames(2);
    EXPECT_EQ(head->events.size(), 1u);
    // An unknown state name is answered with false.
    EXPECT_FALSE(animator->Play("Missing"));
}

TEST(AnimationTest, PlaysByNameFiresEventsAndStopsAtTheEnd) {
    engine::World world;
    auto* go = engine::GameObject::Create("Barrow");
    auto* head = go->AddComponent<Head>();
    auto* animation = go->AddComponent<graphics::Animation>();
    animation->clips = {{"Roll", 1.0f, true, {{0.0f, "Start"}}}, {"Dizzy", 0.5f, false, {{0.5f, "Done"}}}};
    EXPECT_FALSE(animation->isPlaying()); // no clips when it was enabled

    // Without a name Play takes Roll, here the first clip in the list.
    animation->Play();
    EXPECT_TRUE(animation->IsPlaying("Roll"));
    // 121 frames are just over 2 s, so the event at 0 fires at the start and as the second and
    // third laps begin: three times.
    world.RunFrames(121); // looping: its start event again on every lap
    EXPECT_EQ(head->events.size(), 3u);

    animation->Play("Dizzy");
    // Dizzy lasts 30 frames. Its event sits exactly at the end, so it must still fire before the
    // clip stops.
    world.RunFrames(31);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(head->events.back(), "Done");
    EXPECT_EQ(animation->playHistory(), (std::vector<std::string>{"Roll", "Dizzy"}));
    // No clip has this name, so nothing starts.
    animation->Play("Finish");
    EXPECT_FALSE(animation->isPlaying());
}
