/*
 * Drives an arm that turns towards the closest tree, grabs it, saws it and lets go. Init has to
 * supply the tree list first; after that Update does a per-frame step chosen by _status, while
 * button calls and tween completions move that status from Idle through Grabbing, Cutting and
 * Releasing back to Idle. _selectedTree is set when a grab starts and dropped when the release
 * starts. Grab and release both kill the tween running on _connectionTransform before starting
 * their own, and results leave through the view's events.
 */
#include "levels/common/DestroyerMachineV1View.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/helpers/ExtensionMethods.h"
#include "levels/common/MachineGeometry.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"
#include "tween/Tween.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace levels {

using SubStatus = MachineSubPartsV1::Status;

void DestroyerMachineV1View::Init(std::shared_ptr<CuttableTreeList> trees) {
    _cuttableTrees = std::move(trees);
    _status = Status::Idle;
    _rotationSpeed = _idleRotationSpeed;
    // The handler captures a bare this, so OnDestroy has to clear it before the view goes away.
    if (auto* helper = _collisionHelper.Get()) helper->TriggerEnterEvent = [this](physics::Collider& other) { OnSawTriggerEnter(other); };
}

void DestroyerMachineV1View::OnDestroy() {
    if (auto* helper = _collisionHelper.Get()) helper->TriggerEnterEvent = nullptr;
    MVCView::OnDestroy();
}

float DestroyerMachineV1View::DistanceTo(const CuttableTreeVo& tree) const {
    const engine::Transform* machine = _machineTransform.Get();
    const engine::Transform* root = tree.Transform.Get();
    // An unmeasurable tree counts as infinitely far, so the reach checks refuse it.
    if (machine == nullptr || root == nullptr) return std::numeric_limits<float>::infinity();
    return MachineGeometry::FlatDistance(machine->position(), root->position());
}

std::shared_ptr<CuttableTreeVo> DestroyerMachineV1View::ClosestTree() const {
    std::shared_ptr<CuttableTreeVo> best;
    if (!_cuttableTrees) return best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& tree : *_cuttableTrees) {
        if (!tree || tree->Transform.Get() == nullptr) continue;
        const float d = DistanceTo(*tree);
        // Testing !best lets the first usable tree win even at infinite distance, which DistanceTo
        // gives for every tree when the machine transform is missing.
        if (!best || d < bestDistance) {
            best = tree;
            bestDistance = d;
        }
    }
    return best;
}

void DestroyerMachineV1View::Update() {
    MachineSubPartsV1* parts = _machineSubParts.Get();
    switch (_status) {
    case Status::Idle: {
        const auto closest = ClosestTree();
        // With no tree to face, the claw and the arm stay as they were.
        if (!closest) return;
        const float distance = DistanceTo(*closest);
        if (parts != nullptr) parts->UpdateSubParts(SubStatus::Idle, distance);
        LookTo(*closest);
        // Raised on every idle frame within reach, not once on arrival, so listeners must cope
        // with repeats. With a reach of 2, a distance of 1.9 raises it and 2.1 does not.
        if (distance <= _grabbingDistance) ReadyToGrab();
        break;
    }
    case Status::Grabbing:
        if (!_selectedTree) return;
        if (parts != nullptr) parts->UpdateSubParts(SubStatus::Idle, DistanceTo(*_selectedTree));
        // The grab tween changes the position while this changes the rotation, so both can work on
        // the same transform.
        LookTo(*_selectedTree);
        break;
    case Status::Cutting:
        break;
    case Status::Releasing:
        if (parts != nullptr) parts->UpdateSubParts(SubStatus::Releasing);
        break;
    }
}

void DestroyerMachineV1View::Rotate(const engine::Vector2& v) {
    engine::Transform* turret = _destroyerTransform.Get();
    if (turret == nullptr) return;
    // The step is per call and not scaled by frame time: x = 1 with _angle 0.25 turns by 0.25
    // before the limits apply.
    turret->Rotate(engine::Vector3(0, 1, 0), v.x * _angle, engine::Transform::Space::Self);
    engine::Vector3 euler = turret->localEulerAngles();
    euler.y = game::ExtensionMethods::ClampAngle(euler.y, _minRotation, _maxRotation);
    turret->SetLocalEulerAngles(euler);
}

