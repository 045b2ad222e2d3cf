/*
 * Turns four gameplay signals into tutorial steps on the view. OnRegister() adds one listener per
 * signal, each of which removes itself when it first fires, so a signal counts once. OnRemove()
 * takes down whatever is still waiting.
 */
#include "levels/level01/Level01TutorialScreensMediator.h"

#include "inject/Injector.h"

namespace levels {

void Level01TutorialScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(GameSignals, DestroyerMachineSignals);
}

// With no view the step is dropped, not kept for later.
void Level01TutorialScreensMediator::Step() {
    if (auto view = View()) view->OnTutorialPartCompleted();
}

void Level01TutorialScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    // The step carries no number: the view advances by one whichever signal came, so the hints
    // follow the count of signals.
    _movement = GameSignals->MachineJoystickMovement.AddListener([this](engine::Vector2) {
        GameSignals->MachineJoystickMovement.RemoveListener(_movement);
        Step();
    });
    _ready = DestroyerMachineSignals->ReadyToGrab.AddListener([this] {
        DestroyerMachineSignals->ReadyToGrab.RemoveListener(_ready);
        Step();
    });
    _selected = DestroyerMachineSignals->CuttableTreeSelected.AddListener([this] {
        DestroyerMachineSignals->CuttableTreeSelected.RemoveListener(_selected);
        Step();
    });
    _cutCompleted = DestroyerMachineSignals->CutCompleted.AddListener([this] {
        DestroyerMachineSignals->CutCompleted.RemoveListener(_cutCompleted);
        Step();
        // Sent after the last step, so the view has already moved on when listeners hear of it.
        GameSignals->TutorialCompleted.Dispatch();
    });
}

void Level01TutorialScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    // The listeners capture this, so those that never fired must not outlive the mediator.
    GameSignals->MachineJoystickMovement.RemoveListener(_movement);
    DestroyerMachineSignals->ReadyToGrab.RemoveListener(_ready);
    DestroyerMachineSignals->CuttableTreeSelected.RemoveListener(_selected);
    DestroyerMachineSignals->CutCompleted.RemoveListener(_cutCompleted);
}

} // namespace levels
