/*
 * Stores blend-shape weights in a list that grows on demand and passes them to the mesh when
 * vertices are baked.
 */
#include "SkinnedMeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace graphics {

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Without a mesh there is no upper limit to check, so any non-negative index is accepted.
    const bool outside = index < 0 || (sharedMesh && index >= sharedMesh->blendShapeCount());
    if (outside) {
        engine::Log::Error("Blend shape " + std::to_string(index) + " is out of range on '" + gameObject()->name + "'", this);
        return;
    }
    // Setting index 3 on an empty list makes four entries, the first three 0.
    if (static_cast<size_t>(index) >= blendShapeWeights.size()) blendShapeWeights.resize(static_cast<size_t>(index) + 1, 0.0f);
    blendShapeWeights[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // A weight never set reads as 0.
    if (index < 0 || static_cast<size_t>(index) >= blendShapeWeights.size()) return 0.0f;
    return blendShapeWeights[static_cast<size_t>(index)];
}

std::vector<engine::Vector3> SkinnedMeshRenderer::BakeVertices() const {
    if (!sharedMesh) return {};
    return sharedMesh->BlendedVertices(blendShapeWeights);
}

engine::Bounds SkinnedMeshRenderer::localBounds() const { return sharedMesh ? sharedMesh->bounds() : engine::Bounds{}; }

} // namespace graphics
