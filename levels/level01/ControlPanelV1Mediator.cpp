/*
 * Connects the control desk view with the signals in both directions: input on the controls goes
 * out as signals, and machine and level signals come back to switch the controls. A selected tree
 * turns the cutter on and the joystick and grabber off, the finished cut turns the cutter off, and
 * the completed release turns the joystick and grabber on again. OnRegister makes the
 * subscriptions and OnRemove undoes them, so the injected signals must be set before either runs.
 */
#include "levels/level01/ControlPanelV1Mediator.h"

#include "inject/Injector.h"

namespace levels {

void ControlPanelV1Mediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(GameSignals, LevelSignals, Model, DestroyerMachineSignals);
}

void ControlPanelV1Mediator::EnableJoystick(bool enabled) {
    // Does nothing when the view or its joystick is missing, so a signal listener can call it
    // without checking first.
    if (auto view = View(); view && view->MachineJoystick) view->MachineJoystick->SetEnable(enabled);
}

void ControlPanelV1Mediator::EnableGrabber(bool enabled) {
    if (auto view = View(); view && view->MachineGrabberButton) view->MachineGrabberButton->SetEnable(enabled);
}

void ControlPanelV1Mediator::EnableCutter(bool enabled) {
    if (auto view = View(); view && view->MachineCutterButton) view->MachineCutterButton->SetEnable(enabled);
}

void ControlPanelV1Mediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    // The cutter stays off until a tree is selected.
    _started = LevelSignals->Started.AddListener([this] { EnableCutter(false); });
    _success = LevelSignals->Success.AddListener([this] {
        EnableJoystick(false);
        EnableCutter(false);
        EnableGrabber(false);
    });
    _releaseCompleted = GameSignals->MachineReleaseCompleted.AddListener([this] {
        EnableJoystick(true);
        EnableGrabber(true);
    });
    _cameraShake = GameSignals->CameraShake.AddListener([this] {
        if (auto v = View()) v->CameraShake();
    });
    _selected = DestroyerMachineSignals->CuttableTreeSelected.AddListener([this] {
        EnableGrabber(false);
        EnableJoystick(false);
        EnableCutter(true);
    });
    // The joystick and grabber are left off here; they wait for MachineReleaseCompleted.
    _cutCompleted = DestroyerMachineSignals->CutCompleted.AddListener([this] { EnableCutter(false); });
    if (auto* joystick = view->MachineJoystick.Get())
        joystick->Movement.Set([this](engine::Vector2 v) { GameSignals->MachineJoystickMovement.Dispatch(v); });
    if (auto* grabber = view->MachineGrabberButton.Get()) grabber->Pushed.Set([this] { GameSignals->MachineGrabberButtonPushed.Dispatch(); });
    if (auto* cutter = view->MachineCutterButton.Get()) cutter->Pushed.Set([this] { GameSignals->MachineCutterButtonPushed.Dispatch(); });
    // Only the first press on the joystick counts as the level's first input.
    view->InputBegin.Set([this] {
        // Cleared before the dispatch, so a further press finds no handler even while FirstInput
        // is still being delivered.
        if (auto v = View()) v->InputBegin.Clear();
        LevelSignals->FirstInput.Dispatch();
    });
}

void ControlPanelV1Mediator::OnRemove() {
    MVCMediator::OnRemove();
    LevelSignals->Started.RemoveListener(_started);
    LevelSignals->Success.RemoveListener(_success);
    GameSignals->MachineReleaseCompleted.RemoveListener(_releaseCompleted);
    GameSignals->CameraShake.RemoveListener(_cameraShake);
    DestroyerMachineSignals->CuttableTreeSelected.RemoveListener(_selected);
    DestroyerMachineSignals->CutCompleted.RemoveListener(_cutCompleted);
    // The signal listeners are removed before the view is looked up, so they go even when the view
    // is already gone.
    auto view = View();
    if (!view) return;
    view->InputBegin.Clear();
    if (auto* joystick = view->MachineJoystick.Get()) joystick->Movement.Clear();
    if (auto* grabber = view->MachineGrabberButton.Get()) grabber->Pushed.Clear();
    if (auto* cutter = view->MachineCutterButton.Get()) cutter->Pushed.Clear();
}

} // namespace levels
