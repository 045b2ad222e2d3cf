/*
 * Keeps one flag in step with two level signals, from PostConstruct until destruction.
 */
#include "game/screens/LevelInputModel.h"

#include "inject/Injector.h"

namespace game {

LevelInputModel::~LevelInputModel() {
    // Null when the object dies before injection, and then no listener was added.
    if (!LevelSignals) return;
    // Both lambdas capture this, so they must go before the object does.
    LevelSignals->Started.RemoveListener(_started);
    LevelSignals->FirstInput.RemoveListener(_firstInput);
}

void LevelInputModel::InjectMembers(inject::Injector& in) {
    Injectable::InjectMembers(in);
    in(LevelSignals);
}

void LevelInputModel::PostConstruct() {
    _started = LevelSignals->Started.AddListener([this] { _firstInputDone = false; });
    _firstInput = LevelSignals->FirstInput.AddListener([this] { _firstInputDone = true; });
}

} // namespace game
