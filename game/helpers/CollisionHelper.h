/*
 * Lets other code react to an object's contacts without being a contact handler itself: it assigns
 * a callback, and the matching override calls it.
 */
#pragma once
#include "engine/Component.h"
#include "physics/Collision.h"
#include "physics/IContactHandler.h"

#include <functional>

namespace game {

// Forwards its object's trigger and collision contacts to whoever subscribed.
class CollisionHelper : public engine::Component, public physics::IContactHandler {
public:
    // Each event is a single slot, so assigning a second callback replaces the first. A callback
    // must not outlive what it captures; assign an empty function to unsubscribe.
    std::function<void(physics::Collider&)> TriggerEnterEvent;
    std::function<void(physics::Collider&)> TriggerStayEvent;
    std::function<void(physics::Collider&)> TriggerExitEvent;
    std::function<void(const physics::Collision&)> CollisionEnterEvent;
    std::function<void(const physics::Collision&)> CollisionStayEvent;
    std::function<void(const physics::Collision&)> CollisionExitEvent;

    // A copy is a new helper without subscribers.
    CollisionHelper() = default;
    // Only the base is copied. The callbacks start empty, so contacts of the copy do not reach
    // subscribers of the original.
    CollisionHelper(const CollisionHelper& other) : engine::Component(other) {}

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerStay(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionStay(const physics::Collision& collision) override;
    void OnCollisionExit(const physics::Collision& collision) override;

    template <class F> static void Fields(F&) {}
};

} // namespace game
