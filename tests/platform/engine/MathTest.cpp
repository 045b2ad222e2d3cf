/*
 * Fixes the conventions of the math helpers with inputs whose results are easy to work out by
 * hand. Angles are in degrees, and a 90-degree turn takes forward to right in y, forward to down
 * in x, and right to up in z.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
} // namespace

TEST(Maths, EulerAnglesRoundTripAndTurnTheWorldAxesAsExpected) {
    // The angles lie from 0 up to 360 and x stays away from 90, where y and z can no longer be
    // told apart, so each triple comes back in the same form.
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 5, 270}, {45, 180, 0}, {80, 300, 100}};
    for (const auto& e : cases) ExpectNear(Quat::ToEuler(Quat::Euler(e)), e);
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right);
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down);
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::right, Vec3::up);
}

TEST(Maths, LookRotationPointsForwardAndIsIdentityForZero) {
    ExpectNear(Quat::LookRotation({1, 0, 1}) * Vec3::forward, Normalized({1, 0, 1}));
    // A zero vector has no direction, so the result falls back to no rotation.
    const Quaternion q = Quat::LookRotation(Vector3(0));
    EXPECT_FLOAT_EQ(q.w, 1);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90);
}

TEST(Maths, PlaneRaycastAndMoveTowards) {
    const Plane ground(Vec3::up, Vector3(0, 1, 0));
    float enter = 0;
    ASSERT_TRUE(ground.Raycast(Ray{{0, 5, 0}, {0, -1, 0}}, enter));
    // The ray starts at height 5 and the plane lies at 1, so it travels 4.
    EXPECT_FLOAT_EQ(enter, 4);
    // Runs parallel to the plane and never meets it.
    EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, {1, 0, 0}}, enter));
    EXPECT_EQ(MoveTowards(Vector3(0), Vector3(1, 0, 0), 5), Vector3(1, 0, 0)) << "exact at the target";
}
