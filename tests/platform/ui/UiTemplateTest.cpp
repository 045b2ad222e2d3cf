/*
 * Loads the "Screens/Panel" template from the test assets, makes live objects from it and compares
 * their fields with the values expected from the template. It then presses the panel's button to
 * see that its call reaches the door in the same tree, both for a panel made from the template and
 * for a copy of a live panel. The fixture registers the component types before a template is
 * loaded.
 */
#include "UiTest.h"

#include "ui/Callable.h"
#include "ui/RegisterTypes.h"
#include "ui/Text.h"

#include "engine/Resources.h"
#include "engine/TypeRegistry.h"

namespace {

class TestDoor : public engine::Component, public ui::Callable {
public:
    TestDoor() { Expose("Open", &TestDoor::Open); }
    void Open() { ++opened; }
    int opened = 0;
};

class UiTemplateTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::RegisterTypes();
        engine::TypeRegistry::Instance().Register<TestDoor>("TestDoor");
        engine::Resources::SetRoot(UI_TEST_ASSETS);
        // The cache outlives a single test, so it is emptied to make templates load from the root
        // just set.
        engine::Resources::ClearCache();
    }
};

} // namespace

TEST_F(UiTemplateTest, TemplateSetsTheWidgetsFields) {
    auto panelTemplate = engine::Resources::LoadTemplate("Screens/Panel");
    ASSERT_NE(panelTemplate, nullptr);
    engine::GameObject* panel = engine::Instantiate(panelTemplate);
    ASSERT_NE(panel, nullptr);
    // The base fixture cleared the log, so a count of zero means that loading and instantiating
    // reported nothing.
    EXPECT_EQ(engine::Log::Captured().size(), 0u);

    EXPECT_NE(dynamic_cast<ui::RectTransform*>(panel->transform()), nullptr);
    EXPECT_EQ(panel->GetComponent<ui::Canvas>()->sortingOrder, 3);
    auto* group = panel->GetComponent<ui::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->blocksRaycasts);

    auto* bar = panel->transform()->Find("Bar");
    ASSERT_NE(bar, nullptr);
    auto* barRect = dynamic_cast<ui::RectTransform*>(bar);
    ASSERT_NE(barRect, nullptr);
    EXPECT_EQ(barRect->anchoredPosition, engine::Vector2(10, -20));
    EXPECT_EQ(barRect->anchorMax, engine::Vector2(1, 1));
    EXPECT_EQ(barRect->pivot, engine::Vector2(0.5f, 1));
    auto* image = bar->GetComponent<ui::Image>();
    EXPECT_EQ(image->sprite, (ui::Sprite{"Sprites/Bar", {300, 40}}));
    // 128 / 255 is about 0.502; a plain 0.5 would miss the tolerance of 0.001.
    EXPECT_NEAR(image->color.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_FALSE(image->raycastTarget);

    auto* play = panel->transform()->Find("Play");
    auto* button = play->GetComponent<ui::Button>();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->colors.pressedColor, engine::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(button->colors.fadeDuration, 0.2f);
    EXPECT_EQ(play->GetComponent<ui::Image>()->sprite.path, "Sprites/Play");
    auto* label = play->Find("Label")->GetComponent<ui::Text>();
    EXPECT_EQ(label->text, "Play");
    EXPECT_EQ(label->fontSize, 48);
    EXPECT_EQ(label->alignment, ui::TextAnchor::MiddleCenter);

    auto* door = panel->transform()->Find("Door")->GetComponent<TestDoor>();
    // The template leaves the button disabled, so it is enabled first. Press is called directly,
    // with no pointer or frame involved.
    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(door->opened, 1);
}

TEST_F(UiTemplateTest, CopiesOfALivePanelCallTheirOwnTargets) {
    engine::GameObject* panel = engine::Instantiate(engine::Resources::LoadTemplate("Screens/Panel"));
    // The source is a live object this time, so references inside its tree have to be turned
    // towards the copy's own children. If the button kept its old target, the original door would
    // count 1 and the copied one 0.
    engine::GameObject* copy = engine::Instantiate(panel);
    auto* button = copy->transform()->Find("Play")->GetComponent<ui::Button>();
    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(copy->transform()->Find("Door")->GetComponent<TestDoor>()->opened, 1);
    EXPECT_EQ(panel->transform()->Find("Door")->GetComponent<TestDoor>()->opened, 0);
}
