#pragma once
#include "GameHarness.h"
#include "StubTypes.h"
#include "game/data/GameScreens.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Boots the real boot scene over the stub levels and panels of this suite.
inline testsupport::GameHarness::Options StubOptions(std::optional<std::string> storedRecord = std::nullopt) {
    testsupport::GameHarness::Options options;
    options.overlays.push_back(GAME_TEST_ASSETS);
    options.storedRecord = std::move(storedRecord);
    return options;
}

inline std::string RecordAtLevel(int level, int currency = 0) {
    return "{\"CurrentLevel\": " + std::to_string(level) + ", \"CurrencyAmount\": " + std::to_string(currency) + "}";
}

// Runs until the level context of the count-th level start has launched.
inline bool RunToLevelStart(testsupport::GameHarness& game, int count = 1, double maxSeconds = 10) {
    return game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= count; }, maxSeconds);
}
