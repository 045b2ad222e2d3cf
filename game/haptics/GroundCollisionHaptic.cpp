#include "game/haptics/GroundCollisionHaptic.h"

#include "engine/GameObject.h"
#include "game/haptics/HapticGate.h"
#include "physics/Collider.h"
#include "services/Services.h"

namespace game {

void GroundCollisionHaptic::OnTriggerEnter(physics::Collider& other) {
    const engine::GameObject* object = other.gameObject();
    if (object == nullptr || object->name != "Ground") return;
    // The setting exists to stop vibration, so this contact obeys it too.
    if (!HapticGate::PlayerAllows(HapticGate::RunningPlayer())) return;
    services::Services::Haptics().Play(services::HapticKind::Medium);
}

} // namespace game
