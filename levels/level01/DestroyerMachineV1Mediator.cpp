/*
 * Passes control signals to the arm view and the arm's events back to the model and the signals. A
 * caught tree becomes the model's selection, cut damage goes out as the Cut signal, and
 * CutCompleted makes the arm release. The control links are dropped on Success or on removal,
 * whichever comes first, while the CutCompleted and Success listeners last until removal.
 */
#include "levels/level01/DestroyerMachineV1Mediator.h"

#include "inject/Injector.h"

namespace levels {

void DestroyerMachineV1Mediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(GameSignals, LevelSignals, DestroyerMachineSignals, Model);
}

void DestroyerMachineV1Mediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    // This is the list the tree mediators add to and the cut command removes from.
    view->Init(Model->CuttableTrees());
    _success = LevelSignals->Success.AddListener([this] { OnLevelSuccess(); });
    _movement = GameSignals->MachineJoystickMovement.AddListener([this](engine::Vector2 v) {
        if (auto arm = View()) {
            arm->Rotate(v);
            arm->MoveTo(v);
        }
    });
    _grabber = GameSignals->MachineGrabberButtonPushed.AddListener([this] {
        if (auto arm = View()) arm->OnMachineGrabberButtonPushed();
    });
    _cutter = GameSignals->MachineCutterButtonPushed.AddListener([this] {
        if (auto arm = View()) arm->Cut();
    });
    _controlsOn = true;
    view->SelectedTree.Set([this](std::shared_ptr<CuttableTreeVo> tree) {
        // Stored before the signal goes out, because the signal enables the cutter and the cut
        // command works on this selection.
        Model->SetSelectedCuttableTree(std::move(tree));
        DestroyerMachineSignals->CuttableTreeSelected.Dispatch();
    });
    view->CutSelectedTree.Set([this](float damage) { DestroyerMachineSignals->Cut.Dispatch(damage); });
    view->ReleaseCompleted.Set([this] { GameSignals->MachineReleaseCompleted.Dispatch(); });
    view->ReadyToGrab.Set([this] { DestroyerMachineSignals->ReadyToGrab.Dispatch(); });
    _cutCompleted = DestroyerMachineSignals->CutCompleted.AddListener([this] {
        if (auto arm = View()) arm->Release();
    });
}

void DestroyerMachineV1Mediator::RemoveControls() {
    // Makes a second call do nothing: after a win, OnRemove calls this again.
    if (!_controlsOn) return;
    _controlsOn = false;
    GameSignals->MachineJoystickMovement.RemoveListener(_movement);
    GameSignals->MachineGrabberButtonPushed.RemoveListener(_grabber);
    GameSignals->MachineCutterButtonPushed.RemoveListener(_cutter);
    if (auto view = View()) {
        view->SelectedTree.Clear();
        view->CutSelectedTree.Clear();
        // With this cleared, a release that ends after the win no longer turns the joystick and
        // grabber back on.
        view->ReleaseCompleted.Clear();
        view->ReadyToGrab.Clear();
    }
}

void DestroyerMachineV1Mediator::OnLevelSuccess() { RemoveControls(); }

void DestroyerMachineV1Mediator::OnRemove() {
    MVCMediator::OnRemove();
    RemoveControls();
    LevelSignals->Success.RemoveListener(_success);
    DestroyerMachineSignals->CutCompleted.RemoveListener(_cutCompleted);
}

} // namespace levels
