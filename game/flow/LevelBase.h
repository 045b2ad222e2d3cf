#pragma once
#include "game/flow/ILevelBase.h"

namespace game {

// The level model base: counts progress, dispatches Progressed on every step and Success when
// the fraction is exactly 1. A final progression of 0 or less reports nothing (logged).
class LevelBase : public ILevelBase {
public:
    void InjectMembers(inject::Injector& in) override;

    [[nodiscard]] const std::shared_ptr<Level_Signals>& LevelSignals() const override { return _levelSignals; }
    void SetLevelSignals(std::shared_ptr<Level_Signals> signals) override { _levelSignals = std::move(signals); }
    [[nodiscard]] float CurrentProgression() const override { return _currentProgression; }
    void SetCurrentProgression(float value) override { _currentProgression = value; }
    [[nodiscard]] float FinalProgression() const override { return _finalProgression; }
    void SetFinalProgression(float value) override { _finalProgression = value; }
    [[nodiscard]] float ProgressionPercentage() const override { return _progressionPercentage; }
    void SetProgressionPercentage(float value) override { _progressionPercentage = value; }

    void InitFinalProgression() override {}
    void IncreaseProgression() override;
    void IncreaseProgression(float amount) override;
    void SetProgressionPercent01(float amount) override;
    void ResetProgression() override { _currentProgression = 0; }

protected:
    // Computes and reports the fraction; false (logged) when the final progression is not positive.
    bool ReportFraction();

private:
    std::shared_ptr<Level_Signals> _levelSignals;
    float _currentProgression = 0;
    float _finalProgression = 0;
    float _progressionPercentage = 0;
};

} // namespace game
