/*
 * Shares a mesh until mesh() is called, then swaps in a private copy once, tracked by owned_.
 */
#include "MeshFilter.h"

namespace graphics {

// owned_ isn't carried over, since both filters now point at the same mesh.
MeshFilter::MeshFilter(const MeshFilter& other) : engine::Component(other), sharedMesh(other.sharedMesh) {}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    owned_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!owned_ && sharedMesh) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->name = sharedMesh->name + " Instance";
        sharedMesh = std::move(copy);
        owned_ = true;
    }
    return sharedMesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    // The given mesh counts as owned, so mesh() returns it without copying.
    owned_ = true;
}

} // namespace graphics
