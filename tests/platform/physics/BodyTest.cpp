/*
 * Exercises how rigid bodies move: free fall, forces, torques, explosions, constraints, kinematic
 * switches, sleep and teleports, along with mesh colliders and type registration. A test builds
 * objects, lets the fixture's world run some frames, then reads velocity or position back from the
 * body or its transform. Sixty frames make one second and hold 50 fixed steps of 0.02 s, so a
 * single frame may hold no step at all. The helpers and the static Physics calls take no world
 * argument, so the world has to exist before they are used.
 */
#include "PhysicsTestSupport.h"

#include "physics/MeshCollider.h"
#include "physics/RegisterTypes.h"

#include "engine/Instantiate.h"
#include "engine/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace physics;
using engine::Vector3;

namespace {

class BodyTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so objects and gravity set in one test do not
    // reach the next.
    engine::World world;
};

TEST_F(BodyTest, GravityIsPerWorldAndDrivesFreeFall) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Physics::SetGravity({0, -20, 0});
    auto* ball = MakeBall("Ball", {0, 0, 0});
    // Each step adds 20 * 0.02 = 0.4 to the speed, then moves the ball with the new speed. After
    // 50 steps the drop is 0.4 * 0.02 * (1 + 2 + ... + 50) = 0.008 * 1275 = 10.2, a little more
    // than the exact 10.
    world.RunFrames(60); // one second: 50 steps
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -20.0f, 0.01f);
    // Explicit integration: x = v t + g dt² n(n+1)/2 / n... about ½ g t².
    EXPECT_NEAR(ball->transform()->position().y, -10.2f, 0.05f);
}

// Guards against gravity leaking between worlds: the test above leaves its own world at -20.
TEST_F(BodyTest, NewWorldStartsWithDefaultGravity) { EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0)); }

TEST_F(BodyTest, ForceModes) {
    struct Case {
        ForceMode mode;
        float expected; // x velocity after one step with mass 2
    };
    // Force and Acceleration are scaled by the 0.02 s step, Force and Impulse are divided by the
    // mass. With 10 and mass 2 that gives 0.1, 0.2, 5 and 10.
    const Case cases[] = {{ForceMode::Force, 10 * 0.02f / 2}, {ForceMode::Acceleration, 10 * 0.02f}, {ForceMode::Impulse, 5}, {ForceMode::VelocityChange, 10}};
    for (const Case& c : cases) {
        auto* ball = MakeBall("Ball", {0, 0, 0});
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->mass = 2;
        rb->useGravity = false;
        world.RunFrames(2);
        rb->AddForce({10, 0, 0}, c.mode);
        world.RunFrames(2); // one or two frames hold a fixed step; forces last one
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
        // The next round puts its ball at the same point, so this one has to be gone first or the
        // two would collide.
        engine::Destroy(ball);
        world.RunFrames(1);
    }
}

