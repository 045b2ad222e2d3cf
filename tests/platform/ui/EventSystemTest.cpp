/*
 * Feeds queued pointer input to a canvas of widgets and checks what is hit, pressed, clicked and
 * selected. Input takes effect when the world runs a frame, while Raycast can be asked directly at
 * any moment. Small components record what game code and pointer handlers would see. The tests
 * then vary canvas order, groups and widget state to decide which object receives a press.
 */
#include "UiTest.h"

#include "engine/Component.h"

namespace {

// A level-like view that reads the pointer in Update, as levels do.
class PointerReader : public engine::Component {
public:
    void Update() override {
        // Asked in the same frame as the press, so the event system must have handled the pointer
        // before components update. The flag changes only on a press and otherwise keeps the last
        // answer.
        if (engine::Input::GetMouseButtonDown(0)) overWidgetOnPress = ui::EventSystem::current()->IsPointerOverGameObject();
    }
    bool overWidgetOnPress = false;
};

// Appends to one string so that a test can check the order of the events as well as their
// presence.
class Recorder : public engine::Component, public ui::IPointerHandler {
public:
    void OnPointerDown(const ui::PointerEventData&) override { log += "down "; }
    void OnPointerUp(const ui::PointerEventData&) override { log += "up "; }
    void OnPointerClick(const ui::PointerEventData&) override { log += "click "; }
    void OnPointerExit(const ui::PointerEventData&) override { log += "exit "; }
    std::string log;
};

} // namespace

using EventSystemTest = UiTest;

TEST_F(EventSystemTest, PressOnButtonClicksOnReleaseAndIsOverWidget) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Play", canvas->transform());
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* reader = engine::GameObject::Create("Level")->AddComponent<PointerReader>();

    engine::Input::QueuePointerDown(kCenter);
    world.RunFrames(1);
    EXPECT_TRUE(reader->overWidgetOnPress);
    EXPECT_TRUE(system->IsPointerOverGameObject());
    // Selection happens on the press, before the release that makes the click.
    EXPECT_EQ(system->currentSelectedGameObject(), button->gameObject());
    EXPECT_EQ(button->currentSelectionState(), ui::SelectionState::Pressed);
    EXPECT_EQ(clicks, 0);

    engine::Input::QueuePointerUp(kCenter);
    world.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(system->currentSelectedGameObject(), button->gameObject()); // stays selected after the click
}

TEST_F(EventSystemTest, PressOutsideWidgetsIsNotOverAndClearsSelection) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Play", canvas->transform());
    auto* reader = engine::GameObject::Create("Level")->AddComponent<PointerReader>();
    Tap(kCenter);
    ASSERT_EQ(system->currentSelectedGameObject(), button->gameObject());

    Tap({10, 10});
    // The first tap hit the button and set this flag, so false here comes from the second press
    // and not from the initial value.
    EXPECT_FALSE(reader->overWidgetOnPress);
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Play", canvas->transform());
    auto* other = MakeButton("Other", canvas->transform(), {0, 500});
    int clicks = 0, otherClicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    other->onClick.AddListener([&] { ++otherClicks; });

    engine::Input::QueuePointerDown(kCenter);
    world.RunFrames(1);
    // The other button sits 500 above the centre, so the release lands on a real widget that was
    // never pressed.
    engine::Input::QueuePointerMove({kCenter.x, kCenter.y + 500});
    world.RunFrames(1);
    EXPECT_EQ(button->currentSelectionState(), ui::SelectionState::Selected); // pointer left it
    engine::Input::QueuePointerUp({kCenter.x, kCenter.y + 500});
    world.RunFrames(1);
    // A click needs press and release on the same button, so neither of them gets one.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(EventSystemTest, PointerEventsReachTheNearestHandlerAboveTheHit) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {400, 400});
    auto* recorder = panel->AddComponent<Recorder>();
    auto* icon = MakeRect("Icon", panel->transform());
    icon->AddComponent<ui::Image>();
    Tap(kCenter);
    // Only the icon has an image to hit, and it has no handler, so the events climb to the panel.
    // The exit comes last, after the release.
    EXPECT_EQ(recorder->log, "down up click exit ");
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr); // not a selectable
}

// A canvas group at alpha 0 still takes presses unless it stops blocking them.
struct GroupCase {
    float alpha;
    bool blocksRaycasts;
    bool interactable;
    // Whether a raycast at the centre finds the front button; the back one does not count.
    bool overWidget;
    int buttonClicks;
    int backClicks;
};