void DestroyerMachineV1View::MoveTo(const engine::Vector2& v) {
    engine::Transform* connection = _connectionTransform.Get();
    if (connection == nullptr) return;
    // Moves along the view's own forward axis, then limits the result in the connection's local
    // space, so the clamp must come second. At speed 2 and y = 1, a 0.02 s frame moves it 0.04
    // units.
    connection->SetPosition(connection->position() + transform()->forward() * (_machineMovementSpeed * v.y * engine::Time::deltaTime()));
    connection->localPosition.z = std::clamp(connection->localPosition.z, _minPosition, _maxPosition);
}

void DestroyerMachineV1View::LookTo(const CuttableTreeVo& target) {
    engine::Transform* connection = _connectionTransform.Get();
    const engine::Transform* root = target.Transform.Get();
    if (connection == nullptr || root == nullptr) return;
    engine::Vector3 treePoint = root->position();
    // Levelling the tree point with the arm leaves a horizontal direction, so the arm never
    // pitches towards the root.
    treePoint.y = connection->position().y;
    const engine::Vector3 away = connection->position() - treePoint;
    if (MachineGeometry::IsNearZero(away)) return;
    _targetRotation = engine::Quat::LookRotation(away, engine::Vector3(0, 1, 0));
    const engine::Quaternion current = connection->rotation();
    if (engine::Quat::Angle(current, _targetRotation) == 0) return;
    // The factor is the share of the remaining angle covered this frame. In a 0.02 s frame the
    // idle speed 4 covers 8 percent, while the grabbing speed 100 gives 2, clamped to 1, and faces
    // the tree at once.
    connection->SetRotation(engine::Quat::Slerp(current, _targetRotation, engine::Mathf::Clamp01(_rotationSpeed * engine::Time::deltaTime())));
}

void DestroyerMachineV1View::OnMachineGrabberButtonPushed() {
    // A second push during the move would restart it halfway and select the tree twice.
    if (_status == Status::Grabbing) return;
    engine::Transform* connection = _connectionTransform.Get();
    const auto closest = ClosestTree();
    if (connection == nullptr || !closest || DistanceTo(*closest) > _grabbingDistance) return;
    const engine::Transform* grabPoint = closest->MachineConnectionTransform.Get();
    if (grabPoint == nullptr) return;

    _selectedTree = closest;
    _status = Status::Grabbing;
    _rotationSpeed = _grabbingRotationSpeed;
    // Release moves the arm back to this point, so it must be stored before the tween starts.
    _lastPositionBeforeGrabbing = connection->position();
    tween::Tween::KillTarget(connection);
    engine::Handle<DestroyerMachineV1View> self(this);
    // The last argument is a duration, as kApproachSeconds is in Approach, so a larger
    // _grabbingMovementSpeed makes a slower grab.
    tween::Tween::Move(*connection, grabPoint->position(), _grabbingMovementSpeed).OnComplete([self] {
        DestroyerMachineV1View* view = self.Get();
        // The handle covers a view destroyed during the move; the status check drops a completion
        // that arrives after Release has taken over.
        if (view == nullptr || view->_status != Status::Grabbing) return;
        view->_status = Status::Cutting;
        if (auto* parts = view->_machineSubParts.Get()) parts->UpdateSubParts(SubStatus::Grabbed);
        // Raised after the status change, so a listener that asks CurrentStatus gets Cutting.
        view->SelectedTree(view->_selectedTree);
    });
}

void DestroyerMachineV1View::Cut() {
    if (!_selectedTree) return;
    // The blade shows the damage done before this step: with 75 of 100 health left it is set for
    // 25 out of 100. The health is only read here; the event below reports the damage to
    // listeners.
    if (auto* parts = _machineSubParts.Get())
        parts->UpdateSaw(SubStatus::Grabbed, _selectedTree->MaxHealth - _selectedTree->CurrentHealth, _selectedTree->MaxHealth);
    CutSelectedTree(_damage);
}

