/*
 * Turns counted progress into a fraction and signals it through Level_Signals. Both
 * IncreaseProgression overloads go through ReportFraction, which needs a positive final
 * progression set beforehand. SetProgressionPercent01 bypasses the count and stores the fraction
 * directly.
 */
#include "game/flow/LevelBase.h"

#include "engine/Log.h"
#include "inject/Injector.h"

namespace game {

void LevelBase::InjectMembers(inject::Injector& in) {
    ILevelBase::InjectMembers(in);
    in(_levelSignals);
}

bool LevelBase::ReportFraction() {
    // The negated comparison also rejects NaN, which a plain "<= 0" test would let through.
    if (!(_finalProgression > 0)) {
        engine::Log::Error("LevelBase: the final progression is " + std::to_string(_finalProgression) +
                           "; no progress can be reported");
        return false;
    }
    _progressionPercentage = _currentProgression / _finalProgression;
    if (_levelSignals) _levelSignals->Progressed.Dispatch(_progressionPercentage);
    return true;
}

void LevelBase::IncreaseProgression() {
    _currentProgression += 1;
    if (!ReportFraction()) return;
    // With a final progression of 4, the fourth step gives 1 and dispatches Success; a fifth gives
    // 1.25 and dispatches only Progressed.
    if (_progressionPercentage == 1.0f && _levelSignals) _levelSignals->Success.Dispatch();
}

void LevelBase::IncreaseProgression(float amount) {
    _currentProgression += amount;
    ReportFraction();
}

void LevelBase::SetProgressionPercent01(float amount) {
    _progressionPercentage = amount;
    if (!_levelSignals) return;
    _levelSignals->Progressed.Dispatch(amount);
    if (_progressionPercentage == 1.0f) _levelSignals->Success.Dispatch();
}

} // namespace game
