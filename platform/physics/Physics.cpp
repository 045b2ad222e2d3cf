/*
 * Static front for the current world's PhysicsScene. Each call looks the scene up anew, which
 * creates it if the world has none yet. Queries prepare a ray or a Bullet probe shape here and
 * leave syncing, filtering and ordering to the scene.
 */
#include "Physics.h"

#include "Collider.h"
#include "PhysicsScene.h"

namespace physics {

engine::Vector3 Physics::gravity() { return PhysicsScene::Current().gravity(); }
void Physics::SetGravity(const engine::Vector3& value) { PhysicsScene::Current().SetGravity(value); }

bool Physics::Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // With the last argument false the scene keeps the nearest hit alone, so the front one is the
    // answer. On a miss the caller's hit stays as it was.
    auto hits = PhysicsScene::Current().Raycast(ray, maxDistance, layerMask, triggers, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const engine::Vector3& origin, const engine::Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(engine::Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const engine::Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsScene::Current().Raycast(ray, maxDistance, layerMask, triggers, true);
}

std::vector<Collider*> Physics::OverlapBox(const engine::Vector3& center, const engine::Vector3& halfExtents, const engine::Quaternion& orientation,
                                           int layerMask, QueryTriggerInteraction triggers) {
    // Signs are dropped and flat sides get a little thickness: (1, 0, -2) becomes (1, 0.0001, 2).
    const engine::Vector3 half = glm::max(glm::abs(halfExtents), engine::Vector3(1e-4f));
    // The probe can live on the stack, since Overlap needs it only during the call.
    btBoxShape box(btVector3(half.x, half.y, half.z));
    box.setMargin(0);
    const btTransform pose(btQuaternion(orientation.x, orientation.y, orientation.z, orientation.w), btVector3(center.x, center.y, center.z));
    return PhysicsScene::Current().Overlap(box, pose, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const engine::Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // A zero or negative radius becomes 0.0001; unlike the box extents, it is not mirrored to a
    // positive one.
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform pose(btQuaternion::getIdentity(), btVector3(position.x, position.y, position.z));
    return PhysicsScene::Current().Overlap(sphere, pose, layerMask, triggers);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    // The rule is kept by instance id, so the scene holds no pointer to either collider for it.
    PhysicsScene::Current().IgnoreCollision(a.GetInstanceID(), b.GetInstanceID(), ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return PhysicsScene::Current().IsIgnored(a.GetInstanceID(), b.GetInstanceID());
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { PhysicsScene::Current().IgnoreLayerCollision(layer1, layer2, ignore); }

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return PhysicsScene::Current().IsLayerIgnored(layer1, layer2); }

void Physics::SyncTransforms() { PhysicsScene::Current().Sync(); }

} // namespace physics
