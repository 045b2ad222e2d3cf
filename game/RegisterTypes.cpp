/*
 * Fills the engine's type registry with the shell's types, each under a fixed string, and then
 * lets the screens add theirs. It has to run before a scene, template or data file that names one
 * of these types is loaded.
 */
#include "game/RegisterTypes.h"

#include "engine/TypeRegistry.h"
#include "game/boot/MainRoot.h"
#include "game/boot/UIRoot.h"
#include "game/data/CD_AdsData.h"
#include "game/data/CD_SceneList.h"
#include "game/data/RD_GameStatus.h"
#include "game/data/RD_PlayerData.h"
#include "game/data/RD_PoolHelper.h"
#include "game/haptics/GroundCollisionHaptic.h"
#include "game/helpers/CollisionHelper.h"
#include "game/helpers/LevelTriggerView.h"
#include "game/helpers/VirtualCameraShake.h"
#include "game/screens/RegisterScreenTypes.h"

namespace game {

void RegisterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    // The string is the name files use, so changing it breaks files that hold the old one, while
    // the C++ class can be renamed freely.
    registry.Register<CD_SceneList>("CD_SceneList");
    registry.Register<RD_PlayerData>("RD_PlayerData");
    registry.Register<CD_AdsData>("CD_AdsData");
    registry.Register<RD_PoolHelper>("RD_PoolHelper");
    registry.Register<RD_GameStatus>("RD_GameStatus");
    registry.Register<MainRoot>("MainRoot");
    registry.Register<UIRoot>("UIRoot");
    registry.Register<CollisionHelper>("CollisionHelper");
    registry.Register<GroundCollisionHaptic>("GroundCollisionHaptic");
    registry.Register<VirtualCameraShake>("VirtualCameraShake");
    registry.Register<LevelTriggerView>("LevelTriggerView");
    RegisterScreenTypes();
}

} // namespace game
