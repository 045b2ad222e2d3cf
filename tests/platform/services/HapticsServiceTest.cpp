/*
 * Checks that the haptics service records the kinds played, in order, whether or not the device is
 * said to support them.
 */
#include "services/HapticsService.h"

#include <gtest/gtest.h>

namespace {

using services::HapticKind;
using services::HapticsService;

TEST(HapticsServiceTest, PlaysAreRecordedWhetherOrNotSupported) {
    for (const bool supported : {true, false}) {
        HapticsService haptics(supported);
        EXPECT_EQ(haptics.IsSupported(), supported);
        haptics.Play(HapticKind::Light);
        haptics.Play(HapticKind::Heavy);
        EXPECT_EQ(haptics.Played(), (std::vector<HapticKind>{HapticKind::Light, HapticKind::Heavy}));
        // Only the explicit IsSupported call above counts as a query; Play must not add to the
        // number.
        EXPECT_EQ(haptics.SupportQueries(), 1);
    }
}

TEST(HapticsServiceTest, SupportedByDefault) {
    EXPECT_TRUE(HapticsService().IsSupported());
}

} // namespace
