#pragma once
#include "Renderer.h"

namespace graphics {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    [[nodiscard]] engine::Bounds localBounds() const override;

    template <class F> static void Fields(F& f) { Renderer::Fields(f); }
};

} // namespace graphics
