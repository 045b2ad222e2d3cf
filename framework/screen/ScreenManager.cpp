/*
 * Looks up a layer container, answering null for an index outside 0 to LayerCount() - 1.
 */
#include "framework/screen/ScreenManager.h"

namespace framework {

engine::Transform* ScreenManager::Layer(int index) const
{
    if (index < 0 || index >= LayerCount())
        return nullptr;
    return Layers[static_cast<std::size_t>(index)].Get();
}

} // namespace framework
