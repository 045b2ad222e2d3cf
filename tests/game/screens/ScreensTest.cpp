/*
 * Plays through the panels of a booted game: success, failure, settings, the fake unlock and bonus
 * offers, and the top bar. The helpers find the live view of a type, wait for level starts and win
 * the stub level; the tests then press buttons or dispatch signals, let time pass, and compare
 * views, signal counts and the saved record. Panels come and go with the flow, so a view is waited
 * for before use and looked up again after a change. Signal counts add up until ClearSignals,
 * which decides what a later count means.
 */
#include "GameHarness.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "services/Services.h"
#include "framework/screen/IScreenModel.h"
#include "game/model/DebugOptionsModel.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/screens/FakeLevelUnlockedScreensView.h"
#include "game/screens/GameplayScreensView.h"
#include "game/screens/LevelFailedScreensView.h"
#include "game/screens/LevelSuccessScreensView.h"
#include "game/screens/SettingsScreensView.h"
#include "game/screens/TopBarScreensView.h"
#include "game/signals/TopBarSignals.h"
#include "render/Renderer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using testsupport::GameHarness;

namespace {

GameHarness::Options Options(int level, int currency = 0) {
    GameHarness::Options options;
    options.overlays.push_back(SCREENS_TEST_ASSETS);
    options.storedRecord = "{\"CurrentLevel\": " + std::to_string(level) + ", \"CurrencyAmount\": " + std::to_string(currency) + "}";
    return options;
}

// Gives null when no object of the type is in the world, which is also how the tests check that a
// panel is closed.
template <class T> T* Find(GameHarness& game) { return game.World().FindObjectOfType<T>(); }

// The count covers the starts since boot or the last ClearSignals. The second level of a game is
// therefore count 2, or count 1 after a clear.
bool RunToStart(GameHarness& game, int count = 1) {
    return game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= count; }, 10);
}

// An empty handle counts as not shown, and so does a button whose own object is active under a
// hidden parent.
bool Shown(const engine::Handle<ui::Button>& button) { return button && button->gameObject()->activeInHierarchy(); }

bool Blocking(GameHarness& game) { return game.Get<game::IGameModel>()->Status()->IsBlocking(); }

// Wins the stub level with its three presses and waits for the success panel.
void WinLevel(GameHarness& game) {
    for (int i = 0; i < 3; ++i) game.TapAt({270, 480});
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper,
    // not the calling test.
    ASSERT_TRUE(game.RunUntil([&] { return Find<game::LevelSuccessScreensView>(game) != nullptr; }, 2));
}

// Counts the icons in flight. Icons resting in the pool stay children of the bar but are inactive,
// so the name alone would count them too.
int ActiveIcons(GameHarness& game) {
    auto* bar = Find<game::TopBarScreensView>(game);
    int count = 0;
    for (engine::Transform* child : bar->transform()->children())
        if (child->gameObject()->name == "UI_Currency_Icon" && child->gameObject()->activeSelf()) ++count;
    return count;
}

} // namespace

