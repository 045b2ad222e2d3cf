/*
 * Checks the island rules one by one and then whole visits to the islands in a booted game.
 * Several rule tests feed tables of border values straight to the functions that decide tags,
 * allowed islands and swipes. The scenarios start from a stored record, reach the islands through
 * LoadMeta or a won fifth level, and compare the player model, the open panels and the saved
 * record. Model and record can differ until something saves, so both are read at several points.
 * In the long scenario each stage builds on the state the one before it left.
 */
#include "GameHarness.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "game/data/RD_GameStatus.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/GameSignals.h"
#include "meta/CustomizationItem.h"
#include "meta/IMetaModel.h"
#include "meta/IslandVo.h"
#include "meta/MetaCameraView.h"
#include "meta/MetaCustomizationScreensView.h"
#include "meta/MetaExtraCurrencyButtonScreensView.h"
#include "meta/MetaInputScreensView.h"
#include "meta/MetaSettings.h"
#include "engine/Resources.h"
#include "game/model/DebugOptionsModel.h"
#include "meta/PreLevelSuccessUpdateMetaDataCommand.h"
#include "meta/TagType.h"

#include <gtest/gtest.h>

using testsupport::GameHarness;
using meta::PurchaseType;
using meta::TagType;

namespace {

GameHarness::Options MetaOptions(const std::string& record) {
    GameHarness::Options options;
    options.overlays.push_back(META_TEST_ASSETS);
    options.storedRecord = record;
    return options;
}

// Builds the record as JSON text, with islands pasted in as ready JSON. When it is empty the
// MetaIslandData key is left out entirely, not written as an empty object: Record(6, 1000) gives
// {"CurrentLevel": 6, "CurrencyAmount": 1000}.
std::string Record(int level, int currency, const std::string& islands = "") {
    std::string text = "{\"CurrentLevel\": " + std::to_string(level) + ", \"CurrencyAmount\": " + std::to_string(currency);
    if (!islands.empty()) text += ", \"MetaIslandData\": " + islands;
    return text + "}";
}

bool Blocking(GameHarness& game) { return game.Get<game::IGameModel>()->Status()->IsBlocking(); }

template <class T> T* Find(GameHarness& game) { return game.World().FindObjectOfType<T>(); }

// Enters the islands as the meta button does and waits for the build or customization panel.
void EnterMeta(GameHarness& game) {
    // The ASSERT macros return from the function they stand in without a value, so this helper has
    // to be void.
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= 1; }));
    game.Dispatch("GameSignals.LoadMeta");
    // A panel may already be open while the game still blocks input, and a press made then could
    // be lost, so both conditions must hold.
    ASSERT_TRUE(game.RunUntil([&] { return (game.IsPanelOpen("MetaInput", 2) || game.IsPanelOpen("MetaCustomization", 2)) && !Blocking(game); }));
    game.RunFrames(2);
}

// Uses at() because a missing key then throws, while operator[] on a const json requires the key
// to exist.
const nlohmann::json& Islands(const nlohmann::json& record) { return record.at("MetaIslandData"); }

} // namespace

// Ownership comes before the purchase type, so an owned advert option is tagged as bought.
// Currency plays no part for adverts, as the row with 999 shows, and having exactly the price is
// enough: 50 against 50 passes, 49 does not.
TEST(MetaRules, TagOfAnOption) {
    struct Case {
        bool owned;
        PurchaseType type;
        int currency, price;
        TagType tag;
    } cases[] = {
        {true, PurchaseType::Currency, 0, 50, TagType::Bought},  {true, PurchaseType::RV, 0, 0, TagType::Bought},
        {false, PurchaseType::Free, 0, 0, TagType::Free},         {false, PurchaseType::RV, 999, 0, TagType::RV},
        {false, PurchaseType::Currency, 50, 50, TagType::EnoughCurrency},
        {false, PurchaseType::Currency, 49, 50, TagType::NotEnoughCurrency},
    };
    for (const auto& c : cases) EXPECT_EQ(meta::UpdateTagType(c.owned, c.type, c.currency, c.price), c.tag) << c.currency << " " << c.price;
}

