/*
 * Binds named debug options to this object's own methods, so the console goes through the same
 * checks as a direct caller. A level change is stored in the player model first, and the load
 * signal follows from a delayed call.
 */
#include "game/model/DebugOptionsModel.h"

#include "game/boot/ShellExtensions.h"

#include "inject/Injector.h"
#include "services/Services.h"
#include "tween/Tween.h"

#include <algorithm>

namespace game {

void DebugOptionsModel::InjectMembers(inject::Injector& in) {
    Injectable::InjectMembers(in);
    in(PlayerModel, GameSignals);
}

int DebugOptionsModel::Level() const { return PlayerModel->GetCurrentLevel(); }

void DebugOptionsModel::SetLevel(int value) {
    PlayerModel->SetCurrentLevel(std::max(value, 1));
    // Held weakly so the pending call does not keep the signals alive; if they are gone, nothing
    // is dispatched.
    std::weak_ptr<game::GameSignals> signals = GameSignals;
    tween::Tween::DelayedCall(
        0.5f,
        [signals] {
            if (auto s = signals.lock()) s->LoadLevel.Dispatch();
        },
        true);
}

void DebugOptionsModel::SetMetaBuildSpeed(float value) {
    // Written as a negated test so that NaN is refused too.
    if (!(value > 0)) return;
    // Inverse scale: setting 2 stores 0.05, setting 4 stores 0.025.
    _metaBuildSpeed = 0.1f / value;
    // The meta settings belong to the meta game, which hears of it through the shell's extensions.
    if (const auto& set = ShellExtensions::Instance().setMetaBuildInputRate) set(_metaBuildSpeed);
}

void DebugOptionsModel::MediationPanel() { services::Services::Publisher().ShowMediationDebugger(); }

services::OptionsContainer DebugOptionsModel::Options() {
    services::OptionsContainer options("DebugOptions");
    options.AddInt("Level", [this] { return Level(); }, [this](int v) { SetLevel(v); });
    options.AddFloat("MetaBuildSpeed", [this] { return MetaBuildSpeed(); }, [this](float v) { SetMetaBuildSpeed(v); });
    options.AddAction("MediationPanel", [this] { MediationPanel(); });
    return options;
}

} // namespace game