TEST(Screens, SuccessPanelPaysAtRegistrationFliesAtTwoSecondsAndContinuesOnce) {
    GameHarness game(Options(1, 5));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    auto* gameplay = Find<game::GameplayScreensView>(game);
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->_txtCurrentLevel->text, "LEVEL 1");
    game.TapAt({270, 480});
    game.RunSeconds(1);
    // One of three presses moves the bar towards 0.333. The lower limit leaves room for an
    // animation that is still closing in on it.
    const float fill = gameplay->_uiGameplayProgressBar->_imageProgressBarFill->GetFillAmount();
    EXPECT_GT(fill, 0.25f) << "the bar follows Progressed 1/3";
    EXPECT_LT(fill, 0.34f);

    WinLevel(game);
    auto* success = Find<game::LevelSuccessScreensView>(game);
    auto* bar = Find<game::TopBarScreensView>(game);
    // Paid and saved at registration; the bar still shows the old amount.
    EXPECT_EQ(game.SavedRecord()->at("CurrentLevel"), 2);
    // The stored 5 plus the reward of 50 is already in the file, while the bar still reads 5.
    // Leaving the game during the animation therefore loses no money.
    EXPECT_EQ(game.SavedRecord()->at("CurrencyAmount"), 55);
    EXPECT_EQ(bar->CounterText(), "5");
    EXPECT_EQ(success->_txtCurrentLevel->text, "LEVEL 1");
    EXPECT_EQ(success->_txtCurrencyRewardAmount->text, "50");
    EXPECT_TRUE(Shown(success->_btnClaimExtraCoins));
    EXPECT_FALSE(Shown(success->_btnContinue));

    // The steps add up from the opening of the panel: at 1.9 s there are no icons, at 2.1 s all 20
    // fly, at 2.85 s the continue button is still hidden, and at 3.05 s it is there.
    game.RunSeconds(1.9);
    EXPECT_EQ(ActiveIcons(game), 0);
    game.RunSeconds(0.2);
    EXPECT_EQ(ActiveIcons(game), 20) << "the reward flies as pooled icons";
    game.RunSeconds(0.75);
    EXPECT_FALSE(Shown(success->_btnContinue));
    game.RunSeconds(0.2);
    ASSERT_TRUE(Shown(success->_btnContinue)) << "continue at 3 s";

    // This also clears the first level start, so the RunToStart with count 1 at the end waits for
    // the next level.
    game.ClearSignals();
    success->_btnContinue->Press();
    // Calling the handler directly gets past whatever the button itself does after a press, so the
    // view has to refuse the second request on its own.
    success->OnClick_NextLevel();
    EXPECT_EQ(game.CountSignal("Level_Signals.Next"), 1);
    ASSERT_TRUE(game.RunUntil([&] { return bar->CounterText() == "55"; }, 5)) << "the count ends on the stored amount";
    EXPECT_TRUE(RunToStart(game, 1));
}

TEST(Screens, ExtraRewardFliesTwiceTheWonLevelsReward) {
    GameHarness game(Options(1));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    WinLevel(game);
    // By now the first flight is over and the bar has settled, so what follows belongs to the
    // extra reward alone.
    game.RunSeconds(4.5);
    auto* success = Find<game::LevelSuccessScreensView>(game);
    // The outcome must be set before the press, because the press starts the rewarded ad.
    game.SetRewardedOutcome(services::RewardOutcome::Granted);
    success->_btnClaimExtraCoins->Press();
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("AdsSignals.EarnExtraCoins") == 1; }, 3));
    EXPECT_FALSE(Shown(success->_btnClaimExtraCoins));
    // The win paid 50 and the extra claim adds twice that, 0 + 50 + 100 = 150. The stored level is
    // already 2 at this point, so the amount has to come from the level that was won.
    EXPECT_EQ(game.SavedRecord()->at("CurrencyAmount"), 150);
    auto* bar = Find<game::TopBarScreensView>(game);
    EXPECT_TRUE(game.RunUntil([&] { return bar->CounterText() == "150"; }, 5));
}

TEST(Screens, EarnFlightOverTheIconLimitCountsInSharesAndReturnsEveryIcon) {
    GameHarness game(Options(1, 100));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    auto* bar = Find<game::TopBarScreensView>(game);
    auto player = game.Get<game::IPlayerModel>();
    auto model = game.Get<game::IGameModel>();
    auto* from = Find<game::GameplayScreensView>(game)->_txtCurrentLevel->rectTransform();
    // The rect is where the icons take off. It has to be registered when the signal is dispatched,
    // and it can be removed right afterwards, while the icons are still flying.
    model->AddCurrencyAnimFromRect(from);
    player->AddCurrency(57); // 20 icons of 2.85
    game.Get<game::TopBarSignals>()->StartCurrencyEarnAnimation.Dispatch(57);
    model->RemoveCurrencyAnimFromRect(from);
    std::vector<int> shown;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game.RunFrames(1);
        const int value = std::stoi(bar->CounterText());
        // Only changes are recorded, so the list holds the starting 100 and one value per arrival:
        // 1 + 20 = 21. Each share of 2.85 is larger than 1, so every arrival shows in the whole
        // number.
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 100);
    EXPECT_EQ(shown.back(), 157);
    EXPECT_EQ(shown.size(), 21u) << "one step per arriving icon";
    // Rounding the shares must never make the counter step back on its way to 157.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(ActiveIcons(game), 0) << "every icon went back to the pool";
}

