#pragma once
#include "Mesh.h"

#include "engine/Component.h"

#include <memory>

namespace graphics {

// The mesh a mesh renderer draws. Reading mesh() first gives this filter its
// own copy, so edits never reach the shared mesh.
class MeshFilter : public engine::Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);

    std::shared_ptr<Mesh> sharedMesh;

    void SetSharedMesh(std::shared_ptr<Mesh> m);
    // This filter's own mesh (nullptr when it has none).
    [[nodiscard]] std::shared_ptr<Mesh> mesh();
    // Sets a mesh that counts as this filter's own.
    void SetMesh(std::shared_ptr<Mesh> m);

    template <class F> static void Fields(F& f) { f.Field("mesh", &MeshFilter::sharedMesh); }

private:
    bool owned_ = false;
};

} // namespace graphics
