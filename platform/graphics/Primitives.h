#pragma once
#include "Mesh.h"

#include <memory>
#include <string>

namespace graphics {

// Meshes built in code, centred on the origin, triangles counter-clockwise
// seen from outside. Each call makes a new mesh.
class Primitives {
public:
    [[nodiscard]] static std::shared_ptr<Mesh> Box(const engine::Vector3& size = {1, 1, 1});
    [[nodiscard]] static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Along y, height 2.
    [[nodiscard]] static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Along y, height 2 including the caps.
    [[nodiscard]] static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
    // In the xz plane facing up, 10 x 10 in 10 x 10 squares.
    [[nodiscard]] static std::shared_ptr<Mesh> Plane(float size = 10.0f, int divisions = 10);
    // In the xy plane facing -z, 1 x 1.
    [[nodiscard]] static std::shared_ptr<Mesh> Quad(float size = 1.0f);
    // The one shared default-sized mesh of a primitive name ("Cube" or "Box", "Sphere", ...), or nullptr.
    [[nodiscard]] static std::shared_ptr<Mesh> Shared(const std::string& primitiveName);
};

} // namespace graphics