class CanvasGroupRaycastTest : public UiTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupRaycastTest, GroupDecidesWhatThePressReaches) {
    const GroupCase c = GetParam();
    auto* canvas = MakeCanvas("Canvas");
    // Lies under the panel and is larger than it, so a press the group lets through still lands on
    // a widget.
    auto* back = MakeButton("Back", canvas->transform(), {0, 0}, {1000, 1000});
    auto* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {600, 600});
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    group->SetAlpha(c.alpha);
    group->blocksRaycasts = c.blocksRaycasts;
    group->interactable = c.interactable;
    auto* button = MakeButton("Front", panel->transform());
    int clicks = 0, backClicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    back->onClick.AddListener([&] { ++backClicks; });
    auto* reader = engine::GameObject::Create("Level")->AddComponent<PointerReader>();

    Tap(kCenter);
    EXPECT_TRUE(reader->overWidgetOnPress); // the back button is under it either way
    EXPECT_EQ(system->Raycast(kCenter) == button->gameObject(), c.overWidget);
    // A group that blocks but is not interactable swallows the press: the front button does not
    // click, and neither does the one behind it.
    EXPECT_EQ(clicks, c.buttonClicks);
    EXPECT_EQ(backClicks, c.backClicks);
    // Alpha is reported as set and has no say in hits: at 0 the blocking group still gets the
    // click.
    EXPECT_FLOAT_EQ(ui::CanvasGroup::Of(button->gameObject()).alpha, c.alpha);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupRaycastTest,
                         ::testing::Values(GroupCase{0, true, true, true, 1, 0},   // invisible but blocking
                                           GroupCase{0, false, true, false, 0, 1}, // passes presses through
                                           GroupCase{1, true, false, true, 0, 0},  // blocks but does not click
                                           GroupCase{0.5f, true, true, true, 1, 0}));

TEST_F(EventSystemTest, NestedGroupsMultiplyAndIgnoreParentsStops) {
    auto* canvas = MakeCanvas("Canvas");
    auto* outer = MakeRect("Outer", canvas->transform());
    outer->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = MakeRect("Inner", outer->transform());
    auto* innerGroup = inner->AddComponent<ui::CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    // Alphas multiply down the tree: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(ui::CanvasGroup::Of(inner).alpha, 0.25f);
    innerGroup->ignoreParentGroups = true;
    // The same 0.5 comes from two sources: here from the inner group alone, and below, once that
    // group is disabled, from the outer one.
    EXPECT_FLOAT_EQ(ui::CanvasGroup::Of(inner).alpha, 0.5f);
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(ui::CanvasGroup::Of(inner).alpha, 0.5f); // only the outer one counts now
}

TEST_F(EventSystemTest, TopmostWidgetTakesThePress) {
    auto* low = MakeCanvas("Low", 0);
    auto* high = MakeCanvas("High", 5);
    // Created before the two buttons on the low canvas, so creation order alone would not put it
    // on top.
    auto* onHigh = MakeButton("OnHigh", high->transform());
    auto* first = MakeButton("First", low->transform());
    auto* second = MakeButton("Second", low->transform());
    EXPECT_EQ(system->Raycast(kCenter), onHigh->gameObject()); // canvas order beats creation order

    high->SetActive(false);
    EXPECT_EQ(system->Raycast(kCenter), second->gameObject()); // later sibling drawn on top
    // Siblings are drawn in order, so moving the second to the front of the list puts it behind
    // the first.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(system->Raycast(kCenter), first->gameObject());
    // Taking the image out of raycasts uncovers what lies behind it, although the button itself
    // stays active.
    first->GetComponent<ui::Image>()->raycastTarget = false;
    EXPECT_EQ(system->Raycast(kCenter), second->gameObject());
    second->SetEnabled(false); // a disabled button still has its image
    EXPECT_EQ(system->Raycast(kCenter), second->gameObject());
    // The image is what gets hit, not the button, so the widget drops out only when its image is
    // disabled.
    second->GetComponent<ui::Image>()->SetEnabled(false);
    EXPECT_EQ(system->Raycast(kCenter), nullptr);
}

TEST_F(EventSystemTest, GraphicOutsideAnyCanvasIsNotHit) {
    auto* loose = MakeRect("Loose", nullptr);
    loose->AddComponent<ui::Image>();
    // The image is enabled and at the centre; having no canvas above it is what keeps it from
    // being hit.
    EXPECT_EQ(system->Raycast(kCenter), nullptr);
}

TEST_F(EventSystemTest, NonInteractableButtonDoesNotClickOrSelect) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Play", canvas->transform());
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    Tap(kCenter);
    EXPECT_EQ(clicks, 0);
    // The press is refused as a whole, so the button does not become selected either.
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(button->currentSelectionState(), ui::SelectionState::Disabled);
}

TEST_F(EventSystemTest, DeactivatingTheSelectedButtonClearsTheSelection) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Play", canvas->transform());
    Tap(kCenter);
    ASSERT_EQ(system->currentSelectedGameObject(), button->gameObject());
    button->gameObject()->SetActive(false);
    // Checked without running a frame: the selection must be gone as soon as the object is
    // inactive.
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ListenerAddedAndRemovedAtRunTime) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Play", canvas->transform());
    int clicks = 0;
    const auto token = button->onClick.AddListener([&] { ++clicks; });
    Tap(kCenter);
    // AddListener returns a token that identifies this listener for removal; the second tap then
    // leaves the count at 1.
    button->onClick.RemoveListener(token);
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickThatDestroysItsButtonIsSafe) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Close", canvas->transform());
    // The button is destroyed while its own click is still being delivered, so the event must
    // survive losing its owner. The pointer is captured by value.
    button->onClick.AddListener([button] { engine::Destroy(button->gameObject()); });
    Tap(kCenter);
    // One more frame lets the destruction finish before the hit test and the selection are
    // checked.
    world.RunFrames(1);
    EXPECT_EQ(system->Raycast(kCenter), nullptr);
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}
