/*
 * Checks the easing functions against hand-worked values and the keyed curve against its Hermite
 * form. A table feeds one loop that compares samples within a tolerance, while a second loop walks
 * the enum's own entries and demands exact end values. The curve test stands apart and needs no
 * world or frames, since evaluation here is a plain call.
 */
#include "tween/Curve.h"
#include "tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tween::Ease;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

constexpr float c1 = 1.70158f;
// The in-out back ease uses this larger constant, while the one-sided back eases use c1 directly.
constexpr float c2 = c1 * 1.525f;

// In-out eases are sampled on both sides of the middle because each half has its own formula.
// OutBounce at 0.2 lies on the first parabola, 7.5625 * t * t, and 0.5 on a later one; InBounce at
// 0.5 mirrors that, 1 - 0.765625 = 0.234375.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InBack, 0.5f, (c1 + 1) * 0.125f - c1 * 0.25f},
    {Ease::OutBack, 0.5f, 1 - (c1 + 1) * 0.125f + c1 * 0.25f},
    {Ease::InOutBack, 0.25f, 0.25f * ((c2 + 1) * 0.5f - c2) / 2},
    {Ease::InOutBack, 0.75f, 1 - 0.25f * ((c2 + 1) * 0.5f - c2) / 2},
    {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
    {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
    {Ease::InOutCirc, 0.75f, (1 + std::sqrt(0.75f)) / 2},
};

TEST(Ease, MatchesClosedFormsAtSamplePoints) {
    for (const auto& c : kCases)
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (const auto& entry : tween::EnumEntries(Ease{})) {
        EXPECT_EQ(tween::Evaluate(entry.value, 0), 0.0f) << entry.name;
        EXPECT_EQ(tween::Evaluate(entry.value, 1), 1.0f) << entry.name;
        // Input past the end is clamped, so a late frame cannot push a value beyond its target.
        EXPECT_EQ(tween::Evaluate(entry.value, 1.5f), 1.0f) << entry.name;
    }
}

TEST(Ease, BackOvershootsAndDefaultIsOutQuad) {
    EXPECT_GT(tween::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(tween::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_EQ(tween::kDefaultEase, Ease::OutQuad);
}

TEST(Curve, HermiteThroughKeysAndFlatOutside) {
    const tween::Curve line = tween::Curve::Linear();
    EXPECT_NEAR(line.Evaluate(0.3f), 0.3f, 1e-6f);
    // Flat tangents give smoothstep between two keys.
    const tween::Curve smooth({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_NEAR(smooth.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(smooth.Evaluate(2), 1);
    EXPECT_FLOAT_EQ(tween::Curve().Evaluate(0.4f), 0.4f);
}

} // namespace