TEST(Screens, SceneLoadDropsFlyingIconsAndShowsTheStoredAmount) {
    GameHarness game(Options(1));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    WinLevel(game);
    // The flight starts at 2 s, so after 2.5 s some icons are still in the air when the restart
    // comes.
    game.RunSeconds(2.5);
    ASSERT_GT(ActiveIcons(game), 0);
    game.Dispatch("Level_Signals.Restart");
    game.RunFrames(2);
    EXPECT_EQ(ActiveIcons(game), 0);
    // With the icons gone nothing would count the bar up any more, so it has to jump to the stored
    // amount of 50.
    EXPECT_EQ(Find<game::TopBarScreensView>(game)->CounterText(), "50");
}

namespace {

// One situation in which the settings popup is opened and closed again. The flags say what
// happened in the level before, and no row sets both failed and won.
struct CloseCase {
    const char* name;
    int level;
    bool firstInput; // the level has had its first press
    bool failed;     // the failure panel lies under the popup
    bool won;        // the success panel lies under the popup
    const char* layer4After; // what stays on the popup layer, "" for nothing
};

class SettingsClose : public ::testing::TestWithParam<CloseCase> {};

} // namespace

TEST_P(SettingsClose, LeavesNothingThatSwallowsPressesAndUnblocks) {
    const CloseCase& c = GetParam();
    GameHarness game(Options(c.level));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    game.RunFrames(5);
    // The signal is dispatched directly, so no press is spent on the stub level.
    if (c.firstInput) game.Dispatch("Level_Signals.FirstInput");
    if (c.failed) {
        // The stub behind level 2 fails on its first press.
        game.TapAt({270, 480});
        ASSERT_TRUE(game.RunUntil([&] { return Find<game::LevelFailedScreensView>(game) != nullptr; }, 2));
    }
    if (c.won) WinLevel(game);
    game.RunFrames(5);
    auto* bar = Find<game::TopBarScreensView>(game);
    bar->_btnSettings->Press();
    ASSERT_TRUE(game.RunUntil([&] { return Find<game::SettingsScreensView>(game) != nullptr; }, 1));
    EXPECT_TRUE(Blocking(game));
    game.RunSeconds(0.5);
    // The popup is destroyed while this test still refers to it. The handle then gives null, where
    // a plain pointer would dangle.
    const engine::Handle<game::SettingsScreensView> settings(Find<game::SettingsScreensView>(game));
    game.ClearSignals();
    settings->OnClick_CloseSettings();
    // Two closes in the same frame and a third after 0.35 s must give one unblock in total. A
    // second one could lift a block that was set by something else.
    settings->OnClick_CloseSettings();
    game.RunSeconds(0.35);
    // A tap that comes once the shrink is over, while the popup may still be on its way out.
    if (auto* popup = settings.Get()) popup->OnClick_CloseSettings();
    game.RunSeconds(1);
    EXPECT_EQ(game.CountSignal("GameSignals.UnBlockGameStatus"), 1);
    EXPECT_FALSE(Blocking(game));
    EXPECT_EQ(Find<game::SettingsScreensView>(game), nullptr) << "no popup is left behind";
    // Anything left on this layer could catch the presses meant for the panel below. Opened panels
    // carry the name of their source with (Clone) added, which the expected name has to include.
    const std::vector<std::string> layer4 = game.LayerObjects(4);
    if (std::string(c.layer4After).empty())
        EXPECT_TRUE(layer4.empty());
    else
        EXPECT_EQ(layer4, std::vector<std::string>{std::string(c.layer4After) + " (Clone)"});
    if (c.failed) {
        auto* failed = Find<game::LevelFailedScreensView>(game);
        ASSERT_NE(failed, nullptr);
        // The press must reach the failure panel again now that the popup is gone, and the quick
        // second press must not restart twice.
        failed->_tryAgainButton->Press();
        failed->_tryAgainButton->Press();
        EXPECT_EQ(game.CountSignal("Level_Signals.Restart"), 1);
    }
    if (c.won) {
        EXPECT_EQ(game.CountSignal("Level_Signals.SuccessScreenOpened"), 0) << "the success panel is not opened again";
    }
}

