/*
 * Boots the whole game through GameHarness with stub content and follows it from the splash to the
 * first level. The tests compare open panels, recorded signals and log lines after a number of
 * frames or seconds. RunToLevelStart carries the game on to a level's start, so checks placed
 * before it see the boot phase and checks after it see a running level. Counters kept in static
 * members of the stub mediators are zeroed before the game is built.
 */
#include "ShellFixture.h"

#include "engine/Log.h"
#include "game/signals/AdsSignals.h"
#include "engine/Time.h"
#include "tween/Tween.h"

using testsupport::GameHarness;

TEST(Boot, SplashThenPersistentPanelsThenTheFirstLevelWithItsPanels) {
    GameHarness game(StubOptions());
    game.Boot();
    // Two frames are enough for the splash to open but not for the level load to be signalled.
    game.RunFrames(2);
    EXPECT_TRUE(game.IsPanelOpen("Splash", 0));
    EXPECT_FALSE(game.IsPanelOpen("TopBar"));
    EXPECT_EQ(game.CountSignal("GameSignals.LoadLevel"), 0);

    ASSERT_TRUE(RunToLevelStart(game));
    game.RunFrames(1);
    EXPECT_GE(game.World().RunningRoutineCount(), 0u);
    EXPECT_TRUE(game.IsPanelOpen("TopBar", 3));
    EXPECT_TRUE(game.IsPanelOpen("SceneTransition", 5));
    EXPECT_TRUE(game.IsPanelOpen("Gameplay", 0));
    EXPECT_TRUE(game.IsPanelOpen("StubTutorial", 1));
    EXPECT_TRUE(game.IsPanelOpen("MetaButton", 4));
    EXPECT_FALSE(game.IsPanelOpen("Splash"));

    // The start-up signals in their order, then the level's start.
    const auto& seen = game.SignalsSeen();
    // InitPool is expected twice: once among the start-up signals and again after the scene load
    // has started.
    std::vector<std::string> expected{"GameSignals.InitGame",       "GameSignals.InitPool", "GameSignals.InitUI",
                                      "GameSignals.InitGameStatus", "GameSignals.LoadLevel", "GameSignals.SceneLevelLoadingStarted",
                                      "GameSignals.InitPool",       "Level_Signals.Started"};
    // Keeps only the names in the expected list, so unrelated signals may come in between, while a
    // missing, repeated or misplaced listed signal fails the comparison.
    std::vector<std::string> filtered;
    for (const auto& name : seen)
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) filtered.push_back(name);
    EXPECT_EQ(filtered, expected);

    int at = 0;
    // Each search starts from where the previous line was found, so this checks the order of the
    // log lines as well as their presence.
    for (const char* line : {"InitGamecommand started ", "Load Scene command started ", "Load Scene command finished ", "Level Start => 1001"}) {
        at = game.LogIndexOf(line, at);
        EXPECT_GE(at, 0) << line;
    }
}

TEST(Boot, TheSplashLastsOneSecondWhateverTheTimeScale) {
    GameHarness game(StubOptions());
    game.Boot();
    // At this scale 1.1 seconds of running give only 0.275 scaled seconds, so a splash that
    // followed scaled time would still be showing at the second check.
    engine::Time::SetTimeScale(0.25f);
    game.RunSeconds(0.9);
    EXPECT_EQ(game.CountSignal("GameSignals.LoadLevel"), 0);
    game.RunSeconds(0.2);
    EXPECT_EQ(game.CountSignal("GameSignals.LoadLevel"), 1);
    // The scale is set through a static call, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

// The mediator must be listening before the level sends Started, or the count would stay at 0. A
// failed lookup would show up in the log as an injection message.
TEST(Boot, TheTutorialOfTheFirstPassRegistersAfterItsLevelBoundAndHearsStarted) {
    testsupport::StubTutorialMediator::heardStarted = 0;
    GameHarness game(StubOptions());
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    EXPECT_EQ(testsupport::StubTutorialMediator::heardStarted, 1);
    EXPECT_FALSE(game.LogContains("Injection")) << "the tutorial's mediator found its level group bound";
}

TEST(Boot, TheTransitionTweensStartedAtBootSurviveTheKillAtLoadStart) {
    testsupport::StubPanelMediator::tweensCompleted = 0;
    GameHarness game(StubOptions());
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    // Gives the tweens time to finish after the level has started. A tween killed by the load
    // would never complete, leaving the count at 0.
    game.RunSeconds(1);
    EXPECT_EQ(testsupport::StubPanelMediator::tweensCompleted, 1);
}

TEST(Boot, MissingPanelTemplatesAndAMissingLevelSceneAreLoggedAndTheRunGoesOn) {
    GameHarness::Options options;
    // A level whose scene and tutorial panel do not exist.
    options.files["Data/CD_SceneList.json"] = R"({"type": "CD_SceneList",
        "SceneMeta": {"SceneName": "Meta", "Gravity": -9.81},
        "List": [{"SceneName": "NoSuchLevel", "TutorialScreenKey": "NoSuchTutorial", "Gravity": -9.81, "CurrencyRewardAmount": 10}]})";
    GameHarness game(options);
    game.Boot();
    game.RunSeconds(3);
    EXPECT_TRUE(game.LogContains("the scene 'NoSuchLevel' of level 1 does not exist"));
    EXPECT_EQ(game.CountSignal("Level_Signals.Started"), 0);
    // The failed load must also release the blocking state, or the game would go on without
    // accepting input.
    EXPECT_FALSE(game.Get<game::IGameModel>()->Status()->IsBlocking());
}

// InitPool is signalled twice during boot, but the pool command logs its start once. The flag it
// leaves set also keeps a restart from building the pools again.
TEST(Boot, InitPoolBuildsThePoolsOnceAndOnlyOnceALevelContextExists) {
    GameHarness game(StubOptions());
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    EXPECT_EQ(engine::Log::Count("PoolCommand started "), 1);
    EXPECT_TRUE(game.Get<game::IGameModel>()->PoolHelper()->IsInited);
    game.Dispatch("Level_Signals.Restart");
    ASSERT_TRUE(RunToLevelStart(game, 2));
    EXPECT_EQ(engine::Log::Count("PoolCommand started "), 1);
}

TEST(Boot, ThePoolListsInitedFlagIsNeverReadFromTheFile) {
    auto options = StubOptions();
    // If this true value were taken from the file, the pools would count as built already and the
    // command's start would not be logged.
    options.files["Data/PoolHelper.json"] = R"({"type": "RD_PoolHelper", "IsInited": true, "List": []})";
    GameHarness game(options);
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    EXPECT_EQ(engine::Log::Count("PoolCommand started "), 1);
}

TEST(Boot, TheAdvertSignalsAreBoundBeforeAnyPanelCanRegister) {
    GameHarness game(StubOptions());
    game.Boot(); // bound, not launched: no panel exists yet
    EXPECT_TRUE(game.Get<game::AdsSignals>());
    EXPECT_TRUE(game.LayerObjects(0).empty());
}

TEST(Boot, TutorialCompletedOnlyLogs) {
    GameHarness game(StubOptions());
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    const auto before = game.SavedRecord();
    game.Dispatch("GameSignals.TutorialCompleted");
    game.Dispatch("GameSignals.TutorialCompleted");
    EXPECT_EQ(engine::Log::Count("Tutorial completed command not implemented yet."), 2);
    // The saved record must equal the one taken before both signals, so completing the tutorial
    // stores nothing.
    EXPECT_EQ(game.SavedRecord(), before);
}
