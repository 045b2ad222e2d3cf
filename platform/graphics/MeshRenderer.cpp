/*
 * Takes the local box from the MeshFilter's shared mesh, or an empty box without one.
 */
#include "MeshRenderer.h"

#include "MeshFilter.h"

namespace graphics {

engine::Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh) return {};
    return filter->sharedMesh->bounds();
}

} // namespace graphics
