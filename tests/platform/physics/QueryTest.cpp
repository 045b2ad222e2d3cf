/*
 * Checks the questions a game can ask of the scene: rays, overlaps, closest points and bounds.
 * Objects are placed and then queried, mostly without running a frame, so colliders that were just
 * made, moved or switched off must be seen as they are now. Results are narrowed by a layer mask
 * with one bit per layer and by an option that leaves triggers out.
 */
#include "PhysicsTestSupport.h"

#include "physics/CapsuleCollider.h"

#include <gtest/gtest.h>

using namespace physics;
using engine::Vector3;

namespace {

class QueryTest : public ::testing::Test {
protected:
    engine::World world;
};

TEST_F(QueryTest, RaycastFindsNearestAndHonoursTheMask) {
    auto* near = MakeBox("Near", {0, 0, 5}, {1, 1, 1});
    auto* far = MakeBox("Far", {0, 0, 10}, {1, 1, 1});
    far->layer = 8;
    // The closest box of the three. The default mask leaves its layer out, so the plain ray must
    // go through it.
    auto* hidden = MakeBox("Hidden", {0, 0, 2}, {1, 1, 1});
    hidden->layer = 2; // the ignore-rays layer

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject(), near);
    // The box is centred at 5 and 1 deep, so its front face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform, near->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);

    // 1 << 8 lets through layer 8 alone, so the ray passes the nearer box.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, Physics::Infinity, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject(), far);
    ASSERT_TRUE(Physics::Raycast(engine::Ray{Vector3(0), Vector3(0, 0, 1)}, hit, Physics::Infinity, 1 << 2));
    EXPECT_EQ(hit.collider->gameObject(), hidden);

    // The nearest face is at 4.5, just beyond a reach of 4.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, 4.0f)); // too short
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, Physics::Infinity, 1 << 5));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 1, 0), hit));

    const auto all = Physics::RaycastAll(engine::Ray{Vector3(0), Vector3(0, 0, 1)});
    // The hits come sorted from near to far, and the box on layer 2 is left out here as well.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject(), near);
    EXPECT_EQ(all[1].collider->gameObject(), far);
}

