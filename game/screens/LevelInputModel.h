#pragma once
#include "game/signals/Level_Signals.h"
#include "inject/Injectable.h"
#include "inject/SignalCore.h"

#include <memory>

namespace game {

// Whether the player has made the first input of the current level: set at FirstInput,
// cleared at every Started, so panels re-created mid-level know what the level has seen.
class LevelInputModel : public inject::Injectable {
public:
    ~LevelInputModel() override;
    void InjectMembers(inject::Injector& in) override;
    void PostConstruct() override;

    [[nodiscard]] bool IsFirstInputDone() const { return _firstInputDone; }

    std::shared_ptr<Level_Signals> LevelSignals;

private:
    bool _firstInputDone = false;
    inject::ListenerId _started{}, _firstInput{};
};

} // namespace game
