/*
 * Tests the confirmation dialog inside a small but working user-interface context. The canvas
 * carries the context root, and Open() builds a panel beneath it, hands it a record and
 * initializes it, which is how the panel comes to have a mediator. Button clicks then travel to
 * the callbacks in the record and end with the panel's object destroyed. The last test leaves the
 * dialog aside and checks when the default canvas root launches its context.
 */
#include <gtest/gtest.h>

#include "PeripheryTest.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "framework/context/MVCContextRoot.h"
#include "framework/screen/BaseUIContext.h"
#include "framework/screen/ConfirmPanel.h"
#include "framework/screen/ConfirmPanelMediator.h"
#include "framework/screen/ConfirmPanelVo.h"
#include "framework/screen/DefaultUICanvasRoot.h"
#include "framework/screen/IScreenModel.h"
#include "framework/screen/PanelVo.h"
#include "framework/view/IMVCMediationBinder.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

using namespace framework;
using namespace periphery;

namespace {

// A user-interface context that binds the dialog to its mediator.
class ConfirmContext : public BaseUIContext {
public:
    // Keeps the base class's bindings and adds the dialog to them. The mediator is bound against
    // the IConfirmPanel abstraction.
    void mapBindings() override
    {
        BaseUIContext::mapBindings();
        mediationBinder->Bind<ConfirmPanel>().ToAbstraction<IConfirmPanel>().To<ConfirmPanelMediator>();
    }
};
class ConfirmRoot : public MVCContextRoot<ConfirmContext> {};

class ConfirmDialog : public ::testing::Test, public WorldTest {
protected:
    // The canvas and its context root come first, because Open() parents each panel to the canvas.
    ConfirmDialog() { canvas = engine::GameObject::Create("Canvas"); canvas->AddComponent<ConfirmRoot>(); }

    // A dialog with its labels and icon, registered with the record.
    ConfirmPanel* Open(std::shared_ptr<IPanelVo> record)
    {
        panelObject = engine::GameObject::Create("ConfirmPanel", canvas->transform());
        auto* panel = panelObject->AddComponent<ConfirmPanel>();
        panel->TitleLabel.Reset(engine::GameObject::Create("Title", panelObject->transform())->AddComponent<ui::Text>());
        // The icon is created with a RectTransform explicitly, since a test reads sizeDelta from
        // it through a cast.
        auto* iconObject = engine::World::Current().CreateObject("Icon", std::make_shared<ui::RectTransform>(), panelObject->transform());
        panel->Icon.Reset(iconObject->AddComponent<ui::Image>());
        // The record is set before Initialize(), so it is already there when the panel starts up.
        // No description label is made, and one test relies on that.
        panel->SetVo(std::move(record));
        panel->Initialize();
        return panel;
    }

    engine::GameObject* canvas = nullptr;
    // Points to the most recently opened panel; each Open() overwrites it.
    engine::GameObject* panelObject = nullptr;
};

} // namespace

TEST_F(ConfirmDialog, EachButtonRunsItsOwnCallbackOnceThenDestroysTheDialog)
{
    struct Case {
        bool confirm;
        bool withCallbacks;
    };
    // Covers both buttons with and without callbacks. In the second case, for example, Cancel is
    // clicked with both callbacks set, so confirmed stays 0 and cancelled becomes 1. Without
    // callbacks both stay 0, and the empty functions must not be called.
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        int confirmed = 0, cancelled = 0;
        auto record = std::make_shared<ConfirmPanelVo>();
        if (c.withCallbacks) {
            record->OnConfirm = [&] { ++confirmed; };
            record->OnCancel = [&] { ++cancelled; };
        }
        ConfirmPanel* panel = Open(record);
        if (c.confirm)
            panel->OnConfirmClick();
        else
            panel->OnCancelClick();
        EXPECT_EQ(confirmed, c.withCallbacks && c.confirm ? 1 : 0) << c.confirm << c.withCallbacks;
        EXPECT_EQ(cancelled, c.withCallbacks && !c.confirm ? 1 : 0) << c.confirm << c.withCallbacks;
        // The object counts as destroyed as soon as the click returns, before any frame has run.
        EXPECT_TRUE(panelObject->IsDestroyed()) << c.confirm << c.withCallbacks;
        world.RunFrames(1);
    }
}

