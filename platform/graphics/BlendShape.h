#pragma once
#include "engine/Math.h"

#include <string>
#include <vector>

namespace graphics {

// A target shape as per-vertex offsets, applied in proportion to its weight (100 = fully).
struct BlendShape {
    std::string name;
    std::vector<engine::Vector3> deltaVertices;
    std::vector<engine::Vector3> deltaNormals; // empty or one per vertex
};

} // namespace graphics
