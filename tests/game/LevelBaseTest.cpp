/*
 * Drives a LevelBase model without a game and records what it sends through its level signals.
 * Progress can come from single steps, from amounts or from a percentage set directly, and the
 * tests show which of these may report success. The float comparisons are exact, because success
 * depends on hitting exactly one.
 */
#include "engine/Log.h"
#include "game/flow/LevelBase.h"
#include "game/signals/Level_Signals.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A level model and what it dispatched.
struct Level {
    // The listeners capture this object's address, so a Level must stay where it was built and not
    // be copied or moved.
    Level() {
        engine::Log::SetQuiet(true);
        model.SetLevelSignals(signals);
        signals->Progressed.AddListener([this](float f) { progressed.push_back(f); });
        signals->Success.AddListener([this] { ++successes; });
    }
    std::shared_ptr<game::Level_Signals> signals = std::make_shared<game::Level_Signals>();
    game::LevelBase model;
    std::vector<float> progressed;
    int successes = 0;
};

} // namespace

// With a target of 3 the third step gives exactly 1 and succeeds. The fourth still reports 4/3 but
// does not succeed again.
TEST(LevelBase, StepsReachSuccessOnceAtExactlyOne) {
    Level level;
    level.model.SetFinalProgression(3);
    for (int i = 0; i < 4; ++i) level.model.IncreaseProgression();
    EXPECT_EQ(level.progressed, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f, 4.0f / 3}));
    EXPECT_EQ(level.successes, 1);
}

TEST(LevelBase, SetPercentSucceedsOnlyAtOne) {
    Level level;
    level.model.SetProgressionPercent01(0.999f);
    EXPECT_EQ(level.successes, 0);
    level.model.SetProgressionPercent01(1);
    EXPECT_EQ(level.progressed, (std::vector<float>{0.999f, 1.0f}));
    EXPECT_EQ(level.successes, 1);
    // Setting the percentage leaves the step counter alone.
    EXPECT_EQ(level.model.CurrentProgression(), 0);
}

TEST(LevelBase, AnAmountNeverSucceedsEvenAtOne) {
    Level level;
    level.model.SetFinalProgression(2);
    // The float argument selects the overload that takes an amount. It reports 2 / 2 = 1 but
    // leaves success unsent.
    level.model.IncreaseProgression(2.0f);
    EXPECT_EQ(level.progressed, (std::vector<float>{1.0f}));
    EXPECT_EQ(level.successes, 0);
}

// One step and an amount of 1 bring the counter to 2, while neither progress nor success is sent.
TEST(LevelBase, ATargetOfZeroOrLessReportsNothing) {
    for (float target : {0.0f, -2.0f}) {
        Level level;
        engine::Log::ClearCaptured();
        level.model.SetFinalProgression(target);
        level.model.IncreaseProgression();
        level.model.IncreaseProgression(1.0f);
        EXPECT_TRUE(level.progressed.empty()) << target;
        EXPECT_EQ(level.successes, 0);
        EXPECT_TRUE(engine::Log::Contains("no progress can be reported"));
        EXPECT_EQ(level.model.CurrentProgression(), 2.0f) << "the counter still counts";
    }
}

// Three steps give 0.4, 0.8 and 1.2, jumping over the exact value that success needs.
TEST(LevelBase, AFractionalTargetNeverHitsOneExactly) {
    Level level;
    level.model.SetFinalProgression(2.5f);
    for (int i = 0; i < 3; ++i) level.model.IncreaseProgression();
    EXPECT_EQ(level.successes, 0);
}

TEST(LevelBase, ResetKeepsThePercentageAndSendsNothing) {
    Level level;
    level.model.SetFinalProgression(4);
    level.model.IncreaseProgression();
    level.model.ResetProgression();
    EXPECT_EQ(level.model.CurrentProgression(), 0);
    // The percentage stays at 1 / 4 from before the reset, so it no longer matches the counter.
    EXPECT_EQ(level.model.ProgressionPercentage(), 0.25f);
    EXPECT_EQ(level.progressed.size(), 1u);
}
