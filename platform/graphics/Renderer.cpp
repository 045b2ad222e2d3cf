/*
 * Tracks for each material slot whether it holds a shared asset or this renderer's own instance,
 * and makes instances only when they are asked for. owned_ may be shorter than sharedMaterials;
 * missing entries count as shared.
 */
#include "Renderer.h"

#include "engine/Transform.h"

namespace graphics {

// Leaves owned_ empty, so the copy never treats the other renderer's instances as its own.
Renderer::Renderer(const Renderer& other) : engine::Component(other), sharedMaterials(other.sharedMaterials) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(m);
    // Otherwise the next material() would hand out the shared asset as if it were an instance.
    if (!owned_.empty()) owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    sharedMaterials = std::move(m);
    owned_.clear();
}

std::shared_ptr<Material> Renderer::material() {
    const auto& all = materials();
    return all.empty() ? nullptr : all[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    owned_.resize(sharedMaterials.size(), false);
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        if (owned_[i] || !sharedMaterials[i]) continue;
        sharedMaterials[i] = sharedMaterials[i]->Instantiate();
        owned_[i] = true;
    }
    return sharedMaterials;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> m) {
    sharedMaterials = std::move(m);
    owned_.assign(sharedMaterials.size(), true);
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    owned_.resize(sharedMaterials.size(), false);
    // Must follow SetSharedMaterial, which clears this flag.
    owned_[0] = true;
}

engine::Bounds Renderer::bounds() const {
    const engine::Bounds local = localBounds();
    const engine::Matrix4x4 m = transform()->localToWorldMatrix();
    const engine::Vector3 mn = local.min(), mx = local.max();
    engine::Bounds world;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is max x, min y, max z. All eight are needed because
        // rotation can make any of them the extreme.
        const engine::Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        const engine::Vector3 p = engine::Vector3(m * engine::Vector4(corner, 1.0f));
        // Starts from a real corner, so the world origin is not drawn into the box.
        if (i == 0)
            world = engine::Bounds(p, engine::Vector3(0));
        else
            world.Encapsulate(p);
    }
    return world;
}

} // namespace graphics
