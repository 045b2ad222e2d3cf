/*
 * Drives a loaded "UI" scene by dispatching screen signals and then compares three views of the
 * result: the live objects on a layer, the model's current records and its history. A request
 * enters through the signals, the manager adds or removes children of its layers, and the model
 * keeps the records. The panels' mediator writes to the shared Journal, so the journal shows what
 * was true at the moment a panel registered. Panels load within the dispatch unless a test turns
 * SyncLoad off, and then frames must be run before anything appears.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "framework/screen/IScreenModel.h"
#include "framework/screen/PanelVo.h"
#include "framework/screen/ScreenManager.h"
#include "framework/screen/ScreenSignals.h"

using namespace fwtest;
using framework::OpenNormalPanelArgs;

namespace {

using Names = std::vector<std::string>;

class Panels : public ::testing::Test, public WorldTest {
protected:
    // The scene must be loaded before the lookups, since they go through its objects by path. One
    // frame runs before the journal is emptied, so lines written while the scene starts don't
    // count towards a test.
    void SetUp() override
    {
        ASSERT_TRUE(engine::SceneManager::LoadScene("UI"));
        context = engine::GameObject::Find("UIRoot")->GetComponent<TestUIRoot>()->TypedContext();
        signals = context->ScreenSignals;
        model = context->GetComponent<framework::IScreenModel>();
        manager = engine::GameObject::Find("UIRoot/Canvas")->GetComponent<framework::ScreenManager>();
        world.RunFrames(1);
        Journal().clear();
    }

    // The listeners run inside Dispatch, so with synchronous loading a test can check the result
    // as soon as this returns.
    void Open(const std::string& key, int layer) { signals->OpenPanel.Dispatch(OpenNormalPanelArgs(key, layer, false)); }
    // The live panels of a layer, by object name.
    [[nodiscard]] Names Layer(int index) const
    {
        Names names;
        // A destroyed panel can remain a child of its layer until a frame has run, so it is
        // filtered out here. The raw childCount() is therefore checked only after RunFrames.
        for (engine::Transform* child : manager->Layer(index)->children())
            if (!child->gameObject()->IsDestroyed())
                names.push_back(child->gameObject()->name);
        return names;
    }
    // Keeps the order and the duplicates of the records, so the comparisons check both.
    [[nodiscard]] static Names Keys(const framework::IScreenModel::Records& records)
    {
        Names keys;
        for (const auto& record : records)
            keys.push_back(record->Key);
        return keys;
    }
    [[nodiscard]] Names Current() const { return Keys(model->CurrentPanels()); }
    [[nodiscard]] Names History() const { return Keys(model->History()); }

    std::shared_ptr<TestUIContext> context;
    std::shared_ptr<framework::ScreenSignals> signals;
    std::shared_ptr<framework::IScreenModel> model;
    framework::ScreenManager* manager = nullptr;
};

} // namespace

TEST_F(Panels, OpeningReplacesTheLayerAndRecordsTheHistory)
{
    Open("A", 0);
    EXPECT_EQ(Layer(0), Names{"A (Clone)"});
    EXPECT_EQ(Journal(), Names{"Panel A not open"}) << "the record is set, but not yet listed, when the mediator registers";
    // The mediator got "not open" for the same question during the opening; the record is listed
    // by the time the dispatch returns.
    EXPECT_TRUE(model->HasScreenOpened("A"));

    // B takes layer 0 from A. A leaves the current records with its object, but its history record
    // stays so that one can go back to it.
    Open("B", 0);
    EXPECT_EQ(Layer(0), Names{"B (Clone)"});
    EXPECT_EQ(Current(), Names{"B"});
    EXPECT_EQ(History(), (Names{"A", "B"}));
    // The replaced A leaves the layer's children for good in this frame, which brings the raw
    // count down to one.
    world.RunFrames(1);
    EXPECT_EQ(manager->Layer(0)->childCount(), 1);
}

TEST_F(Panels, ReopeningAKeyReplacesItsPanelAndItsLastHistoryRecord)
{
    Open("B", 2);
    Open("A", 0);
    Open("A", 1);
    // Before this line the current records are B on layer 2, A on layer 0 and A on layer 1. This
    // open drops the layer 0 record and appends a new one, giving B, A (layer 1), A (layer 0). The
    // history also holds three records after four opens.
    Open("A", 0);
    EXPECT_EQ(Layer(0), Names{"A (Clone)"});
    EXPECT_EQ(Layer(1), Names{"A (Clone)"});
    // Only the record of the replaced instance leaves; the one on layer 1 is still on screen.
    EXPECT_EQ(Current(), (Names{"B", "A", "A"}));
    EXPECT_EQ(History(), (Names{"B", "A", "A"}));
    // The keys alone can't tell the two A records apart; the layer index shows that the one at
    // position 1 is the survivor.
    EXPECT_EQ(model->CurrentPanels()[1]->LayerIndex, 1);
}

TEST_F(Panels, ASameKeyOpenRemovesOnlyThatExactKey)
{
    const auto open = [&](const std::string& key) {
        auto record = std::make_shared<framework::PanelVo>();
        record->Key = record->Name = key;
        // Without this the second open would clear the whole layer, and the test could not tell
        // which panel was removed because of its key.
        record->RemoveLayer = false;
        signals->DisplayPanel.Dispatch(record);
    };
    // This key ends with the next one, "LevelSuccess", so a match on part of the object name would
    // remove both panels.
    open("BonusLevelSuccess");
    open("LevelSuccess");
    EXPECT_EQ(Layer(0), (Names{"BonusLevelSuccess (Clone)", "LevelSuccess (Clone)"}));
    // The panel with the same key is replaced even though RemoveLayer is false, so the layer still
    // holds two panels and not three.
    open("LevelSuccess");
    EXPECT_EQ(Layer(0), (Names{"BonusLevelSuccess (Clone)", "LevelSuccess (Clone)"}));
    EXPECT_EQ(Current(), (Names{"BonusLevelSuccess", "LevelSuccess"}));
}

TEST_F(Panels, ClearingALayerEmptiesItAndKeepsTheHistory)
{
    Open("A", 0);
    Open("B", 1);
    // Clearing removes the objects of layer 0 and their current records. B on layer 1 and both
    // history records are left alone.
    signals->ClearLayerPanel.Dispatch(0);
    EXPECT_TRUE(Layer(0).empty());
    EXPECT_EQ(Current(), Names{"B"});
    EXPECT_EQ(History(), (Names{"A", "B"}));
}

TEST_F(Panels, GoingBackReopensThePreviousRecord)
{
    // Going back with an empty history must do nothing, and the opens after it must still work.
    signals->GoBackScreen.Dispatch();
    Open("A", 0);
    signals->GoBackScreen.Dispatch();
    EXPECT_EQ(History(), Names{"A"}) << "one record: nothing to go back to";
    const auto first = model->History().front();

    Open("B", 0);
    // The history is A, B here. Going back drops B and displays A's record without adding it a
    // second time, so the result is A and not A, B, A.
    signals->GoBackScreen.Dispatch();
    EXPECT_EQ(Layer(0), Names{"A (Clone)"});
    EXPECT_EQ(History(), Names{"A"});
    EXPECT_EQ(model->History().front(), first) << "the same record is displayed again";
}

TEST_F(Panels, BadRequestsAreLoggedAndChangeNothing)
{
    Open("A", 0);
    Journal().clear();
    struct Case {
        std::function<void()> request;
        std::string error;
    };
    // Layers 0 to 2 are used in these tests, so 3 and -1 lie just outside either end. A record
    // with no key set gets the same error as a null one.
    const std::vector<Case> cases = {
        {[&] { Open("B", 3); }, "There is no layer 3"},
        {[&] { Open("B", -1); }, "There is no layer -1"},
        {[&] { Open("Missing", 0); }, "LoadFromResources! Panel not found!! Missing"},
        {[&] { signals->DisplayPanel.Dispatch(nullptr); }, "Panel is null"},
        {[&] { signals->DisplayPanel.Dispatch(std::make_shared<framework::PanelVo>()); }, "Panel is null"},
        {[&] { signals->ClearLayerPanel.Dispatch(9); }, "There is no layer 9"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the error must come from this request. Two cases expect the
        // same text, and the second would otherwise pass on the message of the first.
        engine::Log::ClearCaptured();
        c.request();
        EXPECT_TRUE(engine::Log::Contains(c.error, engine::LogLevel::Error)) << c.error;
        // Panel A shows that a request is refused before its layer is cleared. A check made too
        // late would leave layer 0 empty.
        EXPECT_EQ(Layer(0), Names{"A (Clone)"}) << c.error;
        EXPECT_EQ(Current(), Names{"A"}) << c.error;
        EXPECT_EQ(History(), Names{"A"}) << c.error;
    }
    // No mediator has registered, so no panel was made even for a moment.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Panels, ATemplateWithoutAPanelViewIsDestroyedAfterTheLayerIsCleared)
{
    Open("A", 0);
    // The template is found, so the layer is cleared and a copy is made before the missing view is
    // noticed. Both A and the copy go, unlike a missing template, which leaves the layer as it
    // was.
    Open("NotAView", 0);
    EXPECT_TRUE(engine::Log::Contains("This is not a view!", engine::LogLevel::Error));
    EXPECT_TRUE(Layer(0).empty());
    EXPECT_EQ(Current(), Names{});
    world.RunFrames(1);
    EXPECT_EQ(manager->Layer(0)->childCount(), 0);
    // The failed open must leave the layer usable for the next one.
    Open("B", 0);
    EXPECT_EQ(Layer(0), Names{"B (Clone)"});
}

TEST_F(Panels, AClearedChildWithoutARecordGoesWithoutTouchingTheLists)
{
    Open("A", 1);
    // Put on the layer by hand, so the model has no record for it. Clearing must destroy it all
    // the same and must not take A's record from layer 1 in its place.
    engine::GameObject::Create("Stray", manager->Layer(0));
    signals->ClearLayerPanel.Dispatch(0);
    EXPECT_TRUE(Layer(0).empty());
    EXPECT_EQ(Current(), Names{"A"});
}

TEST_F(Panels, LoadsOverFramesCreateInTheNextFrameAndAStaleLoadIsDropped)
{
    // From here a load finishes in a later frame, so the layer is still empty straight after the
    // request.
    manager->SyncLoad = false;
    Open("A", 0);
    EXPECT_TRUE(Layer(0).empty());
    world.RunFrames(1);
    EXPECT_EQ(Layer(0), Names{"A (Clone)"});
    EXPECT_TRUE(engine::Log::Contains("Return successful = True"));

    // B is asked for after A but made first; the older load must not replace it.
    Open("A", 1);
    // A's load is still waiting when this is switched, so B is made at once and overtakes it.
    manager->SyncLoad = true;
    Open("B", 1);
    EXPECT_EQ(Layer(1), Names{"B (Clone)"});
    // Gives A's load the time to finish. Its result is dropped, so neither the layer nor the end
    // of the history changes.
    world.RunFrames(2);
    EXPECT_EQ(Layer(1), Names{"B (Clone)"});
    EXPECT_EQ(History().back(), "B");

    manager->SyncLoad = false;
    engine::Log::ClearCaptured();
    Open("Missing", 2);
    // With loads over frames the error for a missing template is looked for only after frames have
    // run.
    world.RunFrames(2);
    EXPECT_TRUE(engine::Log::Contains("LoadFromResources! Panel not found!! Missing", engine::LogLevel::Error));
    EXPECT_TRUE(Layer(2).empty());
}
