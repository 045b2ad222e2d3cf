/*
 * Enters a tree's record in the model's list and links its view to the signals, so that a
 * completed cut fells it and its landing asks for a camera shake.
 */
#include "levels/level01/CuttableTreeMediator.h"

#include "inject/Injector.h"

namespace levels {

void CuttableTreeMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(Model, DestroyerMachineSignals, GameSignals);
}

void CuttableTreeMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    view->Init();
    view->FallDownCompletely.Set([this] { GameSignals->CameraShake.Dispatch(); });
    _vo = view->Record();
    // The final progression is counted from this list at launch, so a tree must be added before
    // then to count.
    Model->CuttableTrees()->push_back(_vo);
    _cutCompleted = DestroyerMachineSignals->CutCompleted.AddListener([this] {
        // CutCompleted reaches each tree's mediator, so only the one whose record is still
        // selected reacts.
        if (Model->SelectedCuttableTree() != _vo) return;
        if (auto v = View()) v->OnCutCompleted();
    });
}

void CuttableTreeMediator::OnRemove() {
    MVCMediator::OnRemove();
    DestroyerMachineSignals->CutCompleted.RemoveListener(_cutCompleted);
    if (auto view = View()) view->FallDownCompletely.Clear();
}

} // namespace levels
