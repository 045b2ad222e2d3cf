/*
 * Plays whole levels through GameHarness, from a stored level to its outcome and on to the next
 * level, the bonus offer, the fake unlock or the meta game. Tests send signals as the panels
 * would, or tap the screen, then wait for a level start and compare panels, saved data, log lines
 * and publisher calls. FinishLevel is the shared path to a paid success, after which the stored
 * level is one higher. Signal and call counts build up over a run, so tests clear them where only
 * the later part matters.
 */
#include "ShellFixture.h"

#include "engine/Log.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/LevelIdentifier.h"
#include "game/model/ISceneModel.h"
#include "services/Services.h"

using services::PublisherCallKind;
using services::RewardOutcome;
using testsupport::GameHarness;

namespace {

// Counts the recorded publisher calls of one kind; leaving out the name counts them whatever their
// name. Calls made before the last ClearCalls are not included.
int CallsOf(PublisherCallKind kind, const std::string& name = {}) {
    int count = 0;
    for (const auto& call : services::Services::Publisher().Calls())
        if (call.kind == kind && (name.empty() || call.name == name)) ++count;
    return count;
}

// Boots at a stored level and finishes it: success, then the success panel opens and pays.
void FinishLevel(GameHarness& game, int level) {
    // A failed ASSERT here leaves only this helper, not the test that called it, so the caller
    // runs on.
    ASSERT_TRUE(RunToLevelStart(game));
    ASSERT_EQ(game.Get<game::IPlayerModel>()->GetCurrentLevel(), level);
    game.Dispatch("Level_Signals.Success");
    // Waits for exactly one success screen, so a second use in the same game would need the
    // signals cleared first.
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.SuccessScreenOpened") == 1; }, 1));
    ASSERT_EQ(game.Get<game::IPlayerModel>()->GetCurrentLevel(), level + 1);
}

// The level number reached after finishing the one before it, with what Next is then expected to
// do. The fields follow the order of the checks, and an earlier match such as the bonus keeps the
// later ones from acting.
struct NextCase {
    int raised;
    bool interstitial;
    bool meta;
    bool bonus;
    bool fakeUnlock;
    bool load;
};

class NextDecision : public ::testing::TestWithParam<NextCase> {};

} // namespace

TEST_P(NextDecision, RunsTheChecksInOrder) {
    const NextCase& c = GetParam();
    // Starts one level lower because finishing that level raises the number to the one under test.
    GameHarness game(StubOptions(RecordAtLevel(c.raised - 1)));
    game.Boot();
    FinishLevel(game, c.raised - 1);
    // Calls and signals from boot and from the finished level are dropped, so every count below
    // belongs to Next alone.
    services::Services::Publisher().ClearCalls();
    game.ClearSignals();
    game.Dispatch("Level_Signals.Next");
    game.RunSeconds(3);
    // Whether the publisher was asked at all shows if the interstitial step was reached. For level
    // 2 it is not even asked.
    EXPECT_EQ(CallsOf(PublisherCallKind::IsInterstitialAvailable) > 0, c.interstitial);
    if (c.interstitial) {
        // The advert carries the identifier of the level just finished, not of the one about to
        // load.
        EXPECT_EQ(CallsOf(PublisherCallKind::ShowInterstitial, game::LevelIdentifier(c.raised - 1)), 1);
    }
    EXPECT_EQ(game.CountSignal("GameSignals.LoadMeta"), c.meta ? 1 : 0);
    EXPECT_EQ(game.IsPanelOpen("BonusLevelUnlocked", 0), c.bonus);
    EXPECT_EQ(game.IsPanelOpen("FakeLevelUnlocked", 4), c.fakeUnlock);
    if (c.fakeUnlock) {
        EXPECT_FALSE(game.IsPanelOpen("LevelSuccess"));
    }
    // The earlier start was cleared, so 1 means a new level began and 0 means the flow stopped at
    // a panel or went to the meta game.
    EXPECT_EQ(game.CountSignal("Level_Signals.Started"), c.load ? 1 : 0);
}