void DestroyerMachineV1View::Release() {
    // While this status lasts, Update keeps asking the sub parts for the release pose, which is
    // what opens the claw.
    _status = Status::Releasing;
    _selectedTree.reset();
    _rotationSpeed = _idleRotationSpeed;
    if (auto* parts = _machineSubParts.Get()) parts->UpdateSaw(SubStatus::Idle, 0, 0);
    engine::Transform* connection = _connectionTransform.Get();
    if (connection == nullptr) {
        FinishRelease();
        return;
    }
    tween::Tween::KillTarget(connection);
    engine::Handle<DestroyerMachineV1View> self(this);
    tween::Tween::Move(*connection, _lastPositionBeforeGrabbing, _grabbingMovementSpeed).OnComplete([self] {
        DestroyerMachineV1View* view = self.Get();
        if (view == nullptr) return;
        // Looked up only once the arm is back, so trees removed from the shared list during the
        // move are not chosen.
        const auto next = view->ClosestTree();
        if (!next) view->FinishRelease();
        else view->Approach(next);
    });
}

void DestroyerMachineV1View::Approach(const std::shared_ptr<CuttableTreeVo>& tree) {
    engine::Transform* connection = _connectionTransform.Get();
    const engine::Transform* root = tree->Transform.Get();
    if (connection == nullptr || root == nullptr) {
        FinishRelease();
        return;
    }
    const engine::Vector3 from = connection->position();
    // Covers 70 percent of the horizontal gap at unchanged height: from x = 0 to a root at x = 10
    // the arm stops at 7.
    const engine::Vector3 to(from.x + (root->position().x - from.x) * kApproachShare, from.y,
                             from.z + (root->position().z - from.z) * kApproachShare);
    engine::Handle<DestroyerMachineV1View> self(this);
    // A weak pointer keeps the tween from prolonging the tree's life; if the tree goes, the move
    // continues without turning.
    std::weak_ptr<CuttableTreeVo> facing = tree;
    tween::Tween::Move(*connection, to, kApproachSeconds)
        .OnUpdate([self, facing] {
            auto* view = self.Get();
            auto target = facing.lock();
            if (view != nullptr && target) view->LookTo(*target);
        })
        .OnComplete([self] {
            if (auto* view = self.Get()) view->FinishRelease();
        });
}

void DestroyerMachineV1View::FinishRelease() {
    // Idle is set before the event, so a listener can start a new grab straight away.
    _status = Status::Idle;
    ReleaseCompleted();
}

void DestroyerMachineV1View::OnSawTriggerEnter(physics::Collider& other) {
    if (_status != Status::Cutting || !other.CompareTag(DESTRUCTABLE_WOOD_PIECES_TRIGGER) || !_selectedTree) return;
    // Hidden on any matching contact, even when the collider turns out not to be one of this
    // tree's pieces.
    if (auto* patch = _selectedTree->DestructedWoodPatch.Get()) patch->SetActive(false);
    physics::Rigidbody* piece = nullptr;
    for (const auto& body : _selectedTree->DestructedWoodRigidbodies)
        if (body.Get() != nullptr && body->transform() == other.transform()) {
            piece = body.Get();
            break;
        }
    if (piece == nullptr) return;
    engine::Vector3 direction = _machineSubParts.Get() != nullptr ? _machineSubParts->SawContactPosition() : transform()->position();
    // Points from the piece to the saw contact, raised by 0.2. A contact at (1, 1, 0) and a piece
    // at (0, 1, 0) give (1, 0.2, 0).
    direction = direction - piece->transform()->position() + engine::Vector3(0, 0.2f, 0);
    // Detached and unfrozen before the push, so the piece no longer follows the tree and can move
    // freely.
    piece->transform()->SetParent(nullptr);
    piece->constraints = physics::RigidbodyConstraints::None;
    if (!MachineGeometry::IsNearZero(direction)) piece->AddForce(glm::normalize(direction) * _forceAmountToWoodPieces, physics::ForceMode::Force);
    const engine::Vector3 velocity = piece->velocity();
    // Keeps the direction and cuts the speed: (6, 8, 0) has length 10 and becomes (3, 4, 0).
    if (glm::length(velocity) > kMaxPieceSpeed) piece->SetVelocity(glm::normalize(velocity) * kMaxPieceSpeed);
}

} // namespace levels
