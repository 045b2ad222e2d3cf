/*
 * Runs a tree from standing to felled. Init wires the ground contact and the collision exceptions,
 * and OnCutCompleted later hands the trunk over to physics. Both reach the wood pieces through the
 * shared record, not through vo.
 */
#include "levels/common/CuttableTreeView.h"

#include "engine/GameObject.h"
#include "levels/common/MachineGeometry.h"
#include "physics/Physics.h"

#include <glm/geometric.hpp>

namespace levels {

const std::shared_ptr<CuttableTreeVo>& CuttableTreeView::Record() {
    // A copied view also copies the pointer and the old owner; the mismatch makes it build its own
    // record.
    if (!_record || _recordOwner != this) {
        // Later changes to vo do not reach this copy.
        _record = std::make_shared<CuttableTreeVo>(vo);
        _recordOwner = this;
    }
    return _record;
}

void CuttableTreeView::Init() {
    if (auto* helper = _collisionHelper.Get())
        helper->TriggerEnterEvent = [this](physics::Collider& other) {
            if (other.CompareTag(kGroundTag)) FallDownCompletely();
        };
    const physics::Collider* trunk = _mainBodyCollider.Get();
    if (trunk == nullptr) return;
    for (const auto& piece : Record()->DestructedWoodColliders)
        if (const physics::Collider* collider = piece.Get()) physics::Physics::IgnoreCollision(*trunk, *collider);
}

void CuttableTreeView::OnDestroy() {
    if (auto* helper = _collisionHelper.Get()) helper->TriggerEnterEvent = nullptr;
    MVCView::OnDestroy();
}

void CuttableTreeView::OnCutCompleted() {
    const CuttableTreeVo& tree = *Record();
    for (const auto& piece : tree.DestructedWoodRigidbodies) {
        physics::Rigidbody* body = piece.Get();
        // Only a piece with all freeze bits set counts as still in place; a partly frozen one
        // stays visible.
        if (body != nullptr && (body->constraints & physics::RigidbodyConstraints::FreezeAll) == physics::RigidbodyConstraints::FreezeAll) body->gameObject()->SetActive(false);
    }
    if (auto* trunk = _mainBodyCollider.Get()) trunk->SetEnabled(true);
    physics::Rigidbody* body = _rb.Get();
    if (body == nullptr) return;
    // Has to come before the push, as a kinematic body ignores forces.
    body->isKinematic = false;
    body->useGravity = true;
    const engine::Transform* root = tree.Transform.Get();
    const engine::Transform* grab = tree.MachineConnectionTransform.Get();
    if (root == nullptr || grab == nullptr) return;
    const engine::Vector3 away = MachineGeometry::Flat(root->position() - grab->position());
    // A grab point on the trunk's axis gives no direction: the tree just drops.
    if (MachineGeometry::IsNearZero(away)) return;
    // With the root at x 0, the grab point at x 2 and equal z, a force of 5 gives an impulse of -5
    // along x.
    body->AddForce(glm::normalize(away) * _forceAmountOnCut, physics::ForceMode::Impulse);
}

} // namespace levels
