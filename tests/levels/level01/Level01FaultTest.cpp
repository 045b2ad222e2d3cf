/*
 * Drives single machine, tree and tutorial views into awkward situations and checks that they keep
 * their state. Most tests build a bare world with just the objects one view needs, wire its fields
 * by hand and call its methods directly, so no game boots. The last test needs the real arm and
 * its signals and therefore runs on the level fixture. Three situations recur: a request repeated
 * while the first is under way, a direction of zero length, and fewer parts than the steps expect.
 */
#include "Level01Fixture.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/signals/GameSignals.h"
#include "levels/common/ControlPanelV1View.h"
#include "levels/common/CuttableTreeView.h"
#include "levels/common/DestroyerMachineV1View.h"
#include "levels/common/MachineSubPartsV1.h"
#include "levels/level01/Level01TutorialScreensView.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "tween/Tween.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

using levels::MachineSubPartsV1;

// Dividing a zero vector by its length gives NaN, which isfinite rejects along with infinity.
bool IsFinite(const engine::Quaternion& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

engine::Transform* Child(engine::GameObject& parent, const std::string& name) { return engine::GameObject::Create(name, parent.transform())->transform(); }

// A claw of six parts on its own, outside any level.
struct Claw {
    // Members are built in the order they are declared, so the world stands before the object and
    // its component are created, and it is destroyed after the other members.
    engine::World world;
    engine::GameObject* object = engine::GameObject::Create("Claw");
    MachineSubPartsV1* parts = object->AddComponent<MachineSubPartsV1>();

    Claw() {
        parts->_crankOpenedRotationX = -25;
        // The left and right teeth open by opposite angles, so the later check for +30 also tells
        // the sides apart.
        parts->_leftToothOpenedRotationX = -30;
        parts->_rightToothOpenedRotationX = 30;
        parts->_crankLeft = Child(*object, "CrankLeft");
        parts->_crankRight = Child(*object, "CrankRight");
        parts->_toothTopLeft = Child(*object, "ToothTopLeft");
        parts->_toothBottomLeft = Child(*object, "ToothBottomLeft");
        parts->_toothTopRight = Child(*object, "ToothTopRight");
        parts->_toothBottomRight = Child(*object, "ToothBottomRight");
    }
};

} // namespace

// The arm asks for the releasing pose every frame of its release; the opening must start once.
TEST(ArmRelease, StartsTheOpeningOnceAndThenAcceptsTheGrabbedPose) {
    Claw claw;
    for (int frame = 0; frame < 20; ++frame) {
        claw.parts->UpdateSubParts(MachineSubPartsV1::Status::Releasing);
        claw.world.RunFrames(1);
        // One tween for each of the six parts is the most a single opening may run; starting again
        // on each frame would pile up more.
        EXPECT_LE(tween::Tween::ActiveCount(), 6) << "frame " << frame;
    }
    // Together with the twenty frames above this outlasts the opening, so a tween found below
    // could only come from the repeated request.
    claw.world.RunSeconds(0.5);
    claw.parts->UpdateSubParts(MachineSubPartsV1::Status::Releasing);
    EXPECT_FALSE(claw.parts->IsReleasing()) << "a release already under way starts nothing new";
    EXPECT_EQ(tween::Tween::ActiveCount(), 0);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(claw.parts->_toothBottomRight->localEulerAngles().x, 30), 0, 0.01f);

    claw.parts->UpdateSubParts(MachineSubPartsV1::Status::Grabbed);
    // DeltaAngle compares around the circle: an angle read back as 359.995 is 0.005 away from 0,
    // where a plain difference would fail.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(claw.parts->_crankLeft->localEulerAngles().x, 0), 0, 0.01f);
    // The grabbed pose in between is what makes the same request count as a new release.
    claw.parts->UpdateSubParts(MachineSubPartsV1::Status::Releasing);
    EXPECT_TRUE(claw.parts->IsReleasing()) << "the next release opens again";
    claw.parts->UpdateSubParts(MachineSubPartsV1::Status::Grabbed);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(claw.parts->_crankLeft->localEulerAngles().x, 0), 0, 0.01f) << "grabbed pose refused while opening";
}

