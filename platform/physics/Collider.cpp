/*
 * Ties a collider to its world's PhysicsScene and answers shape questions in world space.
 * link_.serial, zero while unregistered, names the scene: OnEnable registers, OnDestroy
 * unregisters and reports exits, and the destructor unregisters silently if that is still to do.
 * The shape queries work in a frame at the collider's centre with scale applied, then rotate the
 * result back.
 */
#include "Collider.h"

#include "PhysicsScene.h"
#include "Rigidbody.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>

namespace physics {

Collider::Collider(const Collider& other) : engine::Component(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() {
    if (link_.serial == 0) return;
    // The derived part is already destroyed here, so no handler may be given this collider.
    if (PhysicsScene* scene = PhysicsScene::Find(link_.serial)) scene->Unregister(*this, false);
}

void Collider::OnEnable() {
    if (link_.serial == 0) PhysicsScene::Current().Register(*this);
}

void Collider::OnDestroy() {
    if (link_.serial == 0) return;
    if (PhysicsScene* scene = PhysicsScene::Find(link_.serial)) scene->Unregister(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search ends at the first body found; if its object is inactive the answer is null and no
    // body further up is tried.
    for (const engine::GameObject* go = gameObject(); go != nullptr; go = go->Parent())
        if (auto* rb = go->GetComponent<Rigidbody>()) return go->activeInHierarchy() ? rb : nullptr;
    return nullptr;
}

engine::Vector3 Collider::Scale() const {
    const engine::Vector3 s = transform()->lossyScale();
    return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

engine::Bounds Collider::bounds() const {
    engine::Vector3 mn, mx;
    ScaledBox(mn, mx);
    const engine::Vector3 origin = transform()->TransformPoint(center);
    const engine::Quaternion rotation = transform()->rotation();
    // Starts from a corner, so that the world origin is not drawn into the box.
    engine::Bounds out(origin + rotation * mn, engine::Vector3(0));
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks one side: 5 takes max x, min y and max z.
        const engine::Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        out.Encapsulate(origin + rotation * corner);
    }
    return out;
}

engine::Vector3 Collider::ClosestLocal(const engine::Vector3& p) const {
    engine::Vector3 mn, mx;
    ScaledBox(mn, mx);
    return glm::clamp(p, mn, mx);
}

engine::Vector3 Collider::ClosestPoint(const engine::Vector3& point) const {
    const engine::Vector3 origin = transform()->TransformPoint(center);
    const engine::Quaternion rotation = transform()->rotation();
    const engine::Vector3 local = glm::inverse(rotation) * (point - origin);
    return origin + rotation * ClosestLocal(local);
}

} // namespace physics