// The fixture list: 7 entries, fake unlocks on entries 4 and 6 (levels 5, 7 and 12).
INSTANTIATE_TEST_SUITE_P(RaisedLevels, NextDecision,
                         ::testing::Values(NextCase{2, false, false, false, false, true},  //
                                           NextCase{3, true, false, false, false, true},   //
                                           NextCase{4, true, false, false, false, true},   //
                                           NextCase{5, true, false, true, false, false},   // bonus wins over the fake unlock
                                           NextCase{6, true, true, false, false, false},   //
                                           NextCase{7, true, false, false, true, false},   //
                                           NextCase{8, true, false, false, false, true},   //
                                           NextCase{9, true, false, false, false, true},   //
                                           NextCase{10, true, false, true, false, false},  //
                                           NextCase{11, true, true, false, false, false},  //
                                           NextCase{12, true, false, false, true, false}),
                         [](const auto& info) { return "Raised" + std::to_string(info.param.raised); });

// Finishing level 4 raises the player to 5, where the bonus is offered. Each choice gets its own
// game, and both must end in level 5, whose start is logged as 5001.
TEST(LevelFlow, BothBonusChoicesLoadTheBonusLevel) {
    for (const char* choice : {"Level_Signals.LoadLevelWithRewardedAd", "Level_Signals.LoadLevelWithoutRewarded"}) {
        GameHarness game(StubOptions(RecordAtLevel(4, 0)));
        game.Boot();
        FinishLevel(game, 4);
        game.Dispatch("Level_Signals.Next");
        game.RunFrames(5);
        ASSERT_TRUE(game.IsPanelOpen("BonusLevelUnlocked"));
        game.Dispatch(choice);
        ASSERT_TRUE(RunToLevelStart(game, 2, 3)) << choice;
        EXPECT_TRUE(game.LogContains("Level Start => 5001"));
    }
}

TEST(LevelFlow, DecliningTheFakeUnlockNeverCallsTheAdvertService) {
    GameHarness game(StubOptions(RecordAtLevel(6)));
    game.Boot();
    FinishLevel(game, 6);
    game.Dispatch("Level_Signals.Next");
    game.RunFrames(5);
    ASSERT_TRUE(game.IsPanelOpen("FakeLevelUnlocked", 4));
    // Cleared once the offer is open, so the final count covers only what declining it does.
    services::Services::Publisher().ClearCalls();
    // The argument is written inside the signal's name; false declines the advert, and the level
    // loads all the same.
    game.Dispatch("Level_Signals.ShowFakeUnlockLevelWithRewared(false)");
    ASSERT_TRUE(RunToLevelStart(game, 2, 3));
    EXPECT_EQ(CallsOf(PublisherCallKind::ShowRewarded), 0);
}

// Repeats come in the same frame and three frames later, followed by a late failure. Only the
// first success counts: level 1 becomes 2, the reward of 10 is paid once and no failure panel
// opens.
TEST(LevelFlow, ASecondSuccessOfTheSameLevelIsIgnored) {
    GameHarness game(StubOptions());
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.Dispatch("Level_Signals.Success");
    game.Dispatch("Level_Signals.Success");
    game.RunFrames(3);
    game.Dispatch("Level_Signals.Success");
    game.Dispatch("Level_Signals.Failed");
    game.RunFrames(3);
    auto player = game.Get<game::IPlayerModel>();
    EXPECT_EQ(player->GetCurrentLevel(), 2);
    EXPECT_EQ(player->GetCurrencyAmount(), 10);
    EXPECT_EQ(engine::Log::Count("Level Success => 1001"), 1);
    EXPECT_FALSE(game.IsPanelOpen("LevelFailed"));
    EXPECT_TRUE(game.LogContains("Level outcome already reported; Success ignored"));
    EXPECT_TRUE(game.LogContains("Level outcome already reported; Failed ignored"));
}

