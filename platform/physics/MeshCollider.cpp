/*
 * Holds a collider's mesh, set directly or fetched from a provider shared by all mesh colliders,
 * and computes its box. SetMesh raises meshVersion_, by which PhysicsScene notices that the shape
 * must be rebuilt.
 */
#include "MeshCollider.h"

#include "engine/GameObject.h"

namespace physics {
namespace {
MeshCollider::MeshProvider& Provider() {
    static MeshCollider::MeshProvider provider;
    return provider;
}
} // namespace

void MeshCollider::SetMesh(std::vector<engine::Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ++meshVersion_;
}

bool MeshCollider::EnsureMesh() {
    if (!vertices_.empty()) return true;
    if (providerTried_ || !Provider() || gameObject() == nullptr) return false;
    // Set only when the provider can be asked, so a missing provider is retried later but a
    // refusal is final.
    providerTried_ = true;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    if (!Provider()(*gameObject(), vertices, triangles) || vertices.empty()) return false;
    SetMesh(std::move(vertices), std::move(triangles));
    return true;
}

void MeshCollider::SetMeshProvider(MeshProvider provider) { Provider() = std::move(provider); }

void MeshCollider::ScaledBox(engine::Vector3& min, engine::Vector3& max) const {
    min = max = engine::Vector3(0);
    if (vertices_.empty()) return;
    const engine::Vector3 s = Scale();
    // Seeded from a vertex and not from zero, because the mesh need not surround the centre.
    min = max = vertices_.front() * s - center * s;
    for (const auto& v : vertices_) {
        min = glm::min(min, v * s - center * s);
        max = glm::max(max, v * s - center * s);
    }
}

} // namespace physics
