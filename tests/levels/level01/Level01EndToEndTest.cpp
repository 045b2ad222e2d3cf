/*
 * Plays level 1 from a fresh record through the win and on into the next entry, checking the order
 * of events on the way. Listeners on the machine's and the level's signals append to a shared
 * course while the scripted player works; that list must then equal one cut and one progress event
 * per tree, followed by a single success. The saved record is read once the success screen has
 * opened, and the second start must show no tutorial.
 */
#include "Level01Fixture.h"

#include "game/helpers/ScriptedAutoplay.h"
#include "game/signals/Level_Signals.h"

namespace {

// The level's course as one line per event, so the order can be checked.
struct Course {
    std::vector<std::string> events;
    std::vector<float> progress;
};

} // namespace

TEST_F(Level01Test, ScriptedPlayerWinsTheFirstLevelFromAFreshRecord) {
    EXPECT_TRUE(game.IsPanelOpen("Level01Tutorial", 1)) << "first pass through the list";
    const int trees = static_cast<int>(Context()->Model->CuttableTrees()->size());
    // Two trees at least, so the order between cuts and a fraction below 1 are really tested.
    ASSERT_GE(trees, 2);

    // Each listener holds its own copy of the pointer, so the course stays valid if a signal still
    // fires after the test body has returned.
    auto course = std::make_shared<Course>();
    Machine()->CutCompleted.AddListener([course] { course->events.push_back("CutCompleted"); });
    game.Get<game::Level_Signals>()->Progressed.AddListener([course](float f) {
        course->events.push_back("Progressed");
        course->progress.push_back(f);
    });
    game.Get<game::Level_Signals>()->Success.AddListener([course] { course->events.push_back("Success"); });

    game::ScriptedAutoplay::Attach(game.World());
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Success") == 1; }, 180)) << "the scripted player wins";

    EXPECT_EQ(game.CountSignal("Level_Signals.FirstInput"), 1);
    std::vector<std::string> expected;
    for (int i = 0; i < trees; ++i) {
        expected.push_back("CutCompleted");
        expected.push_back("Progressed");
    }
    expected.push_back("Success");
    EXPECT_EQ(course->events, expected);
    ASSERT_EQ(static_cast<int>(course->progress.size()), trees);
    // With 4 trees the values are 0.25, 0.5, 0.75 and 1.
    for (int k = 1; k <= trees; ++k) EXPECT_FLOAT_EQ(course->progress[static_cast<size_t>(k - 1)], static_cast<float>(k) / static_cast<float>(trees));
    EXPECT_EQ(game.CountSignal("GameSignals.TutorialCompleted"), 1);

    ASSERT_TRUE(game.RunUntil([&] { return game.IsPanelOpen("LevelSuccess", 0); }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.SuccessScreenOpened") == 1; }, 5));
    game.RunFrames(2);
    const auto record = game.SavedRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["CurrentLevel"], 2);
    EXPECT_EQ((*record)["CurrencyAmount"], 100) << "the first entry's reward";

    game.Dispatch("Level_Signals.Next");
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") == 2; }, 10)) << "the next entry loads";
    EXPECT_NE(Root(), nullptr);
    EXPECT_FALSE(game.IsPanelOpen("Level01Tutorial")) << "the list repeats: a second pass shows no tutorial";
}
