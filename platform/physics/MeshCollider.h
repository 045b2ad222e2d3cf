#pragma once
#include "Collider.h"

#include <functional>
#include <vector>

namespace physics {

// A collider shaped by a mesh. A convex one uses the hull of the vertices; a
// mesh under a simulated body is always used as its hull.
class MeshCollider : public Collider {
public:
    // Fills the mesh of an object that has none set (the renderer's mesh); false when it has none.
    using MeshProvider = std::function<bool(const engine::GameObject& object, std::vector<engine::Vector3>& vertices, std::vector<int>& triangles)>;

    bool convex = false;

    // Sets the mesh: vertices in the object's frame and three indices per triangle.
    void SetMesh(std::vector<engine::Vector3> vertices, std::vector<int> triangles);
    [[nodiscard]] const std::vector<engine::Vector3>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }
    // Changes each time the mesh is set.
    [[nodiscard]] uint64_t meshVersion() const { return meshVersion_; }
    // Asks the provider for a mesh when none was set; true when one is present.
    bool EnsureMesh();

    // Where meshes come from when a collider has none of its own.
    static void SetMeshProvider(MeshProvider provider);

    template <class F> static void Fields(F& f) {
        Collider::Fields(f);
        f.Field("convex", &MeshCollider::convex);
    }

protected:
    void ScaledBox(engine::Vector3& min, engine::Vector3& max) const override;

private:
    std::vector<engine::Vector3> vertices_;
    std::vector<int> triangles_;
    uint64_t meshVersion_ = 0;
    bool providerTried_ = false;
};

} // namespace physics