// The first two rows differ only in the first input: before it, closing brings the meta button
// back, and after it the layer stays empty. The other two rows have a result panel under the
// popup, on a different layer, which must outlive it.
INSTANTIATE_TEST_SUITE_P(
    Screens, SettingsClose,
    ::testing::Values(CloseCase{"MetaButtonBeforeFirstInput", 6, false, false, false, "MetaButton"},
                      CloseCase{"MetaButtonAfterFirstInput", 6, true, false, false, ""},
                      CloseCase{"FailurePanel", 2, true, true, false, ""},
                      CloseCase{"SuccessPanel", 1, true, false, true, ""}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST(Screens, SettingsSwitchesHapticsAndOffersConsentOnlyWhereItApplies) {
    // Whether consent applies is fixed in the options before boot, so each value needs a game of
    // its own.
    for (const bool consent : {false, true}) {
        GameHarness::Options options = Options(1);
        options.settings.consentApplies = consent;
        GameHarness game(options);
        game.Boot();
        ASSERT_TRUE(RunToStart(game));
        Find<game::TopBarScreensView>(game)->_btnSettings->Press();
        ASSERT_TRUE(game.RunUntil([&] { return Find<game::SettingsScreensView>(game) != nullptr; }, 1));
        auto* settings = Find<game::SettingsScreensView>(game);
        EXPECT_EQ(Shown(settings->_btnPrivacy), consent);
        // Haptics are on by default, so one press turns them off. The setting is saved at once,
        // which is why both the live value and the file are checked.
        settings->_btnHaptic->Press();
        EXPECT_FALSE(game.Get<game::IPlayerModel>()->IsHapticActive());
        EXPECT_EQ(game.SavedRecord()->at("IsHapticActive"), false);
        // Level input is blocked while the popup is open.
        const int progressed = game.CountSignal("Level_Signals.Progressed");
        game.TapAt({270, 200});
        EXPECT_EQ(game.CountSignal("Level_Signals.Progressed"), progressed);
    }
}

TEST(Screens, SettingsOverTheFakeUnlockOfferGoesBackToANewOffer) {
    GameHarness game(Options(2));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    game.Dispatch("Level_Signals.Success");
    ASSERT_TRUE(game.RunUntil([&] { return Find<game::LevelSuccessScreensView>(game) != nullptr; }, 2));
    game.Dispatch("Level_Signals.Next");
    ASSERT_TRUE(game.RunUntil([&] { return Find<game::FakeLevelUnlockedScreensView>(game) != nullptr; }, 2));
    Find<game::TopBarScreensView>(game)->_btnSettings->Press();
    game.RunSeconds(0.5);
    // Opening the settings removes the offer altogether and does not just cover it, so the one
    // found after closing is a new instance with a new wait.
    EXPECT_EQ(Find<game::FakeLevelUnlockedScreensView>(game), nullptr);
    Find<game::SettingsScreensView>(game)->OnClick_CloseSettings();
    game.RunSeconds(0.5);
    auto* offer = Find<game::FakeLevelUnlockedScreensView>(game);
    ASSERT_NE(offer, nullptr) << "shown again";
    EXPECT_EQ(Find<game::SettingsScreensView>(game), nullptr);
    EXPECT_FALSE(Shown(offer->btnLoseIt)) << "a new instance hides its refusal again";
}

TEST(Screens, FakeUnlockOffersTheEntryAndItsRefusalOnlyAfterThreeSecondsOnce) {
    GameHarness game(Options(2));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    game.Dispatch("Level_Signals.Success");
    ASSERT_TRUE(game.RunUntil([&] { return Find<game::LevelSuccessScreensView>(game) != nullptr; }, 2));
    game.Dispatch("Level_Signals.Next");
    ASSERT_TRUE(game.RunUntil([&] { return Find<game::FakeLevelUnlockedScreensView>(game) != nullptr; }, 2));
    auto* offer = Find<game::FakeLevelUnlockedScreensView>(game);
    EXPECT_EQ(offer->txtTopic->text, "CHAINSAW") << "the entry of the level about to be played";
    EXPECT_TRUE(game.LayerObjects(0).empty());
    // The two steps stand on either side of the 3 s mark, at 2.9 s and 3.1 s.
    game.RunSeconds(2.9);
    EXPECT_FALSE(Shown(offer->btnLoseIt));
    game.RunSeconds(0.2);
    ASSERT_TRUE(Shown(offer->btnLoseIt));
    // Two refusals and an acceptance arrive within the same frame, and together they may lead to
    // just one rewarded signal.
    offer->btnLoseIt->Press();
    offer->btnLoseIt->Press();
    offer->OnGetIt();
    EXPECT_EQ(game.CountSignal("Level_Signals.ShowFakeUnlockLevelWithRewared"), 1);
    ASSERT_TRUE(RunToStart(game, 2));
    // The win raised the stored level from 2 to 3 before the offer appeared, so the second start
    // plays level 3.
    EXPECT_EQ(Find<game::GameplayScreensView>(game)->_txtCurrentLevel->text, "LEVEL 3");
}

// Winning level 4 makes 5 the current level, and 5 % 5 = 0 brings the bonus offer in place of the
// normal next step. The level then shows a fixed title instead of its number and ends in its own
// success panel.
TEST(Screens, BonusOfferEveryFifthLevelLoadsTheBonusLevel) {
    GameHarness game(Options(4));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    game.Dispatch("Level_Signals.Success");
    ASSERT_TRUE(game.RunUntil([&] { return Find<game::LevelSuccessScreensView>(game) != nullptr; }, 2));
    game.Dispatch("Level_Signals.Next");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("BonusLevelUnlocked", 0); }, 2));
    game.Dispatch("Level_Signals.LoadLevelWithoutRewarded");
    ASSERT_TRUE(RunToStart(game, 2));
    EXPECT_EQ(Find<game::GameplayScreensView>(game)->_txtCurrentLevel->text, "BONUS LEVEL");
    game.Dispatch("Level_Signals.Success");
    EXPECT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("BonusLevelSuccess", 0); }, 2));
}