// The guard against repeated outcomes must be lifted when a new level starts. The count of 2
// includes the success screen from FinishLevel.
TEST(LevelFlow, TheNextLevelAcceptsItsOwnOutcomeAgain) {
    GameHarness game(StubOptions());
    game.Boot();
    FinishLevel(game, 1);
    game.Dispatch("Level_Signals.Next");
    ASSERT_TRUE(RunToLevelStart(game, 2, 3));
    game.Dispatch("Level_Signals.Success");
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.SuccessScreenOpened") == 2; }, 1));
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetCurrentLevel(), 3);
}

TEST(LevelFlow, PressesAdvanceTheProgressToSuccess) {
    GameHarness game(StubOptions());
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunFrames(1);
    // Three taps give three progress reports, and the last one completes the level. The first
    // input is signalled only for the first tap.
    for (int i = 0; i < 3; ++i) game.TapAt({270, 480});
    EXPECT_EQ(game.CountSignal("Level_Signals.FirstInput"), 1);
    EXPECT_EQ(game.CountSignal("Level_Signals.Progressed"), 3);
    EXPECT_EQ(game.CountSignal("Level_Signals.Success"), 1);
    game.RunFrames(2);
    EXPECT_TRUE(game.IsPanelOpen("LevelSuccess", 0));
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetCurrentLevel(), 2);
}

TEST(LevelFlow, ADoubleTapOnContinueLoadsOnce) {
    GameHarness game(StubOptions());
    game.Boot();
    FinishLevel(game, 1);
    game.Dispatch("Level_Signals.Next");
    game.Dispatch("Level_Signals.Next");
    game.RunFrames(1);
    // The restart arrives one frame later, while the load begun by Next is still running, so it
    // must be ignored as well.
    game.Dispatch("Level_Signals.Restart");
    game.RunSeconds(1);
    // One start from the boot and one from the first Next; the second Next and the restart add
    // none.
    EXPECT_EQ(game.CountSignal("Level_Signals.Started"), 2);
    EXPECT_GE(engine::Log::Count("Load Scene command ignored: a scene load is already running"), 2);
    EXPECT_EQ(engine::Log::Count("Load Scene command started "), 2);
}

TEST(LevelFlow, RestartReloadsTheSameLevelAndChangesNothing) {
    GameHarness game(StubOptions(RecordAtLevel(4, 7)));
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunFrames(1);
    game.TapAt({270, 480}); // the failing stub
    game.RunFrames(2);
    ASSERT_TRUE(game.IsPanelOpen("LevelFailed", 0));
    EXPECT_TRUE(game.LogContains("Level Fail => 4001"));
    // Taken after the failure, so the comparison below covers the restart alone. Level 4 and the 7
    // coins must both survive it.
    const auto before = game.SavedRecord();
    game.Dispatch("Level_Signals.Restart");
    ASSERT_TRUE(RunToLevelStart(game, 2, 3));
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetCurrentLevel(), 4);
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetCurrencyAmount(), 7);
    EXPECT_EQ(game.SavedRecord(), before);
}

// Level 4 pays its 40 coins and the player moves to 5. Going there through Next would open the
// bonus offer, but a granted skip loads the level directly.
TEST(LevelFlow, SkipGrantedPaysRaisesAndLoadsWithoutTheBonusOffer) {
    GameHarness game(StubOptions(RecordAtLevel(4)));
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.Dispatch("Level_Signals.Failed");
    game.SetRewardedOutcome(RewardOutcome::Granted);
    game.Dispatch("Level_Signals.Skip");
    ASSERT_TRUE(RunToLevelStart(game, 2, 3));
    auto player = game.Get<game::IPlayerModel>();
    EXPECT_EQ(player->GetCurrentLevel(), 5);
    EXPECT_EQ(player->GetCurrencyAmount(), 40);
    EXPECT_TRUE(game.LogContains("Level Skipped => 4001"));
    EXPECT_EQ(CallsOf(PublisherCallKind::ShowRewarded, "skip_level"), 1);
    EXPECT_EQ(CallsOf(PublisherCallKind::Event, "skip_level"), 1);
    EXPECT_FALSE(game.IsPanelOpen("BonusLevelUnlocked"));
}

