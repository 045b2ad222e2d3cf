#pragma once
#include "framework/view/MVCMediator.h"
#include "game/helpers/LevelTriggerView.h"
#include "game/signals/LevelTriggerCustomSignals.h"
#include "game/signals/Level_Signals.h"
#include "inject/SignalCore.h"

#include <memory>

namespace game {

// Fires the trigger view's events on the level's start, failure, success and custom moment.
class LevelTriggerMediator : public framework::MVCMediator<LevelTriggerView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<LevelTriggerCustomSignals> levelTriggerCustomSignals;
    std::shared_ptr<Level_Signals> levelSignals;

private:
    inject::ListenerId _started{}, _failed{}, _success{}, _custom1{};
};

} // namespace game
