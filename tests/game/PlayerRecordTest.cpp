/*
 * Checks how the stored player record is loaded, repaired, changed and written back. Each test
 * hands the harness a JSON text, or nothing, as the stored record, boots the game, and compares
 * the live values of IPlayerModel with what is expected. SavedRecord shows the file instead, which
 * can lag behind the live record because not every change saves. Values out of range are repaired
 * in place, while text that is no usable record is moved aside and defaults take over.
 */
#include "ShellFixture.h"

#include "game/data/LevelIdentifier.h"
#include "game/data/PlayerVo.h"
#include "services/Services.h"

#include <filesystem>
#include <limits>

using testsupport::GameHarness;

namespace {

// One row of the loading table: the stored text, then the values expected after boot. A stored
// value of nullopt means that there is no record yet, and movedAside tells whether a second
// PlayerData file must be left in the save folder.
struct RecordCase {
    const char* name;
    std::optional<std::string> stored;
    int level;
    int currency;
    bool haptics;
    int lastIsland;
    int islands;
    bool movedAside;
};

class RecordLoading : public ::testing::TestWithParam<RecordCase> {};

// Looks for a file whose name contains PlayerData but is not the live PlayerData.json. A folder
// that does not exist yet counts as no backup; without that check the directory iterator would
// throw.
bool HasBackup(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string() != "PlayerData.json" && entry.path().filename().string().find("PlayerData") != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST_P(RecordLoading, NeverBreaksTheBootAndKeepsWhatCanBeKept) {
    const RecordCase& c = GetParam();
    GameHarness game(StubOptions(c.stored));
    game.Boot();
    auto player = game.Get<game::IPlayerModel>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetCurrentLevel(), c.level);
    EXPECT_EQ(player->GetCurrencyAmount(), c.currency);
    EXPECT_EQ(player->IsHapticActive(), c.haptics);
    EXPECT_EQ(player->GetLastUnlockedIslandIndex(), c.lastIsland);
    EXPECT_EQ(static_cast<int>(player->GetAllIslandInfos().size()), c.islands);
    EXPECT_EQ(HasBackup(game.SaveFolder()), c.movedAside);
    ASSERT_TRUE(RunToLevelStart(game)) << "the game plays on";
}

// Repair works field by field: in WrongKinds the text level falls back to 1 and the haptics number
// to true, yet the currency of 12 is kept. OutOfRange turns level -5 into 1, currency -20 into 0,
// and a last unlocked index of 5 into 0 because there is only one info. HugeNumbers stops at the
// largest int. Only Corrupt and NotARecord leave a backup, since nothing in them can be read as a
// record.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordLoading,
    ::testing::Values(
        RecordCase{"Missing", std::nullopt, 1, 0, true, -1, 0, false},
        RecordCase{"Valid",
                   R"({"CurrentLevel": 7, "CurrencyAmount": 50, "IsHapticActive": false,
                       "MetaIslandData": {"SelectedIslandIndex": 0, "LastUnlockedIslandIndex": 0,
                       "Infos": [{"HasBuilt": true, "IslandHouseLastBuiltPartIndex": 4}]}})",
                   7, 50, false, 0, 1, false},
        RecordCase{"Partial", R"({"CurrentLevel": 4})", 4, 0, true, -1, 0, false},
        RecordCase{"WrongKinds", R"({"CurrentLevel": "seven", "CurrencyAmount": 12, "IsHapticActive": 3})", 1, 12, true, -1, 0, false},
        RecordCase{"Corrupt", "{\"CurrentLevel\": 7, ", 1, 0, true, -1, 0, true},
        RecordCase{"NotARecord", "[1, 2, 3]", 1, 0, true, -1, 0, true},
        RecordCase{"OutOfRange",
                   R"({"CurrentLevel": -5, "CurrencyAmount": -20,
                       "MetaIslandData": {"SelectedIslandIndex": -3, "LastUnlockedIslandIndex": 5,
                       "Infos": [{"IslandHouseLastBuiltPartIndex": -7,
                                  "CustomizationInfo": {"SelectedRoofIndex": 9, "Roofs": [false], "Trees": [false, true, true, true]}}]}})",
                   1, 0, true, 0, 1, false},
        RecordCase{"HugeNumbers", R"({"CurrentLevel": 1e12, "CurrencyAmount": 99999999999})", std::numeric_limits<int>::max(),
                   std::numeric_limits<int>::max(), true, -1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerRecord, OutOfRangeIslandDataIsBroughtIntoShape) {
    GameHarness game(StubOptions(R"({"MetaIslandData": {"SelectedIslandIndex": -3, "LastUnlockedIslandIndex": -9,
        "Infos": [{"IslandHouseLastBuiltPartIndex": -7,
                   "CustomizationInfo": {"SelectedRoofIndex": 9, "SelectedTreesIndex": -1, "Roofs": [false], "Trees": [false, true, true, true]}}]}})"));
    game.Boot();
    auto player = game.Get<game::IPlayerModel>();
    EXPECT_EQ(player->GetLastUnlockedIslandIndex(), 0);
    EXPECT_EQ(player->GetSelectedIslandIndex(), 0);
    const auto& info = player->GetIslandInfo(0);
    EXPECT_EQ(info.IslandHouseLastBuiltPartIndex, -1);
    // There are three choices, so index 9 is pulled back to 2 and index -1 up to 0.
    EXPECT_EQ(info.CustomizationInfo.SelectedRoofIndex, 2);
    EXPECT_EQ(info.CustomizationInfo.SelectedTreesIndex, 0);
    // The lists are brought to three entries with the first one unlocked. One roof is padded to
    // three, four trees are cut to three and the first set to true, and the absent decors get the
    // default list.
    EXPECT_EQ(info.CustomizationInfo.Roofs, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(info.CustomizationInfo.Trees, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(info.CustomizationInfo.Decors, (std::vector<bool>{true, false, false}));
}

TEST(PlayerRecord, SavesWriteTheWholeRecordAndSpendingWaitsForTheNextSave) {
    GameHarness game(StubOptions(R"({"CurrencyAmount": 30})"));
    game.Boot();
    auto player = game.Get<game::IPlayerModel>();
    // Spending more than there is stops at zero: 30 - 50 gives 0, not -20. The file keeps 30 until
    // AddCurrency saves 0 + 10 = 10; had the addition started from the file, it would show 40.
    player->SpendCurrency(50);
    EXPECT_EQ(player->GetCurrencyAmount(), 0);
    EXPECT_EQ(game.SavedRecord()->at("CurrencyAmount"), 30) << "a spend is not saved by itself";
    player->AddCurrency(10);
    const auto saved = game.SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at("CurrencyAmount"), 10);
    // The stored text had no level, so finding one in the file shows that a save writes the
    // complete record and not just the changed field.
    EXPECT_EQ(saved->at("CurrentLevel"), 1);
    EXPECT_TRUE(saved->at("MetaIslandData").contains("Infos"));
    EXPECT_TRUE(game.LogContains("Game has been saved to " + game.SaveFolder().string()));
}

