/*
 * Finds the player model through the first context and reads its haptic setting; a null player
 * counts as allowed.
 */
#include "game/haptics/HapticGate.h"

#include "game/model/IPlayerModel.h"
#include "inject/Context.h"
#include "inject/InjectionBinder.h"

namespace game {

bool HapticGate::PlayerAllows(const IPlayerModel* player) { return player == nullptr || player->IsHapticActive(); }

IPlayerModel* HapticGate::RunningPlayer() {
    inject::Context* first = inject::Context::FirstContext();
    if (first == nullptr) return nullptr;
    auto& binder = first->GetInjectionBinder();
    // The binding is checked before an instance is requested, so a context without a player model
    // yields null.
    if (binder.GetBinding<IPlayerModel>() == nullptr) return nullptr;
    return binder.GetInstance<IPlayerModel>().get();
}

} // namespace game
