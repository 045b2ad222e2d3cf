/*
 * Pins the edge cases of the static number helpers with plain values, without a world or a game.
 */
#include "game/helpers/ExtensionMethods.h"

#include <gtest/gtest.h>

using game::ExtensionMethods;

// The range from -30 to 30 crosses zero, so results come back as 330 to 360 or 0 to 30. Thus -10
// becomes 350, 300 moves to the nearer end at 330, and 180, equally far from both ends, goes to
// 30.
TEST(ExtensionMethods, ClampAngleAcrossTheSeam) {
    const struct {
        float angle, expected;
    } cases[] = {{350, 350}, {300, 330}, {-10, 350}, {40, 30}, {10, 10}, {180, 30}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ExtensionMethods::ClampAngle(c.angle, -30, 30), c.expected) << c.angle;
}

TEST(ExtensionMethods, MapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(ExtensionMethods::Map(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(ExtensionMethods::Map(20, 0, 10, 100, 200), 300);
    EXPECT_FLOAT_EQ(ExtensionMethods::Map(-5, 0, 10, 100, 200), 50);
}

// A missing value gives -1 and 2.0 is held at 1. With the last argument true, 0.96 comes back as
// 1.
TEST(ExtensionMethods, RatioCalculate) {
    EXPECT_FLOAT_EQ(ExtensionMethods::RatioCalculate(0.96f, 0, 1, true), 1);
    EXPECT_FLOAT_EQ(ExtensionMethods::RatioCalculate(0.96f, 0, 1, false), 0.96f);
    EXPECT_FLOAT_EQ(ExtensionMethods::RatioCalculate(std::nullopt, 0, 1, true), -1);
    EXPECT_FLOAT_EQ(ExtensionMethods::RatioCalculate(0.5f, 0.25f, 0.75f, false), 0.5f);
    EXPECT_FLOAT_EQ(ExtensionMethods::RatioCalculate(2.0f, 0, 1, false), 1);
    EXPECT_FLOAT_EQ(ExtensionMethods::RatioCalculate(0.3f, 0.5f, 0.5f, false), 0) << "an empty range divides nothing";
}
