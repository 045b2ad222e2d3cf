#include "GameHarness.h"

#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "meta/CustomizationItem.h"
#include "meta/IMetaModel.h"
#include "meta/IslandVo.h"
#include "meta/MetaCustomizationScreensView.h"
#include "meta/MetaExtraCurrencyButtonScreensView.h"
#include "meta/MetaInputScreensView.h"
#include "meta/MetaSignals.h"

#include <gtest/gtest.h>

using testsupport::GameHarness;

namespace {

GameHarness::Options Options(const std::string& record) {
    GameHarness::Options options;
    options.overlays.push_back(META_TEST_ASSETS);
    options.storedRecord = record;
    return options;
}

// A record at level 11 with islands 0 (house complete, 4 items) and, optionally, 1.
std::string Record(int currency, int secondIslandBuilt = -2, int firstBuilt = 3) {
    std::string infos = "{\"HasBuilt\": true, \"IslandHouseLastBuiltPartIndex\": " + std::to_string(firstBuilt) + "}";
    int last = 0;
    if (secondIslandBuilt > -2) {
        infos += ", {\"HasBuilt\": false, \"IslandHouseLastBuiltPartIndex\": " + std::to_string(secondIslandBuilt) + "}";
        last = 1;
    }
    return "{\"CurrentLevel\": 11, \"CurrencyAmount\": " + std::to_string(currency) + ", \"MetaIslandData\": {\"SelectedIslandIndex\": " +
           std::to_string(last) + ", \"LastUnlockedIslandIndex\": " + std::to_string(last) + ", \"Infos\": [" + infos + "]}}";
}

bool Blocking(GameHarness& game) { return game.Get<game::IGameModel>()->Status()->IsBlocking(); }

bool Enter(GameHarness& game) {
    if (!game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= 1; })) return false;
    game.Dispatch("GameSignals.LoadMeta");
    return game.RunUntil([&] { return game.IsPanelOpen("MetaInput", 2) || game.IsPanelOpen("MetaCustomization", 2); }, 8);
}

} // namespace

// F-4.107-a: a quick tap right after a long swipe is no swipe.
TEST(MetaFaults, QuickTapAfterASwipeDoesNotSwipeAgain) {
    GameHarness game(Options(Record(0)));
    game.Boot();
    ASSERT_TRUE(Enter(game));
    ASSERT_TRUE(game.RunUntil([&] { return !Blocking(game); }, 3));
    game.RunFrames(2);
    auto player = game.Get<game::IPlayerModel>();
    game.PressAt({450, 300});
    game.RunFrames(1);
    game.DragTo({200, 300}); // 250 px on a 960 px screen: 700 reference pixels
    game.RunFrames(1);
    game.ReleaseAt({200, 300});
    game.RunFrames(1);
    EXPECT_EQ(player->GetSelectedIslandIndex(), 1);
    ASSERT_TRUE(game.RunUntil([&] { return !Blocking(game); }, 3));
    game.RunFrames(2);
    game.TapAt({300, 300});
    game.RunFrames(2);
    EXPECT_EQ(player->GetSelectedIslandIndex(), 1);
    EXPECT_FALSE(Blocking(game));
}

// F-4.104-b: an island list that gained an item reopens the build panel on a house the record
// called complete, and the completion flag follows the island's own saved index.
TEST(MetaFaults, CompletionComesFromTheSavedIndexAgainstTheItems) {
    GameHarness game(Options(Record(0, -2, 2)));
    game.Boot();
    ASSERT_TRUE(Enter(game));
    EXPECT_TRUE(game.IsPanelOpen("MetaInput", 2));
    auto player = game.Get<game::IPlayerModel>();
    EXPECT_FALSE(player->GetIslandInfo(0).HasBuilt);
}

