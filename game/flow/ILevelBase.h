#pragma once
#include "game/signals/Level_Signals.h"
#include "inject/Injectable.h"

#include <memory>

namespace game {

// Base of every level model's interface: progress towards the level's final progression.
class ILevelBase : public inject::Injectable {
public:
    [[nodiscard]] virtual const std::shared_ptr<Level_Signals>& LevelSignals() const = 0;
    virtual void SetLevelSignals(std::shared_ptr<Level_Signals> signals) = 0;
    [[nodiscard]] virtual float CurrentProgression() const = 0;
    virtual void SetCurrentProgression(float value) = 0;
    [[nodiscard]] virtual float FinalProgression() const = 0;
    virtual void SetFinalProgression(float value) = 0;
    [[nodiscard]] virtual float ProgressionPercentage() const = 0;
    virtual void SetProgressionPercentage(float value) = 0;
    // Where level models set their final progression.
    virtual void InitFinalProgression() = 0;
    // One step; reports the fraction and, at exactly 1, Success.
    virtual void IncreaseProgression() = 0;
    // A step of a given size; reports the fraction only.
    virtual void IncreaseProgression(float amount) = 0;
    // Sets the fraction; reports it and, at exactly 1, Success.
    virtual void SetProgressionPercent01(float amount) = 0;
    // Back to 0 without a report.
    virtual void ResetProgression() = 0;
};

} // namespace game
