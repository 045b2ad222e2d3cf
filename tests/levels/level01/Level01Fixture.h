/*
 * Shared ground for the level 1 tests: SetUp fails unless a root exists, and the lookups then
 * query the game afresh on each call. Nothing is cached, so after the next entry loads they look
 * for the root that is present then.
 */
#pragma once
#include "GameHarness.h"
#include "engine/World.h"
#include "levels/common/DestroyerMachineSignals.h"
#include "levels/level01/Level01Root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Boots the real game from a fresh record and runs to level 1's start.
class Level01Test : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= 1; }, 10));
        ASSERT_NE(Root(), nullptr);
    }

    [[nodiscard]] levels::Level01Root* Root() { return game.World().FindObjectOfType<levels::Level01Root>(); }
    // Null when no root is present; tests that use the result directly rely on the check in SetUp.
    [[nodiscard]] std::shared_ptr<levels::Level01Context> Context() { return Root() ? Root()->TypedContext() : nullptr; }
    [[nodiscard]] std::shared_ptr<levels::DestroyerMachineSignals> Machine() { return game.Get<levels::DestroyerMachineSignals>(); }
    template <class T> [[nodiscard]] T* Find() { return game.World().FindObjectOfType<T>(); }

    testsupport::GameHarness game{Options()};
    static testsupport::GameHarness::Options Options() {
        testsupport::GameHarness::Options o;
        // Setting LEVEL01_LOG to anything, even an empty value, turns quiet mode off.
        o.quiet = std::getenv("LEVEL01_LOG") == nullptr;
        return o;
    }
};
