#pragma once
#include "engine/Component.h"
#include "physics/IContactHandler.h"

namespace game {

// A medium haptic when the object's trigger meets the object named "Ground", if the player allows haptics.
class GroundCollisionHaptic : public engine::Component, public physics::IContactHandler {
public:
    void OnTriggerEnter(physics::Collider& other) override;

    template <class F> static void Fields(F&) {}
};

} // namespace game