// The rows fit one island plus one more for every five levels, capped by the islands that exist:
// level 9 gives 1 + 1 = 2, level 15 would give 4 but stops at 3, and an empty list allows none.
TEST(MetaRules, IslandsAllowedByLevel) {
    struct Case {
        int level, islands, allowed;
    } cases[] = {{4, 3, 1}, {5, 3, 2}, {9, 3, 2}, {10, 3, 3}, {15, 3, 3}, {100, 3, 3}, {5, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(meta::PreLevelSuccessUpdateMetaDataCommand::Allowed(c.level, c.islands), c.allowed) << c.level;
}

// Two kinds of drag count as a swipe, in either direction. A quick one needs at least 200 within a
// short time, so 200 in 0.2 s passes while 199 does not, and 220 in 0.3 s is too slow. A long one
// needs more than 350 and may take any of the times tried: 350 over 5 s fails, 351 passes.
TEST(MetaRules, SwipeClassificationAndEdgePull) {
    meta::MetaCameraView view;
    struct Case {
        float drag, seconds;
        bool swipe;
    } cases[] = {{150, 0.1f, false}, {220, 0.1f, true}, {-220, 0.1f, true}, {220, 0.3f, false}, {200, 0.2f, true},
                 {199, 0.2f, false}, {350, 5, false}, {351, 5, true}, {-351, 5, true}, {360, 1, true}};
    for (const auto& c : cases) EXPECT_EQ(view.IsSwipe(c.drag, c.seconds), c.swipe) << c.drag << " after " << c.seconds;
    float pull = 0;
    // A drag of 250 gives no pull yet. Beyond that the pull keeps the sign of the drag: 300 gives
    // 50 and -400 gives -100.
    EXPECT_FALSE(view.EdgePull(250, pull));
    ASSERT_TRUE(view.EdgePull(300, pull));
    EXPECT_FLOAT_EQ(pull, 50);
    ASSERT_TRUE(view.EdgePull(-400, pull));
    EXPECT_FLOAT_EQ(pull, -100);
}

TEST(MetaRules, IslandListEntriesAreChecked) {
    GameHarness game(MetaOptions(Record(6, 0)));
    game.Boot();
    // The real list keeps every rule: no complaint at boot.
    EXPECT_FALSE(game.LogContains("CD_IslandList: island"));
    const auto& list = game.Get<meta::IMetaModel>()->IslandsSource()->List;
    ASSERT_GE(list.size(), 3u);
    // An entry has to carry the index of the place it stands at, so offering entry 1 for place 0
    // yields a message naming both numbers.
    EXPECT_EQ(meta::CD_IslandList::EntryProblem(list[1], 0), "its Index is 1 but it stands at 0");
    EXPECT_EQ(meta::CD_IslandList::EntryProblem(nullptr, 0), "it has no template");
}

// From a level into the islands with no island yet (a debug jump), building the house with the
// earned currency, customizing, unlocking and visiting the next island, and back to the level.
TEST(MetaScenario, BuildCustomizeUnlockVisitAndReturn) {
    GameHarness game(MetaOptions(Record(6, 1000)));
    game.Boot();
    EnterMeta(game);
    auto player = game.Get<game::IPlayerModel>();
    auto model = game.Get<meta::IMetaModel>();
    // No island was unlocked: the first one is now, and saved.
    EXPECT_EQ(player->GetLastUnlockedIslandIndex(), 0);
    ASSERT_TRUE(game.SavedRecord());
    EXPECT_EQ(Islands(*game.SavedRecord())["LastUnlockedIslandIndex"], 0);
    EXPECT_TRUE(game.IsPanelOpen("MetaBase", 0));
    EXPECT_TRUE(game.IsPanelOpen("MetaChangeIslandTutorial", 1));
    ASSERT_EQ(model->IslandsList().size(), 3u);
    // The islands stand 50 apart, at 0, 50 and 100. The camera checks further down rely on this:
    // its x tells which island is in view.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(model->GetIsland(i)->RootTransform->position().x, 50.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(model->MetaCameraTransform()->position().x, 0);

    // Hold to build: one item per step, the currency paid item by item, marks kept for the next save.
    meta::IslandVo* island = model->GetIsland(0);
    // Totals and prices are read from the island instead of being written out here, so the sums
    // follow the data. The 1000 at the start has to cover the whole house and the roof bought
    // later.
    const int total = island->House.RequiredCurrency;
    auto* input = Find<meta::MetaInputScreensView>(game);
    ASSERT_NE(input, nullptr);
    input->OnPointerDown();
    game.RunFrames(1);
    EXPECT_EQ(island->House._lastBuildPartIndex, 0);
    EXPECT_EQ(player->GetCurrencyAmount(), 1000 - island->House.SortedPartsToBuild[0].RequiredCurrency);
    // The model has already paid for the first part while the record still holds the starting
    // 1000, because building this part saves nothing by itself.
    EXPECT_EQ((*game.SavedRecord())["CurrencyAmount"], 1000);
    ASSERT_TRUE(game.RunUntil([&] { return island->House.HasBuilt(); }, 5));
    input->OnPointerUp();
    EXPECT_EQ(player->GetCurrencyAmount(), 1000 - total);
    EXPECT_EQ(game.Get<meta::IMetaModel>()->IslandsSource() != nullptr, true);
    // Input stays blocked from the last part until the customization panel has taken over,
    // although the pointer is already up.
    EXPECT_TRUE(Blocking(game));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("MetaCustomization", 2); }, 3));
    game.RunFrames(2);
    auto* panel = Find<meta::MetaCustomizationScreensView>(game);
    ASSERT_NE(panel, nullptr);
    // Opened straight into customizing, with input held for the tabs.
    EXPECT_TRUE(panel->IsCustomizing());
    EXPECT_TRUE(Blocking(game));

    // Buy the roof bought with currency: spent, owned, selected and saved with the build marks.
    auto items = panel->ActiveTab()->CustomizationItems();
    ASSERT_EQ(items.size(), 3u);
    const int price = island->IslandCustomizationVo.RoofList[1].Price;
    EXPECT_EQ(items[1]->TagType(), TagType::EnoughCurrency);
    items[1]->_button->Press();
    game.RunFrames(1);
    EXPECT_EQ(player->GetCurrencyAmount(), 1000 - total - price);
    // A copy of the record, kept in a variable because info below refers into it; later saves do
    // not change what it shows.
    auto saved = *game.SavedRecord();
    EXPECT_EQ(saved["CurrencyAmount"], 1000 - total - price);
    const auto& info = Islands(saved)["Infos"][0];
    EXPECT_EQ(info["HasBuilt"], true);
    // The index counts from 0, so a finished house of four parts is saved as 3.
    EXPECT_EQ(info["IslandHouseLastBuiltPartIndex"], static_cast<int>(island->House.SortedPartsToBuild.size()) - 1);
    EXPECT_EQ(info["CustomizationInfo"]["SelectedRoofIndex"], 1);
    EXPECT_EQ(info["CustomizationInfo"]["Roofs"][1], true);
    EXPECT_EQ(items[1]->TagType(), TagType::Bought);
    EXPECT_TRUE(items[1]->IsSelected());
    EXPECT_FALSE(items[0]->IsSelected());
    // Only the selected roof may be visible; buying one has to hide the roof it replaces.
    EXPECT_TRUE(island->IslandCustomizationVo.RoofList[1].Object->activeSelf());
    EXPECT_FALSE(island->IslandCustomizationVo.RoofList[0].Object->activeSelf());

    // The advert option: refused changes nothing and leaves it askable; granted owns and selects it.
    game.SetRewardedOutcome(services::RewardOutcome::Refused);
    // The refusal is tried first, while the option is not yet owned; once granted, the same press
    // would no longer ask for an advert.
    items[2]->_button->Press();
    game.RunFrames(3);
    EXPECT_EQ(player->GetIslandInfo(0).CustomizationInfo.SelectedRoofIndex, 1);
    EXPECT_FALSE(player->GetIslandInfo(0).CustomizationInfo.Roofs[2]);
    EXPECT_EQ(items[2]->TagType(), TagType::RV);
    game.SetRewardedOutcome(services::RewardOutcome::Granted);
    items[2]->_button->Press();
    game.RunFrames(3);
    EXPECT_EQ(Islands(*game.SavedRecord())["Infos"][0]["CustomizationInfo"]["SelectedRoofIndex"], 2);
    EXPECT_EQ(Islands(*game.SavedRecord())["Infos"][0]["CustomizationInfo"]["Roofs"][2], true);

    // Done: level 5 completed allows a second island, which is unlocked and revealed at once.
    panel->_btnDone->Press();
    game.RunFrames(1);
    // Allowed(5, 3) is 2, and indices count from 0, so the last unlocked island becomes 1. The new
    // island is also selected in the record at once, before the reveal has finished.
    EXPECT_EQ(player->GetLastUnlockedIslandIndex(), 1);
    EXPECT_EQ(Islands(*game.SavedRecord())["SelectedIslandIndex"], 1);
    EXPECT_TRUE(Blocking(game));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("MetaInput", 2) && !Blocking(game); }, 8));
    EXPECT_FLOAT_EQ(model->MetaCameraTransform()->localPosition.x, 50);
    // The finished reveal clears this flag; left set, it would make the reveal run again on the
    // next visit.
    EXPECT_FALSE(model->GetMetaTransitionData().HasNewIslandUnlocked);

    // Swipe right (finger to the left) onto the locked third island, then back.
    game.RunFrames(2);
    // The finger travels 250 px to the left. Press, drag and release are given a frame each, so
    // that the input code sees them as separate steps.
    game.PressAt({400, 300});
    game.RunFrames(1);
    game.DragTo({150, 300});
    game.RunFrames(1);
    game.ReleaseAt({150, 300});
    game.RunFrames(1);
    EXPECT_EQ(player->GetSelectedIslandIndex(), 2);
    // A locked island can be visited but opens MetaLocked in place of the build panel; the index
    // moves on at the release, the panel follows once the camera has arrived.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("MetaLocked", 2) && !Blocking(game); }, 3));
    EXPECT_FLOAT_EQ(model->MetaCameraTransform()->localPosition.x, 100);
    game.PressAt({150, 300});
    game.RunFrames(1);
    game.DragTo({400, 300});
    game.RunFrames(1);
    game.ReleaseAt({400, 300});
    ASSERT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("MetaInput", 2) && !Blocking(game); }, 3));
    EXPECT_EQ(player->GetSelectedIslandIndex(), 1);

    // Back to the current level.
    const int started = game.CountSignal("Level_Signals.Started");
    game.Dispatch("GameSignals.QuitMeta");
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") > started; }, 5));
    EXPECT_TRUE(game.LogContains("Exit Meta => 6001"));
    EXPECT_FALSE(Blocking(game));
}

