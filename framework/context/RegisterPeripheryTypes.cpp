/*
 * Tells the type registry which data, key, asset and screen types can be looked up by name.
 */
#include "framework/context/RegisterPeripheryTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/context/InjectableDataAssetKeeper.h"
#include "framework/context/InjectableDataAssetRoot.h"
#include "framework/screen/ConfirmPanel.h"
#include "framework/screen/DefaultUICanvasRoot.h"
#include "framework/util/KEY_VariableKey.h"
#include "framework/util/RD_Bool.h"
#include "framework/util/RD_Float.h"
#include "framework/util/RD_Int.h"
#include "framework/util/RD_IntDictionary.h"
#include "framework/util/RD_String.h"
#include "framework/util/RD_StringDictionary.h"
#include "framework/util/RD_Transform.h"
#include "framework/util/RD_Vector3.h"

namespace framework {

// Each string is a lookup key: ObjectPoolModel, for instance, reads a component's "type" text from
// a template and passes it to Find. Renaming a class must therefore leave its string alone, or
// existing files no longer match.
void RegisterPeripheryTypes()
{
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<RD_Bool>("RD_Bool");
    registry.Register<RD_Float>("RD_Float");
    registry.Register<RD_Int>("RD_Int");
    registry.Register<RD_String>("RD_String");
    registry.Register<RD_Transform>("RD_Transform");
    registry.Register<RD_Vector3>("RD_Vector3");
    registry.Register<RD_IntDictionary>("RD_IntDictionary");
    registry.Register<RD_StringDictionary>("RD_StringDictionary");
    registry.Register<KEY_VariableKey>("KEY_VariableKey");
    // The keeper's _dataAssetRoot field points at a root, so a file that sets up both components
    // needs both entries.
    registry.Register<InjectableDataAssetRoot>("InjectableDataAssetRoot");
    registry.Register<InjectableDataAssetKeeper>("InjectableDataAssetKeeper");
    registry.Register<ConfirmPanel>("ConfirmPanel");
    registry.Register<DefaultUICanvasRoot>("DefaultUICanvasRoot");
}

} // namespace framework
