#pragma once
#include "Mesh.h"
#include "Renderer.h"

#include <memory>
#include <vector>

namespace graphics {

// A renderer with its own mesh and blend-shape weights (0..100; a caller may
// briefly go above 100, which extrapolates).
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<float> blendShapeWeights;

    // Logged and ignored for an index the mesh does not have.
    void SetBlendShapeWeight(int index, float weight);
    [[nodiscard]] float GetBlendShapeWeight(int index) const;
    // The vertices as drawn, blend shapes applied.
    [[nodiscard]] std::vector<engine::Vector3> BakeVertices() const;
    [[nodiscard]] engine::Bounds localBounds() const override;

    template <class F> static void Fields(F& f) {
        Renderer::Fields(f);
        f.Field("mesh", &SkinnedMeshRenderer::sharedMesh);
        f.Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
    }
};

} // namespace graphics