// After every fifth level the game moves to the islands by itself; island 0 came with level 5.
TEST(MetaScenario, FifthLevelMovesToTheIslands) {
    // Level 5 is still to be won here, so the success below is the fifth one and raises the saved
    // level to 6.
    GameHarness game(MetaOptions(Record(5, 0)));
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= 1; }));
    // The signals are sent by hand in place of playing the level; Next has to follow the success,
    // with frames between them for the success to be handled.
    game.Dispatch("Level_Signals.Success");
    game.RunFrames(2);
    game.Dispatch("Level_Signals.Next");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("MetaInput", 2); }, 8));
    auto saved = *game.SavedRecord();
    EXPECT_EQ(saved["CurrentLevel"], 6);
    EXPECT_EQ(Islands(saved)["LastUnlockedIslandIndex"], 0);
    // The first island arrives without a reveal, so this flag is not raised even though an island
    // was just unlocked.
    EXPECT_FALSE(game.Get<meta::IMetaModel>()->GetMetaTransitionData().HasNewIslandUnlocked);
}

// The option is set through the debug model but read back from the loaded settings, so the test
// also shows that both work on the same settings object. The refused 0 must leave the 0.2 from the
// call before it in place.
TEST(MetaRules, TheBuildSpeedDebugOptionSetsTheHouseInputRate) {
    GameHarness game(MetaOptions(Record(6, 0)));
    game.Boot();
    auto options = game.Get<game::DebugOptionsModel>();
    ASSERT_NE(options, nullptr);
    options->SetMetaBuildSpeed(0.5f);
    EXPECT_FLOAT_EQ(engine::Resources::Load<meta::MetaSettings>("Data/MetaSettings")->IslandHouse.InputRate, 0.2f);
    options->SetMetaBuildSpeed(0);
    EXPECT_FLOAT_EQ(engine::Resources::Load<meta::MetaSettings>("Data/MetaSettings")->IslandHouse.InputRate, 0.2f) << "a speed of 0 is refused";
}
