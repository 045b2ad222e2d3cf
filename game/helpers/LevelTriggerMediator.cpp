/*
 * Bridges level signals to the events of a LevelTriggerView: OnRegister adds one listener for each
 * signal and keeps its id, and OnRemove uses those ids to detach them.
 */
#include "game/helpers/LevelTriggerMediator.h"

#include "inject/Injector.h"

namespace game {

void LevelTriggerMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(levelTriggerCustomSignals, levelSignals);
}

void LevelTriggerMediator::OnRegister() {
    MVCMediator::OnRegister();
    // Builds a listener for the chosen view event. The view is looked up when the signal fires,
    // and nothing happens if there is none.
    auto fire = [this](ui::SceneEvent LevelTriggerView::*event) {
        return [this, event] {
            if (auto view = View()) (view.get()->*event).Invoke();
        };
    };
    _started = levelSignals->Started.AddListener(fire(&LevelTriggerView::OnLevelStart));
    _failed = levelSignals->Failed.AddListener(fire(&LevelTriggerView::OnLevelFail));
    _success = levelSignals->Success.AddListener(fire(&LevelTriggerView::OnLevelSuccess));
    _custom1 = levelTriggerCustomSignals->custom1.AddListener(fire(&LevelTriggerView::OnCustom1));
}

void LevelTriggerMediator::OnRemove() {
    MVCMediator::OnRemove();
    // The listeners capture this mediator, so they must be gone before it is destroyed.
    levelSignals->Started.RemoveListener(_started);
    levelSignals->Failed.RemoveListener(_failed);
    levelSignals->Success.RemoveListener(_success);
    levelTriggerCustomSignals->custom1.RemoveListener(_custom1);
}

} // namespace game
