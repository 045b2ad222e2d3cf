/*
 * Checks how a level number picks an entry of the scene list, and how the game behaves when the
 * list or a scene cannot be used. Apart from the second-pass test, which uses the stub list, each
 * test puts its own list into the harness options before the game is built. Failures have to show
 * up in the log and must not leave the loading stuck.
 */
#include "ShellFixture.h"

#include "game/model/ISceneModel.h"

using testsupport::GameHarness;

namespace {

// Builds a scene list in which each entry names the same stub scene, so only the index tells
// entries apart. The comma goes before each entry but the first, which keeps the JSON valid for
// zero entries as well.
std::string ListOf(int entries) {
    std::string list = R"({"type": "CD_SceneList", "SceneMeta": {"SceneName": "StubMeta"}, "List": [)";
    for (int i = 0; i < entries; ++i) list += std::string(i ? "," : "") + R"({"SceneName": "StubLevel"})";
    return list + "]}";
}

} // namespace

TEST(SceneModel, TheLevelNumberWrapsOverTheList) {
    auto options = StubOptions();
    options.files["Data/CD_SceneList.json"] = ListOf(33);
    GameHarness game(options);
    game.Boot();
    auto scenes = game.Get<game::ISceneModel>();
    // The index is (level - 1) % 33: level 34 gives 33 % 33 = 0 and level 66 gives 65 % 33 = 32.
    // Levels below 1 give 0 and not a negative index. For the largest int the remainder by 33 is
    // 1, so the expected index is 0.
    const std::pair<int, int> cases[] = {{1, 0}, {33, 32}, {34, 0}, {66, 32}, {67, 0}, {0, 0}, {-7, 0}, {2, 1},
                                         {std::numeric_limits<int>::max(), (std::numeric_limits<int>::max() % 33) - 1}};
    for (auto [level, index] : cases) EXPECT_EQ(scenes->GetWillLoadLevelIndex(level), index) << level;
}

TEST(SceneModel, AListOfOneEntryAlwaysGivesThatEntry) {
    auto options = StubOptions();
    options.files["Data/CD_SceneList.json"] = ListOf(1);
    GameHarness game(options);
    game.Boot();
    auto scenes = game.Get<game::ISceneModel>();
    for (int level : {1, 2, 5, 1000}) EXPECT_EQ(scenes->GetWillLoadLevelIndex(level), 0);
}

TEST(SceneModel, AnEmptyListIsAnErrorAndNoLevelLoads) {
    auto options = StubOptions();
    options.files["Data/CD_SceneList.json"] = ListOf(0);
    GameHarness game(options);
    game.Boot();
    auto scenes = game.Get<game::ISceneModel>();
    EXPECT_FALSE(scenes->IsValid());
    // With no entry to give, the index is -1 and the level has an empty scene name; neither call
    // throws.
    EXPECT_EQ(scenes->GetWillLoadLevelIndex(5), -1);
    EXPECT_TRUE(scenes->GetLevel(5).SceneName.empty());
    game.RunSeconds(3);
    EXPECT_TRUE(game.LogContains("the level list is empty"));
    EXPECT_TRUE(game.LogContains("the scene list is not usable"));
    EXPECT_EQ(game.CountSignal("Level_Signals.Started"), 0);
}

TEST(SceneModel, TheSecondPassHasNoTutorialAndClearsItsLayer) {
    GameHarness game(StubOptions(RecordAtLevel(8))); // 7 entries: level 8 is entry 0 again
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunFrames(1);
    EXPECT_FALSE(game.IsPanelOpen("StubTutorial"));
    EXPECT_TRUE(game.LayerObjects(1).empty());
    // The entry wraps, but the reported level does not: it is still 8, not 1.
    EXPECT_TRUE(game.LogContains("Level Start => 8001"));
}

TEST(SceneModel, AMissingLevelSceneIsLoggedAndTheLoadReleases) {
    auto options = StubOptions();
    options.files["Data/CD_SceneList.json"] = R"({"type": "CD_SceneList", "List": [{"SceneName": "NoSuchScene"}]})";
    GameHarness game(options);
    game.Boot();
    game.RunSeconds(2);
    EXPECT_TRUE(game.LogContains("the scene 'NoSuchScene' of level 1 does not exist"));
    EXPECT_TRUE(game.IsPanelOpen("Splash")) << "nothing was loaded";
    // A load that still held its lock would make this second request be ignored and logged as
    // such. The count of 0 shows that the failed load gave the lock back.
    game.Dispatch("GameSignals.LoadLevel");
    EXPECT_EQ(engine::Log::Count("Load Scene command ignored"), 0) << "the failed load released";
}
