#include "GameHarness.h"

#include "engine/World.h"
#include "game/helpers/ScriptedAutoplay.h"
#include "game/model/IPlayerModel.h"
#include "meta/IMetaModel.h"
#include "meta/IslandVo.h"
#include "meta/MetaButtonScreensView.h"
#include "meta/MetaRoot.h"
#include "services/Services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// What the run went through, read at the end of every frame.
struct Course {
    std::map<int, bool> metaButtonByLevelStart; // level start count -> the island button seen during it
    int metaEntries = 0;
    bool inMeta = false;
    int currencyAtEntry = -1;
    std::vector<int> islandsVisited; // the selected island, each time it changes in the islands
    bool lockedShown = false;
};

// The island button is shown, not only opened (below level 6 its panel opens empty).
bool MetaButtonShown(testsupport::GameHarness& game) {
    const auto* view = game.World().FindObjectOfType<meta::MetaButtonScreensView>();
    return view != nullptr && view->_parentRect.Get() != nullptr && view->_parentRect->gameObject()->activeInHierarchy();
}

testsupport::GameHarness::Options Quiet() {
    testsupport::GameHarness::Options options;
    options.quiet = std::getenv("AUTOPLAY_LOG") == nullptr;
    return options;
}

} // namespace

// From a fresh record the scripted players play the whole loop: five wins of the first level,
// the islands, the house, an option, a swipe, and back to the sixth level with its island button.
TEST(AutoplayEndToEnd, FiveLevelsTheIslandsAndBackToTheSixth) {
    testsupport::GameHarness game(Quiet());
    game.Boot();
    auto course = std::make_shared<Course>();
    game.World().AddPhaseHook(engine::Phase::FrameEnd, [&game, course] {
        const int starts = game.CountSignal("Level_Signals.Started");
        if (starts > 0 && MetaButtonShown(game)) course->metaButtonByLevelStart[starts] = true;
        else course->metaButtonByLevelStart.try_emplace(starts, false);
        const bool inMeta = game.World().FindObjectOfType<meta::MetaRoot>() != nullptr;
        if (inMeta && !course->inMeta) {
            ++course->metaEntries;
            if (auto player = game.Get<game::IPlayerModel>()) course->currencyAtEntry = player->GetCurrencyAmount();
        }
        course->inMeta = inMeta;
        if (!inMeta) return;
        const int selected = game.Get<game::IPlayerModel>()->GetSelectedIslandIndex();
        if (course->islandsVisited.empty() || course->islandsVisited.back() != selected) course->islandsVisited.push_back(selected);
        course->lockedShown = course->lockedShown || game.IsPanelOpen("MetaLocked", 2);
    });
    game::ScriptedAutoplay::Attach(game.World());

    // Five wins: the list has one level, and it repeats.
    ASSERT_TRUE(game.RunUntil([&] { return course->inMeta; }, 600)) << "the islands after the fifth win";
    EXPECT_EQ(game.CountSignal("Level_Signals.Success"), 5);
    EXPECT_EQ(game.CountSignal("Level_Signals.Started"), 5);
    EXPECT_EQ(game.CountSignal("Level_Signals.Failed"), 0);
    EXPECT_EQ(course->currencyAtEntry, 500) << "five rewards of 100";
    auto saved = game.SavedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ((*saved)["CurrentLevel"], 6);
    EXPECT_EQ((*saved)["MetaIslandData"]["LastUnlockedIslandIndex"], 0);

    // The islands, played until the game is back on a level.
    auto model = game.Get<meta::IMetaModel>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return model->GetIsland(0) != nullptr; }, 1));
    const meta::IslandVo* first = model->GetIsland(0);
    const int houseCost = first->House.RequiredCurrency;
    const int items = static_cast<int>(first->House.SortedPartsToBuild.size());
    // The first tab's option bought with currency; read now, the island goes with its scene.
    ASSERT_GE(first->IslandCustomizationVo.RoofList.size(), 2u);
    const int price = first->IslandCustomizationVo.RoofList[1].Price;
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") == 6; }, 120)) << "back to the game";
    EXPECT_EQ(course->metaEntries, 1);
    EXPECT_EQ(game.CountSignal("GameSignals.QuitMeta"), 1);
    // The reveal moved on to the second island; the swipe went to the locked third, and back.
    EXPECT_EQ(course->islandsVisited, (std::vector<int>{0, 1, 2, 1}));
    EXPECT_TRUE(course->lockedShown);

    saved = game.SavedRecord();
    ASSERT_TRUE(saved.has_value());
    const auto& islands = (*saved)["MetaIslandData"];
    const auto& house = islands["Infos"][0];
    EXPECT_EQ(house["HasBuilt"], true);
    EXPECT_EQ(house["IslandHouseLastBuiltPartIndex"], items - 1);
    // That option owned and selected; the rest paid the house.
    EXPECT_EQ(house["CustomizationInfo"]["SelectedRoofIndex"], 1);
    EXPECT_EQ(house["CustomizationInfo"]["Roofs"][1], true);
    EXPECT_EQ((*saved)["CurrencyAmount"], 500 - houseCost - price);
    EXPECT_EQ(islands["LastUnlockedIslandIndex"], 1);
    EXPECT_EQ(islands["SelectedIslandIndex"], 1);
    EXPECT_EQ((*saved)["CurrentLevel"], 6);
    EXPECT_TRUE(game.LogContains("Exit Meta => 6"));

    // The island button from the sixth level on, never before.
    ASSERT_TRUE(game.RunUntil([&] { return course->metaButtonByLevelStart[6]; }, 5)) << "the island button on level 6";
    for (int start = 1; start <= 5; ++start) EXPECT_FALSE(course->metaButtonByLevelStart[start]) << "level start " << start;
}

// Short of currency for the first item: the islands' player takes no advert offer, builds nothing,
// still swipes to the locked next island and back, and goes back to the game.
TEST(AutoplayEndToEnd, ShortOfCurrencyLeavesTheHouseAndTheOffersAlone) {
    testsupport::GameHarness::Options options = Quiet();
    options.storedRecord = R"({"CurrentLevel": 6, "CurrencyAmount": 0})";
    testsupport::GameHarness game(options);
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") == 1; }));
    game::ScriptedAutoplay::Attach(game.World());
    services::Services::Publisher().ClearCalls();
    game.Dispatch("GameSignals.LoadMeta");
    auto visited = std::make_shared<std::vector<int>>();
    game.World().AddPhaseHook(engine::Phase::FrameEnd, [&game, visited] {
        if (game.World().FindObjectOfType<meta::MetaRoot>() == nullptr) return;
        const int selected = game.Get<game::IPlayerModel>()->GetSelectedIslandIndex();
        if (visited->empty() || visited->back() != selected) visited->push_back(selected);
    });
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") == 2; }, 60)) << "back to the game";
    EXPECT_EQ(*visited, (std::vector<int>{0, 1, 0}));
    const auto saved = game.SavedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ((*saved)["CurrencyAmount"], 0);
    EXPECT_EQ((*saved)["MetaIslandData"]["Infos"][0]["HasBuilt"], false);
    EXPECT_EQ((*saved)["MetaIslandData"]["Infos"][0]["IslandHouseLastBuiltPartIndex"], -1);
    for (const auto& call : services::Services::Publisher().Calls()) EXPECT_NE(call.kind, services::PublisherCallKind::ShowRewarded);
    EXPECT_TRUE(game.LogContains("Exit Meta => 6001"));
}
