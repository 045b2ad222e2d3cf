/*
 * Checks which contact messages objects hear, how often and in which order, for solid collisions
 * and for triggers. Objects carry a ContactLog or a small handler of their own, the world runs
 * some frames, and the recorded strings are compared. Both sides of a pair are looked at, since
 * each gets its own message naming the other. Later tests change things while a contact lasts or
 * while messages are being delivered: colliders are switched off, objects freed, components added,
 * layers changed. An enter must still be matched by one exit on the side that remains.
 */
#include "PhysicsTestSupport.h"

#include "engine/Instantiate.h"

#include <gtest/gtest.h>

using namespace physics;
using engine::Vector3;

namespace {

class ContactTest : public ::testing::Test {
protected:
    engine::World world;
};

TEST_F(ContactTest, FallingBodyRestsOnBoxAndEntersOnce) {
    auto* ground = MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
    ground->tag = "Ground";
    auto* groundLog = ground->AddComponent<ContactLog>();
    // Ground top 0.5 plus half the crate's height puts the resting centre at 1.0, after a fall of
    // 3 units. The x offset of 0.3 must survive the landing.
    auto* crate = MakeBox("Crate", {0.3f, 4, 0}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    auto* log = crate->AddComponent<ContactLog>();

    world.RunFrames(240);

    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(crate->transform()->position().x, 0.3f, 0.05f);
    EXPECT_LT(glm::length(crate->GetComponent<Rigidbody>()->velocity()), 0.1f);
    EXPECT_EQ(log->Count("CollisionEnter:Ground"), 1);
    EXPECT_EQ(log->Count("CollisionExit:Ground"), 0);
    EXPECT_EQ(groundLog->Count("CollisionEnter:Crate"), 1);
    EXPECT_GT(log->Count("CollisionStay:Ground"), 10);
    for (const auto& e : log->events) EXPECT_EQ(e.find("Trigger"), std::string::npos) << e;

    // Collisions are stored on enter alone, so one landing leaves one entry however many stays
    // follow. The ASSERT stops the test before front() would read an empty vector.
    ASSERT_EQ(log->collisions.size(), 1u);
    const Collision& hit = log->collisions.front();
    EXPECT_TRUE(hit.gameObject->CompareTag("Ground"));
    // The ground has a collider but no Rigidbody, so the crate's side gets null here. The ground's
    // side gets the crate's body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_GT(hit.GetContact(0).normal.y, 0.9f); // from the ground up to the crate
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.1f);
    // The value is the other side's velocity minus the listener's own: 0 - (-7.7) for a fall of 3
    // units, hence positive.
    EXPECT_GT(hit.relativeVelocity.y, 3.0f); // the ground rises towards the falling crate
    ASSERT_EQ(groundLog->collisions.size(), 1u);
    // The normal points towards the listener, so the ground sees the same contact with the sign
    // turned round.
    EXPECT_LT(groundLog->collisions.front().GetContact(0).normal.y, -0.9f);
    EXPECT_EQ(groundLog->collisions.front().rigidbody, crate->GetComponent<Rigidbody>());
}

TEST_F(ContactTest, TriggerReportsEnterStayExitInOrderOnBothSides) {
    auto* gate = MakeBox("Gate", {0, 0, 0}, {1, 4, 4}, true);
    auto* gateLog = gate->AddComponent<ContactLog>();
    auto* ball = MakeBall("Ball", {-4, 0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->useGravity = false;
    // At 6 units a second the ball overlaps the gate from x = -1 to x = 1, about 0.5 to 0.83 s
    // into the run, and ends near x = 8.
    rb->SetVelocity({6, 0, 0});
    auto* ballLog = ball->AddComponent<ContactLog>();

    world.RunFrames(120);

    EXPECT_GT(ball->transform()->position().x, 4.0f); // passed through, not stopped
    // Comparing the whole list also rules out a second enter and any collision message.
    EXPECT_EQ(gateLog->Collapsed(), (std::vector<std::string>{"TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(ballLog->Collapsed(), (std::vector<std::string>{"TriggerEnter:Gate", "TriggerStay:Gate", "TriggerExit:Gate"}));
}

// Triggers fire whatever moves the collider in: a kinematic body or plain position writes.
struct MoverCase {
    // Ends up in the test name, so GoogleTest needs it to be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool kinematicBody;
};

// ContactTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class TriggerMoverTest : public ContactTest, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(TriggerMoverTest, MovedColliderEntersAndLeaves) {
    auto* zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* mover = MakeBox("Mover", {-5, 0, 0}, {1, 1, 1});
    if (GetParam().kinematicBody) mover->AddComponent<Rigidbody>()->isKinematic = true;
    world.RunFrames(3);
    EXPECT_TRUE(zoneLog->events.empty());

    mover->transform()->SetPosition({0, 0, 0});
    // Three frames last 0.05 s and so hold at least two fixed steps: one for the enter and one
    // more for the stay that the list below expects.
    world.RunFrames(3);
    mover->transform()->SetPosition({5, 0, 0});
    world.RunFrames(3);

    EXPECT_EQ(zoneLog->Collapsed(), (std::vector<std::string>{"TriggerEnter:Mover", "TriggerStay:Mover", "TriggerExit:Mover"}));
    EXPECT_EQ(mover->transform()->position().x, 5.0f); // nothing pushed it
}

// TEST_P alone runs nothing; this creates one run per mover, named after its case.
INSTANTIATE_TEST_SUITE_P(Movers, TriggerMoverTest,
                         ::testing::Values(MoverCase{"KinematicBody", true}, MoverCase{"PositionWrites", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two boxes overlap, as the zone spans y from -0.5 to 1.5 and the ground reaches up to 0.5.
// Neither has a body and neither moves, so the pair stays silent, unlike the moved collider
// without a body above.
TEST_F(ContactTest, StaticTriggerOverStaticGroundStaysQuiet) {
    MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
    auto* zoneLog = MakeBox("Zone", {0, 0.5f, 0}, {2, 2, 2}, true)->AddComponent<ContactLog>();
    world.RunFrames(10);
    EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(ContactTest, ColliderEnabledInsideTriggerReportsEnter) {
    auto* zone = MakeBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* piece = MakeBox("Piece", {0, 0, 0}, {1, 1, 1});
    piece->AddComponent<Rigidbody>()->isKinematic = true;
    auto* box = piece->GetComponent<BoxCollider>();
    // Switched off before the first frame, so the overlap is not seen until the collider comes
    // back on.
    box->SetEnabled(false);
    world.RunFrames(5);
    EXPECT_TRUE(zoneLog->events.empty());

    box->SetEnabled(true);
    world.RunFrames(5);
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Piece"), 1);

    // The trigger itself switched on around a body counts too.
    auto* zoneBox = zone->GetComponent<BoxCollider>();
    zoneBox->SetEnabled(false);
    world.RunFrames(2);
    // Switching the trigger off ends the overlap just as moving away would, and its own log still
    // gets the exit.
    EXPECT_EQ(zoneLog->Count("TriggerExit:Piece"), 1);
    zoneBox->SetEnabled(true);
    world.RunFrames(2);
    // Count covers the whole run: one enter from the piece being switched on and one from the
    // zone.
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Piece"), 2);
}

// Turns its own collider off as soon as it enters anything.
class DisableOnEnter : public engine::Component, public IContactHandler {
public:
    int enters = 0;
    void OnTriggerEnter(Collider&) override {
        ++enters;
        // Runs in the middle of delivery, when the other side of the same pair may not have been
        // told yet.
        GetComponent<Collider>()->SetEnabled(false);
    }
};

TEST_F(ContactTest, BothSidesEnterEvenWhenTheFirstDisablesItsCollider) {
    // The disabling side is made first, so it hears the pair first.
    auto* bark = MakeBox("Bark", {0, 0, 0}, {1, 1, 1});
    bark->AddComponent<Rigidbody>()->isKinematic = true;
    auto* disabler = bark->AddComponent<DisableOnEnter>();
    auto* ring = MakeBox("Ring", {5, 0, 0}, {2, 2, 2}, true);
    auto* ringLog = ring->AddComponent<ContactLog>();
    world.RunFrames(2);

    ring->transform()->SetPosition({0, 0, 0});
    world.RunFrames(1);

    // The collider is off from its first enter on, so a second enter would mean a disabled
    // collider was still reported.
    EXPECT_EQ(disabler->enters, 1);
    EXPECT_EQ(ringLog->Count("TriggerEnter:Bark"), 1);
    // The overlap ended inside the handler, yet the ring still has to hear an exit to match its
    // enter.
    world.RunFrames(3);
    EXPECT_EQ(ringLog->Count("TriggerExit:Bark"), 1);
}

// The ways in which one side of a lasting contact can go away. Two of them leave the object and
// its body alive and take just the collider.
enum class Removal { DestroyObject, DeactivateObject, DisableCollider, DestroyCollider, DestroyImmediate };

struct RemovalCase {
    const char* name;
    Removal removal;
};

// Combines the fixture with the parameter interface in the same way as TriggerMoverTest.
class RemovalTest : public ContactTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, RemovedSideReportsExitToTheOtherSide) {
    auto* ground = MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
    auto* groundLog = ground->AddComponent<ContactLog>();
    auto* zone = MakeBox("Zone", {0, 1, 0}, {3, 3, 3}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    // The crate drops 0.2 and rests at 1.0, on the ground and inside the zone, whose span in y is
    // -0.5 to 2.5. One removal must therefore end a collision and a trigger overlap together.
    auto* crate = MakeBox("Crate", {0, 1.2f, 0}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    world.RunFrames(60);
    // Without these enters the exit counts below would prove nothing, so the test stops here if
    // one is missing.
    ASSERT_EQ(groundLog->Count("CollisionEnter:Crate"), 1);
    ASSERT_EQ(zoneLog->Count("TriggerEnter:Crate"), 1);

    switch (GetParam().removal) {
    case Removal::DestroyObject: engine::Destroy(crate); break;
    case Removal::DeactivateObject: crate->SetActive(false); break;
    case Removal::DisableCollider: crate->GetComponent<BoxCollider>()->SetEnabled(false); break;
    case Removal::DestroyCollider: engine::Destroy(crate->GetComponent<BoxCollider>()); break;
    case Removal::DestroyImmediate: world.DestroyImmediate(crate); break;
    }
    world.RunFrames(3);

    // The log builds its entry from the other object's name, so that object must still be readable
    // when the exit is delivered, even after DestroyImmediate.
    EXPECT_EQ(groundLog->Count("CollisionExit:Crate"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Crate"), 1);
    EXPECT_EQ(groundLog->events.back(), "CollisionExit:Crate"); // nothing after
    EXPECT_EQ(zoneLog->events.back(), "TriggerExit:Crate");
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovalTest,
                         ::testing::Values(RemovalCase{"DestroyObject", Removal::DestroyObject}, RemovalCase{"DeactivateObject", Removal::DeactivateObject},
                                           RemovalCase{"DisableCollider", Removal::DisableCollider},
                                           RemovalCase{"DestroyCollider", Removal::DestroyCollider},
                                           RemovalCase{"DestroyImmediate", Removal::DestroyImmediate}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frees whatever it touches, then adds a component to itself.
class Shredder : public engine::Component, public IContactHandler {
public:
    int enters = 0;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        // The other object is gone after this call, so neither the reference nor its game object
        // may be used any more.
        engine::World::Current().DestroyImmediate(other.gameObject());
        // Adds to the very object whose handlers are being called, so the delivery must cope with
        // a component list that grows under it.
        gameObject()->AddComponent<ContactLog>();
    }
};

TEST_F(ContactTest, HandlersMayFreeObjectsAndAddComponentsDuringDispatch) {
    auto* shredder = MakeBox("Shredder", {0, 0, 0}, {4, 4, 4}, true);
    auto* handler = shredder->AddComponent<Shredder>();
    for (int i = 0; i < 3; ++i) {
        // The boxes sit at x = -1, 0 and 1, all inside the shredder and 0.5 apart from each other.
        // They overlap it from the start, so messages for one pair can still be waiting while
        // another box is freed.
        auto* log = MakeBox("Log" + std::to_string(i), {static_cast<float>(i) - 1, 0, 0}, {0.5f, 0.5f, 0.5f});
        log->AddComponent<Rigidbody>()->isKinematic = true;
        log->AddComponent<ContactLog>();
    }
    world.RunFrames(5);
    EXPECT_EQ(handler->enters, 3);
    EXPECT_EQ(engine::GameObject::Find("Log1"), nullptr);
}

TEST_F(ContactTest, ChildColliderOfBodyIsTheReportedCollider) {
    auto* zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* cart = engine::GameObject::Create("Cart");
    cart->transform()->SetPosition({-5, 0, 0});
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->useGravity = false;
    auto* cartLog = cart->AddComponent<ContactLog>();
    auto* tip = engine::GameObject::Create("Tip", cart->transform());
    // The cart has a body but no collider of its own; the tip carries the collider and starts at x
    // = -4.
    tip->transform()->localPosition = {1, 0, 0};
    tip->AddComponent<SphereCollider>()->radius = 0.25f;
    world.RunFrames(1);
    rb->SetVelocity({5, 0, 0});
    // The tip meets the zone at x = -1.25, after 2.75 units or 0.55 s, and is still inside when
    // the second is over.
    world.RunFrames(60);

    EXPECT_EQ(zoneLog->Count("TriggerEnter:Tip"), 1);
    EXPECT_EQ(cartLog->Count("TriggerEnter:Zone"), 1); // the body's object hears its child
    EXPECT_EQ(tip->GetComponent<Collider>()->attachedRigidbody(), rb);
}

TEST_F(ContactTest, IgnoredPairsAndLayersDoNotTouch) {
    auto* ground = MakeBox("Ground", {0, 0, 0}, {10, 1, 10});
    ground->layer = 9;
    auto* a = MakeBall("A", {-2, 3, 0});
    auto* b = MakeBall("B", {2, 3, 0});
    b->layer = 11;
    auto* c = MakeBall("C", {0, 3, 2});
    auto* cLog = c->AddComponent<ContactLog>();
    // A is let through by this one pair of colliders, B by the layers 9 and 11. C has neither
    // exception and shows that the ground still holds.
    Physics::IgnoreCollision(*a->GetComponent<Collider>(), *ground->GetComponent<Collider>());
    Physics::IgnoreLayerCollision(9, 11);
    // Asked with the layers swapped, since the setting has to hold in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 9));

    world.RunFrames(90);
    EXPECT_LT(a->transform()->position().y, -2.0f);
    EXPECT_LT(b->transform()->position().y, -2.0f);
    EXPECT_NEAR(c->transform()->position().y, 1.0f, 0.05f);
    EXPECT_EQ(cLog->Count("CollisionEnter:Ground"), 1);

    // Switching layers at run time follows the matrix.
    c->layer = 11;
    // C lies on the ground when its layer changes, so the existing contact must be dropped, with
    // an exit, and the ball must start to fall again.
    world.RunFrames(60);
    EXPECT_LT(c->transform()->position().y, 0.0f);
    EXPECT_EQ(cLog->Count("CollisionExit:Ground"), 1);
}

} // namespace