// A tree straight below the arm's head, or a desk target straight above it, gives no direction.
TEST(ZeroDirections, ArmKeepsItsTurnWhenTheTreeIsStraightBelow) {
    engine::World world;
    auto* machine = engine::GameObject::Create("Arm");
    auto* arm = machine->AddComponent<levels::DestroyerMachineV1View>();
    // This bare world holds no level context, so the view is told to do without one.
    arm->SetRequiresContext(false);
    engine::Transform* head = Child(*machine, "Head");
    arm->_connectionTransform = head;
    // Head and tree share x 3 and z 5 and differ in height alone, so the horizontal offset is
    // zero. The turn of 40 degrees matters too: a fall back to the identity rotation would show up
    // as a 40 degree error, while a start at 0 would hide it.
    head->SetPosition({3, 2, 5});
    head->SetRotation(engine::Quat::Euler(0, 40, 0));
    const engine::Quaternion before = head->rotation();
    auto* treeObject = engine::GameObject::Create("Tree");
    treeObject->transform()->SetPosition({3, 0, 5});
    levels::CuttableTreeVo tree;
    tree.Transform = treeObject->transform();
    world.RunFrames(1);
    arm->LookTo(tree);
    EXPECT_TRUE(IsFinite(head->rotation()));
    EXPECT_NEAR(engine::Quat::Angle(head->rotation(), before), 0, 0.01f);
}

// The desk stays at the origin and its target stands at (0, 5, 0), which leaves nothing to face
// once height is ignored. It starts at 30 degrees so that a reset to no rotation would be noticed.
TEST(ZeroDirections, DeskKeepsItsTurnWhenItsPointIsStraightAbove) {
    engine::World world;
    auto* deskObject = engine::GameObject::Create("Desk");
    auto* desk = deskObject->AddComponent<levels::ControlPanelV1View>();
    desk->SetRequiresContext(false);
    deskObject->transform()->SetRotation(engine::Quat::Euler(0, 30, 0));
    auto* above = engine::GameObject::Create("Above");
    above->transform()->SetPosition({0, 5, 0});
    desk->lookAt = above->transform();
    const engine::Quaternion before = deskObject->transform()->rotation();
    desk->FaceLookAt();
    EXPECT_TRUE(IsFinite(deskObject->transform()->rotation()));
    EXPECT_NEAR(engine::Quat::Angle(deskObject->transform()->rotation(), before), 0, 0.01f);
}

TEST(ZeroDirections, TreeGrabbedOnItsAxisDropsWithoutAnImpulse) {
    engine::World world;
    auto* treeObject = engine::GameObject::Create("Tree");
    auto* body = treeObject->AddComponent<physics::Rigidbody>();
    // Held still and weightless until the cut, so the downward speed at the end shows that
    // OnCutCompleted let the body go.
    body->isKinematic = true;
    body->useGravity = false;
    engine::Transform* trunkObject = Child(*treeObject, "Trunk");
    // A box 5 high centred at 2.5 reaches from 0 to 5, which puts the foot of the trunk at the
    // tree's origin.
    trunkObject->localPosition = {0, 2.5f, 0};
    auto* trunk = trunkObject->gameObject()->AddComponent<physics::BoxCollider>();
    trunk->size = {0.6f, 5, 0.6f};
    trunk->SetEnabled(false);
    engine::Transform* grab = Child(*treeObject, "Grab");
    grab->localPosition = {0, 1.5f, 0}; // on the axis: no horizontal direction
    auto* view = treeObject->AddComponent<levels::CuttableTreeView>();
    view->SetRequiresContext(false);
    view->_rb = body;
    view->_mainBodyCollider = trunk;
    // The force must not be zero: a push in some default direction would then go unseen, whereas
    // with 8 it shows up in the x or z speed.
    view->_forceAmountOnCut = 8;
    view->vo.Transform = treeObject->transform();
    view->vo.MachineConnectionTransform = grab;
    world.RunFrames(1);
    view->OnCutCompleted();
    world.RunFrames(3);
    const engine::Vector3 v = body->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.z, 0, 1e-4f);
    EXPECT_LT(v.y, 0) << "it still falls";
}

