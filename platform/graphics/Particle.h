#pragma once
#include "engine/Math.h"

namespace graphics {

// One live particle, in world space, for the renderer's billboards.
struct Particle {
    engine::Vector3 position{0};
    engine::Vector3 velocity{0};
    float size = 1.0f;
    engine::Color color{1, 1, 1, 1};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

} // namespace graphics