// A refusal leaves the player on level 4 with no new start. It must also end the pending request,
// or the second press would be ignored and the granted answer never used.
TEST(LevelFlow, SkipRefusedWaitsAndTheButtonWorksAgain) {
    GameHarness game(StubOptions(RecordAtLevel(4)));
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.Dispatch("Level_Signals.Failed");
    // Outcomes are queued one at a time, so each press gets its own answer.
    game.QueueRewardedOutcome(RewardOutcome::Refused);
    game.Dispatch("Level_Signals.Skip");
    game.RunSeconds(1);
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetCurrentLevel(), 4);
    EXPECT_EQ(game.CountSignal("Level_Signals.Started"), 1);
    game.QueueRewardedOutcome(RewardOutcome::Granted);
    game.Dispatch("Level_Signals.Skip");
    ASSERT_TRUE(RunToLevelStart(game, 2, 3));
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetCurrentLevel(), 5);
}

// With an advert that never answers, presses in the same frame and three frames later must not
// send a second request.
TEST(LevelFlow, TapsWhileASkipAdvertIsPendingAreIgnored) {
    GameHarness game(StubOptions(RecordAtLevel(4)));
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.Dispatch("Level_Signals.Failed");
    game.SetRewardedOutcome(RewardOutcome::NeverAnswers);
    game.Dispatch("Level_Signals.Skip");
    game.Dispatch("Level_Signals.Skip");
    game.RunFrames(3);
    game.Dispatch("Level_Signals.Skip");
    EXPECT_EQ(CallsOf(PublisherCallKind::ShowRewarded, "skip_level"), 1);
    EXPECT_TRUE(game.LogContains("Rewarded: skip_level is already waiting for an answer"));
    // The pending request dies with its level: a restart's level may ask again.
    game.Dispatch("Level_Signals.Restart");
    ASSERT_TRUE(RunToLevelStart(game, 2, 3));
    game.Dispatch("Level_Signals.Failed");
    game.Dispatch("Level_Signals.Skip");
    // One request from each level, so the abandoned one no longer blocks the new one.
    EXPECT_EQ(CallsOf(PublisherCallKind::ShowRewarded, "skip_level"), 2);
}

// Level 3 pays 30 and the extra reward adds twice that, giving 90. Using the level now stored,
// whose reward is 40, would add 80 and give 110.
TEST(LevelFlow, TheExtraRewardPaysTwiceTheFinishedLevelsReward) {
    GameHarness game(StubOptions(RecordAtLevel(3)));
    game.Boot();
    FinishLevel(game, 3); // reward 30, now level 4 (reward 40)
    game.Dispatch("AdsSignals.RequestExtraCoins");
    game.RunFrames(3);
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetCurrencyAmount(), 30 + 60);
    EXPECT_EQ(game.CountSignal("AdsSignals.EarnExtraCoins"), 1);
}

TEST(LevelFlow, SettingsOpenedDuringALoadNeverLeaveTheNewLevelBlocked) {
    GameHarness game(StubOptions());
    game.Boot();
    FinishLevel(game, 1);
    auto screens = game.Get<framework::ScreenSignals>();
    game.Dispatch("Level_Signals.Next");
    // Opened on layer 4 after the load has been requested. The new level must end up with its own
    // MetaButton there and with the blocking state released.
    screens->OpenPanel.Dispatch(framework::OpenNormalPanelArgs("Settings", 4, false));
    ASSERT_TRUE(RunToLevelStart(game, 2, 3));
    game.RunFrames(2);
    EXPECT_TRUE(game.IsPanelOpen("MetaButton", 4));
    EXPECT_FALSE(game.IsPanelOpen("Settings"));
    EXPECT_FALSE(game.Get<game::IGameModel>()->Status()->IsBlocking());
    game.TapAt({270, 480});
    EXPECT_EQ(game.CountSignal("Level_Signals.Progressed"), 1) << "the new level takes input";
}

