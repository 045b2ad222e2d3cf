/*
 * Registers the screen manager and the plain pooled object by name.
 */
#include "framework/context/RegisterTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/pool/BasePoolObject.h"
#include "framework/screen/ScreenManager.h"

namespace framework {

void RegisterTypes()
{
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<ScreenManager>("ScreenManager");
    // Without this entry HasPoolable would skip the component, and Pool would refuse templates
    // that rely on it.
    registry.Register<BasePoolObject>("BasePoolObject");
}

} // namespace framework
