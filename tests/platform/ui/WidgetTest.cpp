/*
 * Covers how widgets behave at run time: image size and fill limits, button tints, a replaced
 * button transition and group alpha. The input tests queue a press at the screen centre, run
 * frames and then read the tint from the graphic, so nothing has to be drawn.
 */
#include "UiTest.h"

#include "ui/Text.h"

#include "engine/Time.h"

using WidgetTest = UiTest;

TEST_F(WidgetTest, ImageNativeSizeAndFillAmount) {
    auto* canvas = MakeCanvas("Canvas");
    auto* go = MakeRect("Icon", canvas->transform());
    auto* image = go->AddComponent<ui::Image>();
    image->SetNativeSize(); // no sprite: nothing to size to
    EXPECT_EQ(dynamic_cast<ui::RectTransform*>(go->transform())->sizeDelta, engine::Vector2(100, 100));

    image->SetSprite({"Sprites/Coin", {64, 32}});
    image->SetNativeSize();
    EXPECT_EQ(dynamic_cast<ui::RectTransform*>(go->transform())->sizeDelta, engine::Vector2(64, 32));

    // Values outside 0 to 1 are clamped: 1.5 becomes 1 and -1 becomes 0.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);
    image->SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.0f);
}

TEST_F(WidgetTest, ButtonTintFadesInUnscaledTime) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Play", canvas->transform());
    button->colors.pressedColor = engine::Color(1, 0, 0, 1);
    button->colors.fadeDuration = 0.5f;
    auto* image = button->GetComponent<ui::Image>();
    // Game time stands still from here, so only real time can move the fade. The scale is static
    // and is put back at the end for later tests.
    engine::Time::SetTimeScale(0);

    engine::Input::QueuePointerDown(kCenter);
    world.RunFrames(15); // 0.25 s of real time
    // Half of the 0.5 s fade has passed, so green is midway from 1 to 0. One frame is about 0.033
    // of the fade, which the tolerance of 0.05 covers.
    EXPECT_NEAR(image->tint().g, 0.5f, 0.05f);
    // These frames bring the total to 0.75 s, past the end of the fade, so the tint can be
    // compared exactly.
    world.RunFrames(30);
    EXPECT_EQ(image->tint(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(image->drawnColor(), engine::Color(1, 0, 0, 1));
    engine::Time::SetTimeScale(1);
}

namespace {

// Tints every graphic on its object and below, as a multi-graphic button does.
class TintAllButton : public ui::Button {
protected:
    void DoStateTransition(ui::SelectionState state, bool instant) override {
        // States other than Pressed share the normal colour.
        const engine::Color c = state == ui::SelectionState::Pressed ? colors.pressedColor : colors.normalColor;
        // The graphics are gathered at each transition, so children added after the button are
        // tinted too, as the label in the test below is.
        for (ui::Graphic* g : gameObject()->GetComponentsInChildren<ui::Graphic>())
            g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true, true);
    }
};

} // namespace

TEST_F(WidgetTest, SubclassReplacesTheStateTransition) {
    auto* canvas = MakeCanvas("Canvas");
    auto* go = MakeRect("Multi", canvas->transform(), {0, 0}, {300, 300});
    go->AddComponent<ui::Image>();
    auto* button = go->AddComponent<TintAllButton>();
    button->colors.pressedColor = engine::Color(0, 0, 1, 1);
    // Without a fade the tint is complete after the single frame run below.
    button->colors.fadeDuration = 0;
    auto* label = MakeRect("Label", go->transform())->AddComponent<ui::Text>();
    // The label lies over the same centre point, so it is kept from taking the press itself.
    label->raycastTarget = false;

    engine::Input::QueuePointerDown(kCenter);
    world.RunFrames(1);
    EXPECT_EQ(label->tint(), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(go->GetComponent<ui::Image>()->tint(), engine::Color(0, 0, 1, 1));
}

TEST_F(WidgetTest, GroupFadeSetterClampsAndDims) {
    auto* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<ui::CanvasGroup>();
    auto* text = MakeRect("Label", canvas->transform())->AddComponent<ui::Text>();
    text->SetColor(engine::Color(1, 1, 1, 0.5f));
    group->SetAlpha(2);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    group->SetAlpha(0.5f);
    // The text's own alpha and the group's multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(text->drawnColor().a, 0.25f);
}