// Finishing level 5 raises the player to 6, which unlocks the island with index 0 and makes Next
// go to the meta game. Leaving it must bring the player back to level 6.
TEST(LevelFlow, FinishingLevelFiveUnlocksTheFirstIslandAndMovesToTheMetaGameAndBack) {
    GameHarness game(StubOptions(RecordAtLevel(5)));
    game.Boot();
    FinishLevel(game, 5);
    auto player = game.Get<game::IPlayerModel>();
    EXPECT_EQ(player->GetLastUnlockedIslandIndex(), 0);
    EXPECT_EQ(game.SavedRecord()->at("MetaIslandData").at("Infos").size(), 1u);
    EXPECT_TRUE(game.IsPanelOpen("BonusLevelSuccess", 0));
    game.Dispatch("Level_Signals.Next");
    game.RunFrames(2);
    // Input is blocked while the meta scene loads and must be free again two frames after its
    // islands appear.
    EXPECT_TRUE(game.Get<game::IGameModel>()->Status()->IsBlocking());
    ASSERT_TRUE(game.RunUntil([] { return engine::GameObject::Find("StubIslands") != nullptr; }, 3));
    game.RunFrames(2);
    EXPECT_FALSE(game.Get<game::IGameModel>()->Status()->IsBlocking());
    EXPECT_TRUE(game.LogContains("Enter Meta => 6001"));
    // Still only the start of level 5, because entering the meta game does not count as a level
    // start.
    EXPECT_EQ(game.CountSignal("Level_Signals.Started"), 1);

    // Cleared so the wait below looks for the first level start after leaving, and the transition
    // count covers only the way back.
    game.ClearSignals();
    game.Dispatch("GameSignals.QuitMeta");
    ASSERT_TRUE(RunToLevelStart(game, 1, 3));
    EXPECT_TRUE(game.LogContains("Exit Meta => 6001"));
    EXPECT_EQ(game.CountSignal("GameSignals.SceneTransitionCompleted"), 1) << "the return completes the transition";
    EXPECT_TRUE(game.LogContains("Level Start => 6001"));
}

// The same path as a normal move to the meta game, except that its scene cannot be found. The
// level must start instead, with the transition completed once and the blocking state released, or
// the player would be stuck.
TEST(LevelFlow, AMissingMetaSceneFallsBackToTheLevel) {
    auto options = StubOptions(RecordAtLevel(5));
    GameHarness game(options);
    game.Boot();
    // The list is loaded at boot; point its meta entry at nothing.
    const_cast<game::SceneMetaVo&>(game.Get<game::ISceneModel>()->GetMeta()).SceneName = "NoMeta";
    FinishLevel(game, 5);
    game.Dispatch("Level_Signals.Next");
    ASSERT_TRUE(RunToLevelStart(game, 2, 4));
    EXPECT_TRUE(game.LogContains("the meta scene 'NoMeta' does not exist"));
    EXPECT_FALSE(game.Get<game::IGameModel>()->Status()->IsBlocking());
    EXPECT_EQ(game.CountSignal("GameSignals.SceneTransitionCompleted"), 1);
}

// A tap that would normally advance the level only logs the error here. Neither progress nor
// success is signalled, so the level cannot be finished by pressing.
TEST(LevelFlow, AFinalProgressionOfZeroReportsAnErrorAndNoProgress) {
    auto options = StubOptions();
    options.files["Data/CD_SceneList.json"] = R"({"type": "CD_SceneList", "List": [{"SceneName": "StubZero"}]})";
    GameHarness game(options);
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunFrames(1);
    game.TapAt({270, 480});
    EXPECT_EQ(game.CountSignal("Level_Signals.Progressed"), 0);
    EXPECT_EQ(game.CountSignal("Level_Signals.Success"), 0);
    EXPECT_TRUE(game.LogContains("the final progression is 0"));
}
