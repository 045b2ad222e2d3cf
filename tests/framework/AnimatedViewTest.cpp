/*
 * Checks the opening transitions of panels made from templates: a fade, a scale, none at all, and
 * a fade that lacks its canvas group. The tests create a panel through Make, step the world by
 * seconds or frames, then read its alpha, its scale or the number of active tweens.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"

using namespace fwtest;

namespace {

class AnimatedViews : public ::testing::Test, public WorldTest {
protected:
    static engine::GameObject* Make(const std::string& key) { return engine::Instantiate(engine::Resources::LoadTemplate("Screens/" + key)); }
};

} // namespace

TEST_F(AnimatedViews, TheFadeEasesOutToFullOpacityInHalfASecond)
{
    auto* panel = Make("Fade");
    auto* group = panel->GetComponent<ui::CanvasGroup>();
    world.RunSeconds(0.25);
    // Halfway through a fade from 0 to 1 this is 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(group->alpha, 0.75f, 0.03f) << "quadratic ease-out at half time";
    world.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(AnimatedViews, NoTransitionLeavesTheTemplatesLook)
{
    auto* panel = Make("Still");
    world.RunSeconds(0.6);
    // Both values differ from a finished look of 1, so a transition that ran anyway would show.
    EXPECT_FLOAT_EQ(panel->GetComponent<ui::CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(panel->transform()->localScale, engine::Vector3(0.5f));
}

TEST_F(AnimatedViews, TheScaleOvershootsThenSettlesOnTheFirstChildOrTheViewItself)
{
    struct Case {
        std::string key;
        std::string target;  // path below the panel, empty for the panel itself
        double duration;
    };
    for (const Case& c : {Case{"ScaleChild", "Body", 0.5}, Case{"ScaleSelf", "", 1.0}}) {
        auto* panel = Make(c.key);
        auto* view = panel->GetComponent<AnimatedPanel>();
        engine::Transform* target = c.target.empty() ? panel->transform() : panel->transform()->Find(c.target);
        ASSERT_NE(target, nullptr) << c.key;
        EXPECT_EQ(view->_scaleObject.Get(), target) << c.key;
        EXPECT_FLOAT_EQ(target->localScale.x, 0.7f) << c.key;
        float peak = 0;
        // Runs two frames past the end: 32 frames for 0.5 seconds, 62 for 1.0. The peak must be
        // sampled frame by frame, since the scale is back at 1 by the end.
        for (int frame = 0; frame < static_cast<int>(c.duration * 60) + 2; ++frame) {
            world.RunFrames(1);
            peak = std::max(peak, target->localScale.x);
        }
        EXPECT_GT(peak, 1.0f) << c.key;
        EXPECT_FLOAT_EQ(target->localScale.x, 1.0f) << c.key;
        engine::Destroy(panel);
        world.RunFrames(1);
    }
}

TEST_F(AnimatedViews, ADestroyedPanelStopsItsTransitions)
{
    Make("Fade");
    Make("ScaleChild");
    world.RunFrames(5);
    EXPECT_EQ(tween::Tween::ActiveCount(), 2);
    for (const char* name : {"Fade (Clone)", "ScaleChild (Clone)"})
        engine::Destroy(engine::GameObject::Find(name));
    world.RunFrames(1);
    EXPECT_EQ(tween::Tween::ActiveCount(), 0);
    // Forty more frames outlast what was left of both half-second transitions, so a leftover step
    // on a destroyed panel would surface here.
    world.RunFrames(40);
}

TEST_F(AnimatedViews, AFadeWithoutACanvasGroupOpensAtOnceAndSaysSo)
{
    auto* panel = Make("FadeWithoutGroup");
    world.RunSeconds(0.6);
    EXPECT_EQ(engine::Log::Count("No canvas group on FadeWithoutGroup (Clone)"), 1);
    EXPECT_EQ(tween::Tween::ActiveCount(), 0);
    EXPECT_NE(panel, nullptr);
}