TEST(Screens, FailurePanelOffersSkipOnlyWhereTheEntryAllowsIt) {
    // The list entry of level 2 allows skipping and that of level 7 does not. Both levels fail on
    // the first press.
    for (const int level : {2, 7}) {
        GameHarness game(Options(level));
        game.Boot();
        ASSERT_TRUE(RunToStart(game));
        game.TapAt({270, 480});
        ASSERT_TRUE(game.RunUntil([&] { return Find<game::LevelFailedScreensView>(game) != nullptr; }, 2));
        auto* failed = Find<game::LevelFailedScreensView>(game);
        EXPECT_EQ(failed->_txtCurrentLevel->text, "LEVEL " + std::to_string(level));
        EXPECT_EQ(Shown(failed->_skipLevelButton), level == 2);
        EXPECT_EQ(engine::IsAlive(failed->gameObject()), true);
        // The try-again button is animated only when it is the sole choice, so the tween is
        // expected exactly where the skip button is missing.
        EXPECT_EQ(tween::Tween::IsTweening(failed->_tryAgainButton->transform()), level != 2)
            << "with the skip offered the try-again button stands still";
    }
}

TEST(Screens, DebugOptionsRejectBadValues) {
    GameHarness game(Options(3));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    auto debug = game.Get<game::DebugOptionsModel>();
    // The value is not kept as given: 0.25 reads back as 0.4. Zero and negative values must then
    // leave that 0.4 as it is.
    debug->SetMetaBuildSpeed(0.25f);
    EXPECT_FLOAT_EQ(debug->MetaBuildSpeed(), 0.4f);
    for (const float bad : {0.0f, -2.0f}) {
        debug->SetMetaBuildSpeed(bad);
        EXPECT_FLOAT_EQ(debug->MetaBuildSpeed(), 0.4f);
    }
    EXPECT_FALSE(services::Services::Debug().IsEnabled()) << "the console is off unless asked for";
    // A jump from the islands: the top bar gives the settings button back.
    Find<game::TopBarScreensView>(game)->OnLoadMeta();
    // A level below 1 becomes 1, and setting it also loads the level, which the second start below
    // confirms.
    debug->SetLevel(-3);
    EXPECT_EQ(game.Get<game::IPlayerModel>()->GetCurrentLevel(), 1);
    ASSERT_TRUE(RunToStart(game, 2));
    auto* bar = Find<game::TopBarScreensView>(game);
    EXPECT_TRUE(Shown(bar->_btnSettings));
    EXPECT_FALSE(Shown(bar->_btnQuitMeta));
    EXPECT_EQ(Find<game::GameplayScreensView>(game)->_txtCurrentLevel->text, "LEVEL 1");
}