// F-4.106-a: a reveal left half-way runs again on the next visit and ends on the new island.
TEST(MetaFaults, RevealRunAgainAfterAQuitEndsOnTheNewIsland) {
    GameHarness game(Options(Record(0)));
    game.Boot();
    ASSERT_TRUE(Enter(game));
    game.RunFrames(2);
    auto* panel = game.World().FindObjectOfType<meta::MetaCustomizationScreensView>();
    ASSERT_NE(panel, nullptr);
    panel->OnClickCustomize();
    panel->OnClickDone(); // level 10 completed: the second island unlocks and its reveal starts
    auto model = game.Get<meta::IMetaModel>();
    ASSERT_TRUE(model->GetMetaTransitionData().HasNewIslandUnlocked);
    game.RunSeconds(1);
    const int started = game.CountSignal("Level_Signals.Started");
    game.Dispatch("GameSignals.QuitMeta");
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") > started; }, 5));
    game.RunSeconds(6);
    // Nothing of the reveal reached the level.
    EXPECT_FALSE(game.IsPanelOpen("MetaInput"));
    EXPECT_FALSE(game.IsPanelOpen("MetaLocked"));
    EXPECT_FALSE(Blocking(game));
    game.Dispatch("GameSignals.LoadMeta");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("MetaInput", 2) && !Blocking(game); }, 10));
    EXPECT_FLOAT_EQ(model->MetaCameraTransform()->localPosition.x, 50);
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetSelectedIslandIndex(), 1);
}

// F-4.112-a: a granted build advert that still falls short offers the advert again.
TEST(MetaFaults, GrantedBuildAdvertStillShortOffersTheAdvertAgain) {
    GameHarness game(Options(Record(0, -1)));
    game.Boot();
    ASSERT_TRUE(Enter(game));
    game.RunFrames(2);
    auto* input = game.World().FindObjectOfType<meta::MetaInputScreensView>();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->_btnGet100Currency->gameObject()->activeSelf());
    auto model = game.Get<meta::IMetaModel>();
    model->GetIsland(1)->House.SortedPartsToBuild[0].RequiredCurrency = 100000; // far beyond one advert
    game.SetRewardedOutcome(services::RewardOutcome::Granted);
    input->_btnGet100Currency->Press();
    game.RunFrames(3);
    EXPECT_FALSE(input->_btnBuildHouseInput->gameObject()->activeSelf());
    EXPECT_FALSE(input->_btnGet100Currency->gameObject()->activeSelf()); // not even the advert helps: closed
    // A refused advert leaves nothing waiting: the next request is asked again.
    model->GetIsland(1)->House.SortedPartsToBuild[0].RequiredCurrency = 20;
    input->OnOpenExtraCurrencyBuildHouseButton();
    game.SetRewardedOutcome(services::RewardOutcome::Refused);
    input->_btnGet100Currency->Press();
    game.RunFrames(3);
    game.SetRewardedOutcome(services::RewardOutcome::Granted);
    input->_btnGet100Currency->Press();
    game.RunFrames(3);
    EXPECT_TRUE(input->_btnBuildHouseInput->gameObject()->activeSelf());
}

// F-4.110-a and F-4.112-c: a stale tag sells nothing below its price; the slide-in button
// restarts its slide each time.
TEST(MetaFaults, StaleTagSellsNothingBelowItsPrice) {
    GameHarness game(Options(Record(1000)));
    game.Boot();
    ASSERT_TRUE(Enter(game));
    game.RunFrames(2);
    auto* panel = game.World().FindObjectOfType<meta::MetaCustomizationScreensView>();
    ASSERT_NE(panel, nullptr);
    panel->OnClickCustomize();
    auto player = game.Get<game::IPlayerModel>();
    player->SpendCurrency(1000); // the panel's tags still say affordable
    auto items = panel->ActiveTab()->CustomizationItems();
    ASSERT_EQ(items[1]->TagType(), meta::TagType::EnoughCurrency);
    items[1]->_button->Press();
    game.RunFrames(1);
    EXPECT_FALSE(player->GetIslandInfo(0).CustomizationInfo.Roofs[1]);
    EXPECT_EQ(player->GetIslandInfo(0).CustomizationInfo.SelectedRoofIndex, 0);
    auto* extra = game.World().FindObjectOfType<meta::MetaExtraCurrencyButtonScreensView>();
    ASSERT_NE(extra, nullptr);
    game.RunSeconds(1);
    EXPECT_FLOAT_EQ(extra->_parentRect->anchoredPosition.x, extra->_endPosX);
    extra->AnimateOut(false);
    game.RunFrames(5);
    items[1]->_button->Press(); // slides in again from the hidden place, the slide out dropped
    game.RunSeconds(1);
    EXPECT_FLOAT_EQ(extra->_parentRect->anchoredPosition.x, extra->_endPosX);
    EXPECT_TRUE(extra->_button->interactable());
}
