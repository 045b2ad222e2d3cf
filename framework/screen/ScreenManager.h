#pragma once
#include <vector>

#include "engine/Handle.h"
#include "engine/Transform.h"
#include "framework/view/MVCView.h"

namespace framework {

// The panel manager's view on the screen canvas: its ordered layer containers.
class ScreenManager : public MVCView {
public:
    template <class F>
    static void Fields(F& f)
    {
        MVCView::Fields(f);
        f.Field("SyncLoad", &ScreenManager::SyncLoad);
        f.Field("Layers", &ScreenManager::Layers);
    }

    // The layer container of a number, or null when there is none (or it is gone).
    [[nodiscard]] engine::Transform* Layer(int index) const;
    [[nodiscard]] int LayerCount() const { return static_cast<int>(Layers.size()); }

    // Load templates at once instead of over frames.
    bool SyncLoad = false;
    // The layer containers; the index is the layer number.
    std::vector<engine::Handle<engine::Transform>> Layers;
};

} // namespace framework