TEST_F(BodyTest, TorquesTurnAboutWorldOrOwnAxes) {
    auto* ball = MakeBall("Ball", {0, 0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->useGravity = false;
    ball->transform()->SetRotation(engine::Quat::Euler(0, 0, 90)); // own up is world left
    world.RunFrames(2);
    // VelocityChange shows in the angular velocity at once, which is why no frame runs before the
    // check.
    rb->AddTorque({0, 10, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->angularVelocity().y, 10.0f, 1e-3f);
    rb->SetAngularVelocity(Vector3(0));
    // The quarter turn about z takes the body's own y axis to world -x, so a relative torque of 5
    // about y reads as -5 about x.
    rb->AddRelativeTorque({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->angularVelocity().x, -5.0f, 1e-3f);
    rb->AddTorque({0, 0, 3}); // a force-mode torque acts in the next step
    world.RunFrames(2);
    EXPECT_GT(rb->angularVelocity().z, 0.01f);
}

TEST_F(BodyTest, ExplosionPushesBodiesAwayAndSparesThoseOutside) {
    // Distances from the blast at the origin are 1, 1, 1.5 and 5. With a radius of 2 the last ball
    // lies outside and must keep a velocity of exactly zero.
    const Vector3 positions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1.5f}, {5, 0, 0}};
    std::vector<Rigidbody*> bodies;
    for (const Vector3& p : positions) {
        auto* rb = MakeBall("Piece", p, 0.2f)->GetComponent<Rigidbody>();
        rb->useGravity = false;
        bodies.push_back(rb);
    }
    world.RunFrames(1);
    for (auto* rb : bodies) rb->AddExplosionForce(10, Vector3(0), 2, 0, ForceMode::Impulse);
    world.RunFrames(10);
    EXPECT_GT(bodies[0]->velocity().x, 1.0f);
    EXPECT_LT(bodies[1]->velocity().x, -1.0f);
    EXPECT_GT(bodies[2]->velocity().z, 0.5f);
    EXPECT_LT(bodies[2]->velocity().z, bodies[0]->velocity().x); // farther, weaker
    EXPECT_EQ(bodies[3]->velocity(), Vector3(0));
    EXPECT_GT(bodies[0]->transform()->position().x, 1.0f);

    // An upwards modifier lifts the push.
    bodies[3]->AddExplosionForce(10, Vector3(4, 0, 0), 2, 1, ForceMode::Impulse);
    // Blast and ball both lie at y = 0, so without the modifier the push would run along x alone.
    EXPECT_GT(bodies[3]->velocity().y, 0.1f);
}

TEST_F(BodyTest, ConstraintsFreezeAndClear) {
    auto* ball = MakeBall("Ball", {0, 5, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->constraints = RigidbodyConstraints::FreezeAll;
    world.RunFrames(30);
    EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezeAll);
    EXPECT_NEAR(ball->transform()->position().y, 5.0f, 1e-4f);
    rb->constraints = RigidbodyConstraints::None;
    // Half a second of free fall is about 1.2 units, enough to get from 5 to below 4.
    world.RunFrames(30);
    EXPECT_LT(ball->transform()->position().y, 4.0f);

    // Flags combine with |. The frozen y axis must lose the -3 it is given, while x stays free and
    // keeps its 1.
    rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    rb->SetVelocity({1, -3, 0});
    world.RunFrames(6);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f);
}

TEST_F(BodyTest, KinematicSwitchAtRunTime) {
    // The top of the ground is at -4.5, far below where the ball gets in this test, so the ball is
    // still in the air when it turns kinematic again.
    MakeBox("Ground", {0, -5, 0}, {10, 1, 10});
    auto* ball = MakeBall("Ball", {0, 2, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    world.RunFrames(30);
    EXPECT_EQ(ball->transform()->position().y, 2.0f);
    rb->isKinematic = false;
    world.RunFrames(30);
    EXPECT_LT(ball->transform()->position().y, 1.5f);
    rb->isKinematic = true;
    const float y = ball->transform()->position().y;
    world.RunFrames(30);
    // Exact equality is meant: the speed gained while falling must not carry on once the body is
    // kinematic.
    EXPECT_EQ(ball->transform()->position().y, y);
}

TEST_F(BodyTest, KinematicBodyPushesSimulatedOne) {
    auto* pusher = MakeBox("Pusher", {-2, 0, 0}, {1, 1, 1});
    auto* prb = pusher->AddComponent<Rigidbody>();
    prb->isKinematic = true;
    auto* ball = MakeBall("Ball", {0, 0, 0});
    ball->GetComponent<Rigidbody>()->useGravity = false;
    auto* log = ball->AddComponent<ContactLog>();
    // The faces start 1 unit apart and a move covers 0.1, so contact comes after about ten moves.
    // The later moves keep pushing the ball, which must still count as one single enter.
    for (int i = 0; i < 40; ++i) {
        prb->MovePosition(pusher->transform()->position() + Vector3(0.1f, 0, 0));
        world.RunFrames(1);
    }
    EXPECT_GT(ball->transform()->position().x, 0.5f);
    EXPECT_EQ(log->Count("CollisionEnter:Pusher"), 1);
}

TEST_F(BodyTest, RestingBodySleepsAndWakes) {
    MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
    // Ground top 0.5 plus half the crate's height gives 1.0, so the crate starts at rest and can
    // fall asleep.
    auto* crate = MakeBox("Crate", {0, 1.0f, 0}, {1, 1, 1});
    auto* rb = crate->AddComponent<Rigidbody>();
    world.RunFrames(300);
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->AddForce({0, 500, 0});
    world.RunFrames(5);
    EXPECT_GT(crate->transform()->position().y, 1.05f);
    // Sleep takes effect at once, even though the crate has just been thrown off the ground.
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(BodyTest, BodyAddedAndRemovedAtRunTime) {
    MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
    auto* piece = MakeBox("Piece", {0, 3, 0}, {1, 1, 1});
    world.RunFrames(10);
    EXPECT_EQ(piece->transform()->position().y, 3.0f);

    // Until now the box was a collider without a body and hung still at 3. Adding the body must
    // make it fall without the object being rebuilt.
    auto* rb = piece->AddComponent<Rigidbody>();
    rb->mass = 100;
    rb->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
    rb->interpolation = RigidbodyInterpolation::Interpolate;
    world.RunFrames(5);
    EXPECT_LT(piece->transform()->position().y, 3.0f);

    engine::Destroy(rb);
    world.RunFrames(2);
    // Taken after two frames, so that the removal is done before the height is compared.
    const float y = piece->transform()->position().y;
    world.RunFrames(10);
    EXPECT_EQ(piece->transform()->position().y, y);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->gameObject(), piece); // still a collider, now static
}

TEST_F(BodyTest, ScriptWritesTeleportSimulatedBody) {
    auto* ball = MakeBall("Ball", {0, 0, 0});
    ball->GetComponent<Rigidbody>()->useGravity = false;
    world.RunFrames(2);
    // The write must reach the simulated body too, or the next step could put the ball back at its
    // old place. With no gravity and no velocity the position then stays exact.
    ball->transform()->SetPosition({4, 4, 4});
    world.RunFrames(2);
    EXPECT_EQ(ball->transform()->position(), Vector3(4, 4, 4));
}

TEST_F(BodyTest, ConvexMeshColliderLandsOnGround) {
    MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
    auto* chunk = engine::GameObject::Create("Chunk");
    chunk->transform()->SetPosition({0, 3, 0});
    auto* mesh = chunk->AddComponent<MeshCollider>();
    mesh->convex = true;
    std::vector<Vector3> vertices;
    // The three low bits of i pick the signs of x, y and z, giving the corners of a unit cube: i =
    // 5 is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) vertices.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    // The triangle list stays empty, since a convex shape can be built from its points alone. The
    // cube comes to rest at 0.5 + 0.5 = 1.
    mesh->SetMesh(vertices, {});
    chunk->AddComponent<Rigidbody>();
    world.RunFrames(150);
    EXPECT_NEAR(chunk->transform()->position().y, 1.0f, 0.08f);
}

TEST_F(BodyTest, MeshComesFromTheProviderWhenNoneIsSet) {
    MeshCollider::SetMeshProvider([](const engine::GameObject& go, std::vector<Vector3>& v, std::vector<int>& t) {
        // Returning false tells the collider that there is no mesh for this object.
        if (go.name != "Ramp") return false;
        v = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        // Both triangles are wound so that their right-hand normal points up, towards the start of
        // the ray.
        t = {0, 2, 1, 0, 3, 2};
        return true;
    });
    engine::GameObject::Create("Ramp")->AddComponent<MeshCollider>();
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3(1, 5, 1), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    // The provider is set on the class and not on a world, so it would outlive this test if it
    // were left in place.
    MeshCollider::SetMeshProvider(nullptr);
}

TEST_F(BodyTest, TypesAreRegisteredWithTheirFields) {
    RegisterTypes();
    auto& registry = engine::TypeRegistry::Instance();
    // Types and fields are looked up by string, so a changed name fails here even though
    // everything still compiles.
    for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
    EXPECT_NE(registry.Find("BoxCollider")->FindField("isTrigger"), nullptr);
    EXPECT_NE(registry.Find("Rigidbody")->FindField("constraints"), nullptr);
}

} // namespace
