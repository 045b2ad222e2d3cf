#include "GameHarness.h"

#include "game/helpers/ScriptedAutoplay.h"
#include "services/Services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct FlowCase {
    const char* name;
    int level;           // stored level of the stub list
    const char* outcome; // how the level ends
    const char* panel;   // what the flow player must answer
    const char* next;    // the level that loads afterwards
};

class AutoplayFlow : public ::testing::TestWithParam<FlowCase> {};

// The shell's stub level list and scenes over the real assets, so that the panels are the real ones.
testsupport::GameHarness::Options StubLevels(int storedLevel) {
    testsupport::GameHarness::Options options;
    const std::filesystem::path shell = SHELL_TEST_ASSETS;
    for (const char* file : {"Data/CD_SceneList.json", "Scenes/StubLevel.json", "Scenes/StubFail.json", "Scenes/StubMeta.json"}) {
        std::ifstream in(shell / file);
        std::stringstream text;
        text << in.rdbuf();
        options.files[file] = text.str();
    }
    options.storedRecord = "{\"CurrentLevel\": " + std::to_string(storedLevel) + ", \"CurrencyAmount\": 0}";
    options.quiet = std::getenv("AUTOPLAY_LOG") == nullptr;
    return options;
}

} // namespace

// The stub levels have no player of their own: only the shell's flow player answers their panels,
// by pressing the buttons on screen, and never through an advert.
TEST_P(AutoplayFlow, AnswersThePanelAndTheNextLevelLoads) {
    const FlowCase& c = GetParam();
    testsupport::GameHarness game(StubLevels(c.level));
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") == 1; }));
    game::ScriptedAutoplay::Attach(game.World());
    services::Services::Publisher().ClearCalls();
    game.Dispatch(c.outcome);
    bool panelSeen = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            panelSeen = panelSeen || game.IsPanelOpen(c.panel);
            return game.CountSignal("Level_Signals.Started") == 2;
        },
        30))
        << "nothing pressed on " << c.panel;
    EXPECT_TRUE(panelSeen);
    EXPECT_TRUE(game.LogContains(std::string("Level Start => ") + c.next));
    for (const auto& call : services::Services::Publisher().Calls()) EXPECT_NE(call.kind, services::PublisherCallKind::ShowRewarded);
}

// The stub list: entry 4 fails and allows a skip; levels 5 and 7 offer a bonus level and a fake unlock.
INSTANTIATE_TEST_SUITE_P(Panels, AutoplayFlow,
                         ::testing::Values(FlowCase{"Success", 1, "Level_Signals.Success", "LevelSuccess", "2001"},
                                           FlowCase{"FailureTriesAgain", 4, "Level_Signals.Failed", "LevelFailed", "4001"},
                                           FlowCase{"BonusDeclined", 4, "Level_Signals.Success", "BonusLevelUnlocked", "5001"},
                                           FlowCase{"FakeUnlockDeclined", 6, "Level_Signals.Success", "FakeLevelUnlocked", "7001"}),
                         [](const auto& info) { return std::string(info.param.name); });