TEST(PlayerRecord, CurrencyAndLevelSaturateInsteadOfOverflowing) {
    GameHarness game(StubOptions(R"({"CurrentLevel": 2147483647, "CurrencyAmount": 2147483000})"));
    game.Boot();
    auto player = game.Get<game::IPlayerModel>();
    // 2147483000 + 1000 passes the largest int by 353, so the sum has to be limited before it is
    // stored. The level already stands at the maximum and must stay there.
    player->AddCurrency(1000);
    player->IncreaseLevel();
    EXPECT_EQ(player->GetCurrencyAmount(), std::numeric_limits<int>::max());
    EXPECT_EQ(player->GetCurrentLevel(), std::numeric_limits<int>::max());
    // The identifier is the level followed by 001. At the highest level that number no longer fits
    // in an int, so it must not be computed as one.
    EXPECT_EQ(game::LevelIdentifier(player->GetCurrentLevel()), "2147483647001");
    EXPECT_EQ(game::LevelIdentifier(12), "12001");
    EXPECT_EQ(game::LevelIdentifier(34), "34001");
}

TEST(PlayerRecord, AFailedSaveIsLoggedAndPlayGoesOnWithTheLiveRecord) {
    GameHarness game(StubOptions());
    game.Boot();
    // A folder where the record's file should be: every save fails.
    std::filesystem::create_directories(services::Services::Save().PathOf("PlayerData"));
    // The blocking folder is made after the boot, so the record loads normally and only the saves
    // from here on fail.
    ASSERT_TRUE(RunToLevelStart(game));
    game.Dispatch("Level_Signals.Success");
    game.RunFrames(3);
    auto player = game.Get<game::IPlayerModel>();
    EXPECT_EQ(player->GetCurrentLevel(), 2) << "the raise after a failed reward save still happens";
    EXPECT_EQ(player->GetCurrencyAmount(), 10);
    EXPECT_TRUE(game.LogContains("the record could not be saved"));
}

