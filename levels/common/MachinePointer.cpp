/*
 * Casts a ray through the pointer and checks what it meets first.
 */
#include "levels/common/MachinePointer.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "physics/Collider.h"
#include "physics/Physics.h"

namespace levels {

bool MachinePointer::Hits(int layerMask, const engine::Transform* target) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || target == nullptr) return false;
    physics::RaycastHit hit;
    if (!physics::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, physics::Physics::Infinity, layerMask))
        return false;
    // Compares transforms by identity, so a collider on a child of the target does not count, and
    // one in front blocks it.
    return hit.collider != nullptr && hit.collider->transform() == target;
}

} // namespace levels
