/*
 * Turns two scene signals into calls on the transition view, from registration until removal.
 */
#include "game/screens/SceneTransitionScreensMediator.h"

#include "inject/Injector.h"

namespace game {

void SceneTransitionScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(GameSignals);
}

void SceneTransitionScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    // Plays the opening once at registration, without waiting for a signal.
    if (auto view = View()) view->PlayTransitionOut();
    _start = GameSignals->StartSceneTransition.AddListener([this] {
        if (auto v = View()) v->PlayTransitionIn();
    });
    _completed = GameSignals->SceneTransitionCompleted.AddListener([this] {
        if (auto v = View()) v->PlayTransitionOut();
    });
}

void SceneTransitionScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    // The listeners capture this mediator's raw pointer and the shared signals can outlive it, so
    // both must come off here.
    GameSignals->StartSceneTransition.RemoveListener(_start);
    GameSignals->SceneTransitionCompleted.RemoveListener(_completed);
}

} // namespace game
