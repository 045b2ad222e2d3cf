/*
 * Declares the mediator between the control desk view and the signals, together with the listener
 * ids it needs to unsubscribe.
 */
#pragma once
#include "framework/view/MVCMediator.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"
#include "inject/SignalCore.h"
#include "levels/common/ControlPanelV1View.h"
#include "levels/common/DestroyerMachineSignals.h"
#include "levels/level01/ILevel01Model.h"

#include <memory>

namespace levels {

// Relays the desk's controls as the machine signals and switches them with the arm's cycle.
class ControlPanelV1Mediator : public framework::MVCMediator<ControlPanelV1View> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    // Filled by InjectMembers; the signals must be set before OnRegister, which uses them
    // unchecked.
    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<game::Level_Signals> LevelSignals;
    std::shared_ptr<ILevel01Model> Model;
    std::shared_ptr<levels::DestroyerMachineSignals> DestroyerMachineSignals;

private:
    void EnableJoystick(bool enabled);
    void EnableGrabber(bool enabled);
    void EnableCutter(bool enabled);

    // Set in OnRegister and handed back in OnRemove; a new signal listener needs its own id here.
    inject::ListenerId _started{}, _success{}, _releaseCompleted{}, _cameraShake{}, _selected{}, _cutCompleted{};
};

} // namespace levels