TEST_F(ConfirmDialog, AButtonSetInTheTemplateReachesTheHandler)
{
    int confirmed = 0;
    auto record = std::make_shared<ConfirmPanelVo>();
    record->OnConfirm = [&] { ++confirmed; };
    Open(record);
    auto* button = engine::GameObject::Create("Yes", panelObject->transform())->AddComponent<ui::Button>();
    // The call names its target object and method as data, as a template would store it. Press()
    // therefore has to find OnConfirmClick by its text on the panel's object, and not through a
    // listener added in code.
    ui::PersistentCall call;
    call.target.Reset(panelObject);
    call.method = "OnConfirmClick";
    button->onClick.persistentCalls.push_back(call);
    button->Press();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ConfirmDialog, TheIconComesFromTheSpriteFolderAtItsOwnSizeOrNotAtAll)
{
    auto record = std::make_shared<ConfirmPanelVo>();
    record->Icon = "Star";
    ConfirmPanel* panel = Open(record);
    ui::Image* icon = panel->Icon.Get();
    // The record holds only the bare name "Star"; the folder is put in front of it. The sprite is
    // 3 by 2, and the icon's rectangle takes that size.
    EXPECT_EQ(icon->sprite.path, "GUI/Sprites/Star");
    EXPECT_EQ(icon->sprite.nativeSize, engine::Vector2(3, 2));
    EXPECT_EQ(dynamic_cast<ui::RectTransform*>(icon->transform())->sizeDelta, engine::Vector2(3, 2));
    // The icon still shows "Star" when the first name is tried, so a failed lookup has to clear
    // the old sprite and not just leave it. The second name tries to climb out of the sprite
    // folder, and the third is empty.
    for (const char* missing : {"Moon", "../Data/Speed", ""}) {
        panel->SetIconName(missing);
        EXPECT_TRUE(icon->sprite.empty()) << missing;
    }
}

TEST_F(ConfirmDialog, OnlyTheCallersSettersWriteTheLabels)
{
    auto record = std::make_shared<ConfirmPanelVo>();
    // A title in the record alone never reaches the label; the text changes only when SetTitle is
    // called.
    record->Title = "Not applied";
    ConfirmPanel* panel = Open(record);
    EXPECT_EQ(panel->TitleLabel.Get()->text, "");
    panel->SetTitle("Sell the saw?");
    EXPECT_EQ(panel->TitleLabel.Get()->text, "Sell the saw?");
    // Open() gave the panel no description label, so the setter has to cope with an unset
    // reference.
    EXPECT_NO_THROW(panel->SetDescription("no label for it"));
}

TEST_F(ConfirmDialog, ANewRecordAsksForNoLayerClearing)
{
    // A record that is shown without further settings must leave other panels alone, so each
    // removal flag has to start as false.
    const ConfirmPanelVo record;
    EXPECT_FALSE(record.RemoveLayer);
    EXPECT_FALSE(record.RemoveSamePanels);
    EXPECT_FALSE(record.RemoveAll);
    EXPECT_EQ(record.LayerIndex, 0);
}

TEST_F(ConfirmDialog, ARecordOfAnotherTypeGivesNoRecordAndTheButtonsStillClose)
{
    // A plain PanelVo is not a ConfirmPanelVo, so the mediator finds no record it can use and vo()
    // is null. The cancel click has to close the dialog without it.
    ConfirmPanel* panel = Open(std::make_shared<PanelVo>());
    // Mediators are looked up by their view, so the panel is passed as the shared pointer it
    // already belongs to.
    const auto mediator = dynamic_cast<ConfirmContext&>(*canvas->GetComponent<ConfirmRoot>()->context())
                         .mediationBinder->GetMediator<ConfirmPanelMediator>(std::static_pointer_cast<MVCView>(panel->shared_from_this()));
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->vo(), nullptr);
    panel->OnCancelClick();
    EXPECT_TRUE(panelObject->IsDestroyed());
}

TEST_F(ConfirmDialog, TheDefaultCanvasRootLaunchesItsContextWhenMadeAndOnlyThen)
{
    auto* screen = engine::GameObject::Create("Screen");
    auto* root = screen->AddComponent<DefaultUICanvasRoot>();
    // No frame has run yet, so the context must have been created and its bindings made within
    // AddComponent.
    const auto context = root->TypedContext();
    ASSERT_NE(context, nullptr);
    EXPECT_NE(context->GetComponent<IScreenModel>(), nullptr) << "bound within the call";
    int launches = 0;
    // The listener is added after the first launch and so counts only later ones. Zero after two
    // frames means that the first frame did not start the context again.
    context->coreContextSignals->Start.AddListener([&] { ++launches; });
    world.RunFrames(2);
    EXPECT_EQ(launches, 0) << "not launched again before its first frame";
}