TEST(Screens, TopBarAndGameplayBarAreDrawnWhereTheyBelong) {
    GameHarness game(Options(1));
    game.Boot();
    ASSERT_TRUE(RunToStart(game));
    game.RunSeconds(1.5);
    auto* bar = Find<game::TopBarScreensView>(game);
    auto* gameplay = Find<game::GameplayScreensView>(game);
    // By layout: the bar across the top, the progress bar under it, both inside the screen.
    const ui::Rect icon = bar->_currencyIcon->ScreenRect();
    const ui::Rect settings = bar->_btnSettings->GetComponent<ui::Image>()->rectTransform()->ScreenRect();
    const ui::Rect progress = gameplay->_uiGameplayProgressBar->GetComponent<ui::Image>()->rectTransform()->ScreenRect();
    const float h = static_cast<float>(engine::Screen::height());
    const float w = static_cast<float>(engine::Screen::width());
    // Screen coordinates start at the bottom left, so a large y is near the top. The progress bar
    // lies under the icon when its upper edge, y + height, is below the icon's y.
    EXPECT_GT(icon.y, 0.85f * h);
    EXPECT_LT(icon.x + icon.width, 0.5f * w);
    EXPECT_GT(settings.x, 0.75f * w);
    EXPECT_LT(settings.x + settings.width / 2, w);
    EXPECT_LT(progress.y + progress.height, icon.y);
    EXPECT_GT(progress.y, 0.7f * h);

    // The layout checks come first because they need no graphics context. Without one the test is
    // skipped from here on, and only the colours go unchecked.
    auto renderer = render::Renderer::Create(false, engine::Screen::width(), engine::Screen::height());
    if (!renderer) GTEST_SKIP() << "no OpenGL context on this machine";
    renderer->DrawFrame();
    // The picture is written only when the environment variable is set, and its value is used as
    // the file path.
    if (const char* shot = std::getenv("SAWDUST_TEST_SCREENSHOT")) renderer->Screenshot(shot);
    const auto pixels = renderer->ReadPixels();
    // The colour at a screen point (origin bottom-left); pixels come top row first.
    auto at = [&](float x, float y) {
        const int px = std::clamp(static_cast<int>(x), 0, renderer->width() - 1);
        // Turns the y axis over: y = 0 is the last row, height - 1. A point on the upper edge, y =
        // height, would give row -1 and is clamped to 0, so the index never leaves the buffer.
        const int py = std::clamp(renderer->height() - 1 - static_cast<int>(y), 0, renderer->height() - 1);
        // Pixels take four bytes each, row after row. The fourth byte is not read.
        const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(renderer->width()) + static_cast<size_t>(px)) * 4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    // Each channel may differ by up to 39, which leaves room for blending and smoothed edges.
    auto near = [](std::array<int, 3> p, int r, int g, int b) { return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40; };
    EXPECT_TRUE(near(at(icon.x + icon.width / 2, icon.y + icon.height / 2), 0xE8, 0xA3, 0x3D)) << "the currency icon";
    // The level has had no press yet, so even the first pixel column, where a fill would begin,
    // must show the empty bar.
    EXPECT_TRUE(near(at(progress.x + 1, progress.y + progress.height / 2), 0x3B, 0x2A, 0x1C)) << "the empty progress bar";
}
