#pragma once
#include "engine/Transform.h"

namespace levels {

// The machine controls' touch test: a ray from the main camera through the pointer.
class MachinePointer {
public:
    // True when the nearest hit against the mask is a collider of `target`.
    [[nodiscard]] static bool Hits(int layerMask, const engine::Transform* target);
};

} // namespace levels
