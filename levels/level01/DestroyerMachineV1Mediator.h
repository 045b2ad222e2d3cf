#pragma once
#include "framework/view/MVCMediator.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"
#include "inject/SignalCore.h"
#include "levels/common/DestroyerMachineSignals.h"
#include "levels/common/DestroyerMachineV1View.h"
#include "levels/level01/ILevel01Model.h"

#include <memory>

namespace levels {

// Drives the arm from the controls and turns its events into the machine signals.
class DestroyerMachineV1Mediator : public framework::MVCMediator<DestroyerMachineV1View> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<game::Level_Signals> LevelSignals;
    std::shared_ptr<levels::DestroyerMachineSignals> DestroyerMachineSignals;
    std::shared_ptr<ILevel01Model> Model;

private:
    // After the win the arm no longer hears the controls, nor reports.
    void OnLevelSuccess();
    void RemoveControls();

    inject::ListenerId _success{}, _movement{}, _grabber{}, _cutter{}, _cutCompleted{};
    bool _controlsOn = false;
};

} // namespace levels
