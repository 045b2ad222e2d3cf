/*
 * Passes each physics contact to the callback of the same kind, synchronously and with the same
 * reference. Each callback is tested first because calling an empty std::function throws, so
 * contacts without a subscriber are dropped.
 */
#include "game/helpers/CollisionHelper.h"

namespace game {

void CollisionHelper::OnTriggerEnter(physics::Collider& other) {
    if (TriggerEnterEvent) TriggerEnterEvent(other);
}

void CollisionHelper::OnTriggerStay(physics::Collider& other) {
    if (TriggerStayEvent) TriggerStayEvent(other);
}

void CollisionHelper::OnTriggerExit(physics::Collider& other) {
    if (TriggerExitEvent) TriggerExitEvent(other);
}

void CollisionHelper::OnCollisionEnter(const physics::Collision& collision) {
    if (CollisionEnterEvent) CollisionEnterEvent(collision);
}

void CollisionHelper::OnCollisionStay(const physics::Collision& collision) {
    if (CollisionStayEvent) CollisionStayEvent(collision);
}

void CollisionHelper::OnCollisionExit(const physics::Collision& collision) {
    if (CollisionExitEvent) CollisionExitEvent(collision);
}

} // namespace game
