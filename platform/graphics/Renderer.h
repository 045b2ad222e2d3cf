#pragma once
#include "Material.h"

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <vector>

namespace graphics {

// Something drawn with materials. sharedMaterials are the assets as named;
// reading material or materials first swaps each slot for this renderer's
// own instance, so changes never reach the shared original.
class Renderer : public engine::Component {
public:
    Renderer() = default;
    // A copy shares the originals and makes its own instances when asked.
    Renderer(const Renderer& other);

    std::vector<std::shared_ptr<Material>> sharedMaterials;

    [[nodiscard]] std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
    // This renderer's instance of the first material (nullptr when it has none).
    [[nodiscard]] std::shared_ptr<Material> material();
    // Instances of every slot; element i is slot i.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& materials();
    // Sets slots as they are given (they count as this renderer's own).
    void SetMaterials(std::vector<std::shared_ptr<Material>> m);
    void SetMaterial(std::shared_ptr<Material> m);

    // World-space box around what is drawn.
    [[nodiscard]] engine::Bounds bounds() const;
    // The box in the object's own space; none (zero size at the origin) by default.
    [[nodiscard]] virtual engine::Bounds localBounds() const { return {}; }

    template <class F> static void Fields(F& f) { f.Field("materials", &Renderer::sharedMaterials); }

private:
    std::vector<bool> owned_; // per slot: already this renderer's instance
};

} // namespace graphics