TEST_F(QueryTest, RaysMeetTriggersUnlessAskedNotTo) {
    MakeBox("Zone", {0, 0, 3}, {1, 1, 1}, true);
    MakeBox("Wall", {0, 0, 6}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Zone");
    // The mask is the usual one and is spelled out just to reach the last argument.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name, "Wall");
}

TEST_F(QueryTest, RaycastSeesMovedDisabledAndBodyColliders) {
    auto* wall = MakeBox("Wall", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    wall->transform()->SetPosition({0, 0, 8}); // no step in between
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    // The front face is now at 8 - 0.5 = 7.5; the old place would still give 4.5.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    wall->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));

    // The wall is off by now, so the ball is the one thing left on the ray, with its surface at 3
    // - 0.5 = 2.5.
    auto* ball = MakeBall("Ball", {0, 0, 3});
    ball->GetComponent<Rigidbody>()->useGravity = false;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(QueryTest, OverlapBoxReturnsTouchingCollidersInCreationOrder) {
    auto* c = MakeBox("C", {2, 0, 0}, {1, 1, 1});
    auto* a = MakeBox("A", {0, 0, 0}, {1, 1, 1});
    MakeBox("Far", {10, 0, 0}, {1, 1, 1});
    auto* masked = MakeBox("Masked", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
    masked->layer = 4;
    auto* t = MakeBox("T", {1, 0.7f, 0}, {0.5f, 0.5f, 0.5f}, true);

    // The second argument holds half sizes: the box spans x from -0.2 to 2.2 and y up to 0.6. It
    // so reaches A, C and the trigger T, whose lower edge is at 0.45, while the mask drops layer
    // 4.
    auto found = Physics::OverlapBox({1, 0, 0}, {1.2f, 0.6f, 0.6f}, engine::Quaternion(1, 0, 0, 0), ~(1 << 4));
    ASSERT_EQ(found.size(), 3u);
    // C was made before A, so it comes first although its x is larger.
    EXPECT_EQ(found[0]->gameObject(), c);
    EXPECT_EQ(found[1]->gameObject(), a);
    EXPECT_EQ(found[2]->gameObject(), t);
    EXPECT_EQ(Physics::OverlapBox({1, 0, 0}, {1.2f, 0.6f, 0.6f}), Physics::OverlapBox({1, 0, 0}, {1.2f, 0.6f, 0.6f}));

    // Turned a quarter about z, the long box reaches up and down instead.
    found = Physics::OverlapBox({1, 0, 0}, {1.2f, 0.2f, 0.2f}, engine::Quat::Euler(0, 0, 90), ~(1 << 4), QueryTriggerInteraction::Ignore);
    // The turned box spans x from 0.8 to 1.2, clear of A, which ends at 0.5, and C, which starts
    // at 1.5. The two boxes it does touch fall to the mask and to the trigger option.
    ASSERT_EQ(found.size(), 0u);
    found = Physics::OverlapBox({1, 0, 0}, {1.2f, 0.2f, 0.2f}, engine::Quat::Euler(0, 0, 90));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject(), masked);
    EXPECT_EQ(found[1]->gameObject(), t);
}

TEST_F(QueryTest, OverlapSphereMeetsBodiesAndChildren) {
    auto* cart = MakeBall("Cart", {0, 0, 0});
    cart->GetComponent<Rigidbody>()->useGravity = false;
    auto* arm = engine::GameObject::Create("Arm", cart->transform());
    // The position is relative to the cart, which stands at the origin, so the arm is centred on x
    // = 3.
    arm->transform()->localPosition = {3, 0, 0};
    arm->AddComponent<BoxCollider>();
    world.RunFrames(1);

    auto found = Physics::OverlapSphere({3, 0, 0}, 0.7f);
    // The sphere reaches down to x = 2.3 and the cart ends at 0.5, so the arm is found alone. It
    // still names the cart's body as its own.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), arm);
    EXPECT_EQ(found[0]->attachedRigidbody(), cart->GetComponent<Rigidbody>());
    // This sphere spans x from -1.5 to 4.5 and takes in both colliders.
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 3.0f).size(), 2u);
}

struct ClosestCase {
    const char* name;
    int shape; // 0 box, 1 sphere, 2 capsule
    // Query and expected point are both in world space, so they include the shape's offset of 1
    // and its scale of 2.
    Vector3 query;
    Vector3 expected;
};

class ClosestPointTest : public QueryTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPointTest, NearestPointOrThePointInside) {
    auto* go = engine::GameObject::Create("Shape");
    go->transform()->SetPosition({1, 0, 0});
    go->transform()->localScale = {2, 2, 2};
    // The shape number must be 0, 1 or 2, as the pointer is used below without a null check.
    Collider* collider = nullptr;
    if (GetParam().shape == 0) collider = go->AddComponent<BoxCollider>();
    if (GetParam().shape == 1) collider = go->AddComponent<SphereCollider>();
    if (GetParam().shape == 2) collider = go->AddComponent<CapsuleCollider>();
    const Vector3 p = collider->ClosestPoint(GetParam().query);
    EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4f);
    EXPECT_NEAR(p.z, GetParam().expected.z, 1e-4f);
}

// At scale 2 around x = 1 the box spans x from 0 to 2 and y from -1 to 1, so (5, 3, 0) is clamped
// to (2, 1, 0). The sphere's radius is 1, and the capsule reaches 2 up and 1 sideways. A point
// already inside comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Shapes, ClosestPointTest,
                         ::testing::Values(ClosestCase{"BoxOutside", 0, {5, 3, 0}, {2, 1, 0}}, ClosestCase{"BoxInside", 0, {1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}},
                                           ClosestCase{"SphereOutside", 1, {1, 5, 0}, {1, 1, 0}},
                                           ClosestCase{"SphereInside", 1, {1.2f, 0, 0}, {1.2f, 0, 0}},
                                           ClosestCase{"CapsuleAbove", 2, {1, 9, 0}, {1, 2, 0}},
                                           ClosestCase{"CapsuleSide", 2, {4, 0.5f, 0}, {2, 0.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, BoundsFollowScaleAndRotation) {
    auto* go = MakeBox("Plank", {0, 1, 0}, {4, 1, 1});
    go->transform()->SetRotation(engine::Quat::Euler(0, 90, 0));
    // Extents are half sizes along the world axes. The quarter turn about y lays the 4 unit side
    // along z, giving 2 there and 0.5 along x.
    const engine::Bounds b = go->GetComponent<Collider>()->bounds();
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.extents.z, 2.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, 1.0f, 1e-4f);
}

} // namespace
