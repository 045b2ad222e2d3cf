/*
 * Checks from which level the meta button appears, when it leaves, and that it enters the meta
 * game once. The stored record picks the level before boot: 5 keeps the button hidden, 6 and 7
 * show it. Tests that read the slide run a full second first, so that the tween has come to rest
 * at 145 (shown) or -175 (away).
 */
#include "ShellFixture.h"

#include "framework/screen/OpenNormalPanelArgs.h"
#include "framework/screen/ScreenSignals.h"
#include "meta/MetaButtonScreensView.h"

using testsupport::GameHarness;

namespace {

meta::MetaButtonScreensView* Button(GameHarness& game) { return game.World().FindObjectOfType<meta::MetaButtonScreensView>(); }

} // namespace

TEST(MetaButton, HiddenUpToLevelFive) {
    GameHarness game(StubOptions(RecordAtLevel(5)));
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunFrames(1);
    auto* view = Button(game);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_parentRect->gameObject()->activeSelf());
    EXPECT_FALSE(view->IsShown());
}

TEST(MetaButton, SlidesInFromLevelSixAndOutAtTheFirstInput) {
    GameHarness game(StubOptions(RecordAtLevel(6)));
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunSeconds(1);
    auto* view = Button(game);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsShown());
    EXPECT_FLOAT_EQ(view->_parentRect->anchoredPosition.x, 145);
    game.TapAt({270, 480});
    game.RunSeconds(1);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FLOAT_EQ(view->_parentRect->anchoredPosition.x, -175);
    EXPECT_FALSE(view->_button->interactable());
}

TEST(MetaButton, TwoQuickClicksEnterTheMetaGameOnce) {
    GameHarness game(StubOptions(RecordAtLevel(7)));
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunSeconds(1);
    auto* view = Button(game);
    ASSERT_NE(view, nullptr);
    view->_button->Press();
    // No frame runs between the two presses, so the guard against a second entry has to take
    // effect within the first press.
    view->_button->Press();
    game.RunFrames(1);
    EXPECT_EQ(game.CountSignal("GameSignals.LoadMeta"), 1);
    // The number is level 7 followed by 001.
    EXPECT_TRUE(game.LogContains("Enter Meta => 7001"));
}

TEST(MetaButton, OpenedAgainAfterTheFirstInputItStaysAway) {
    GameHarness game(StubOptions(RecordAtLevel(6)));
    game.Boot();
    ASSERT_TRUE(RunToLevelStart(game));
    game.RunSeconds(1);
    game.TapAt({270, 480}); // the level's first input
    game.RunSeconds(1);
    // Going back from a popup opens the panel of layer 4 again.
    game.Get<framework::ScreenSignals>()->OpenPanel.Dispatch(framework::OpenNormalPanelArgs("MetaButton", 4, false));
    // This is the same second in which a fresh panel slides in to 145, so a position of -175
    // afterwards means that the slide never began.
    game.RunSeconds(1);
    auto* view = Button(game);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FLOAT_EQ(view->_parentRect->anchoredPosition.x, -175);
}