// A template with fewer hints than the four steps address skips the steps it cannot take.
TEST(TutorialParts, FewerThanFourPartsAreSkippedWithAnError) {
    engine::World world;
    // The captured log is shared between tests, so it is emptied first; otherwise an earlier
    // message could satisfy the check at the end.
    engine::Log::ClearCaptured();
    auto* panel = engine::GameObject::Create("Tutorial");
    auto* view = panel->AddComponent<levels::Level01TutorialScreensView>();
    view->SetRequiresContext(false);
    auto* first = engine::GameObject::Create("Part0", panel->transform());
    auto* second = engine::GameObject::Create("Part1", panel->transform());
    second->SetActive(false);
    view->TutorialParts = {first, second};
    // Four completions against two parts: none of them may move the index or switch a part, so the
    // first hint is still the one showing.
    for (int i = 0; i < 4; ++i) view->OnTutorialPartCompleted();
    EXPECT_EQ(view->ActiveTutorialPartIndex(), 0);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("Level01 tutorial needs 4 parts"));
}

// The steps do not simply move on by one hint. From part 0 the first completion shows part 1, the
// second adds part 2 beside it, the third replaces both with part 3 and the fourth hides that as
// well.
TEST(TutorialParts, FourPartsStepThroughTheHints) {
    engine::World world;
    auto* panel = engine::GameObject::Create("Tutorial");
    auto* view = panel->AddComponent<levels::Level01TutorialScreensView>();
    view->SetRequiresContext(false);
    std::vector<engine::GameObject*> parts;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(engine::GameObject::Create("Part" + std::to_string(i), panel->transform()));
        parts.back()->SetActive(i == 0);
        view->TutorialParts.emplace_back(parts.back());
    }
    // One digit per part in order, so "0110" means that parts 1 and 2 are active and the other two
    // are not.
    auto shown = [&] {
        std::string s;
        for (auto* p : parts) s += p->activeSelf() ? '1' : '0';
        return s;
    };
    const char* expected[] = {"0100", "0110", "0001", "0000"};
    for (const char* after : expected) {
        view->OnTutorialPartCompleted();
        EXPECT_EQ(shown(), after);
    }
}

// A second grab push during the grab move is refused: one selection, on the first move's time.
TEST_F(Level01Test, SecondGrabPushDuringTheMoveIsRefused) {
    auto* arm = Find<levels::DestroyerMachineV1View>();
    ASSERT_NE(arm, nullptr);
    const auto tree = arm->ClosestTree();
    ASSERT_TRUE(tree);
    // Put the head within reach of the closest tree, as steering would.
    engine::Vector3 near = tree->Transform->position();
    // The head keeps its own height and stops 1.5 short of the tree along z, so the grab still has
    // a distance to travel.
    near.y = arm->_connectionTransform->position().y;
    arm->_connectionTransform->SetPosition(near + engine::Vector3(0, 0, -1.5f));
    game.RunFrames(2);
    // Moving the head could have brought another tree closer, and the checks below are about this
    // one.
    ASSERT_EQ(arm->ClosestTree(), tree);

    int selected = 0;
    double selectedAt = -1;
    Machine()->CuttableTreeSelected.AddListener([&] {
        ++selected;
        selectedAt = engine::Time::time();
    });
    auto signals = game.Get<game::GameSignals>();
    const double start = engine::Time::time();
    signals->MachineGrabberButtonPushed.Dispatch();
    // The move is still running after 0.3 s, so it takes longer than that. Had the second push
    // restarted it, the selection would come later than 0.3 + 0.3 = 0.6 s, which is the limit
    // checked below.
    game.RunSeconds(0.3);
    EXPECT_EQ(arm->CurrentStatus(), levels::DestroyerMachineV1View::Status::Grabbing);
    signals->MachineGrabberButtonPushed.Dispatch();
    game.RunSeconds(1.5);
    EXPECT_EQ(selected, 1);
    EXPECT_LT(selectedAt - start, 0.6) << "the first move was not restarted";
    EXPECT_EQ(arm->CurrentStatus(), levels::DestroyerMachineV1View::Status::Cutting);
    // The finished grab leaves the head on the tree's own connection point, not merely near the
    // tree.
    EXPECT_LT(glm::length(arm->_connectionTransform->position() - tree->MachineConnectionTransform->position()), 0.01f);
}