TEST(PlayerRecord, IslandOperations) {
    GameHarness game(StubOptions(R"({"MetaIslandData": {"SelectedIslandIndex": 0, "LastUnlockedIslandIndex": 3, "Infos": [{}, {}]}})"));
    game.Boot();
    auto player = game.Get<game::IPlayerModel>();
    // The stored index 3 points past the two infos, so it is brought back to the last one, index
    // 1.
    EXPECT_EQ(player->GetLastUnlockedIslandIndex(), 1);
    player->SetLastIslandHouseAsBuilt(true);
    EXPECT_TRUE(player->HasLastIslandHouseBuilt());
    // The new island is appended as index 2, becomes both the last unlocked and the selected one,
    // and is saved at once. Its HasBuilt is false although the island before it was just marked as
    // built.
    auto& info = player->UnlockNewIsland();
    EXPECT_FALSE(info.HasBuilt);
    EXPECT_EQ(player->GetLastUnlockedIslandIndex(), 2);
    EXPECT_EQ(player->GetSelectedIslandIndex(), 2);
    EXPECT_EQ(game.SavedRecord()->at("MetaIslandData").at("Infos").size(), 3u);
    // Three islands give the valid indices 0 to 2. Both ends throw here, where the indices of a
    // loaded record are clamped instead.
    EXPECT_THROW((void)player->GetIslandInfo(3), std::out_of_range);
    EXPECT_THROW((void)player->GetIslandInfo(-1), std::out_of_range);
}

TEST(PlayerRecord, BonusLevelsAreEveryFifth) {
    GameHarness game(StubOptions());
    game.Boot();
    auto player = game.Get<game::IPlayerModel>();
    // Level 0 counts as a bonus level too, since 0 % 5 is 0.
    for (int level : {0, 1, 4, 5, 6, 10, 15, 16}) {
        player->SetCurrentLevel(level);
        EXPECT_EQ(player->IsPlayingBonusLevel(), level % 5 == 0) << level;
    }
}

TEST(PlayerRecord, InfosBeyondTheIslandListAreDroppedAndTheSelectionStaysOnTheRow) {
    // The fixture island list has four islands.
    GameHarness game(StubOptions(R"({"MetaIslandData": {"SelectedIslandIndex": 9, "LastUnlockedIslandIndex": 5,
        "Infos": [{"HasBuilt": true}, {"HasBuilt": true}, {}, {}, {}, {}]}})"));
    game.Boot();
    auto player = game.Get<game::IPlayerModel>();
    // Six infos are cut to the four islands that exist. The last unlocked index 5 and the
    // selection 9 then both land on 3, the last remaining entry.
    EXPECT_EQ(player->GetAllIslandInfos().size(), 4u);
    EXPECT_EQ(player->GetLastUnlockedIslandIndex(), 3);
    EXPECT_EQ(player->GetSelectedIslandIndex(), 3);
}
