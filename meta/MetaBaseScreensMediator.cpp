/*
 * Passes the selected island from the player model to the header, once on registration and again
 * after each completed island change.
 */
#include "meta/MetaBaseScreensMediator.h"

#include "inject/Injector.h"

namespace meta {

void MetaBaseScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(MetaSignals, PlayerModel);
}

void MetaBaseScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    // The index counts from zero and the header from one, so index 0 shows as 1.
    if (auto view = View()) view->Init(PlayerModel->GetSelectedIslandIndex() + 1);
    _completed = MetaSignals->ChangeIslandCompleted.AddListener([this] {
        if (auto view = View()) view->OnChangeIslandCompleted(PlayerModel->GetSelectedIslandIndex() + 1);
    });
}

void MetaBaseScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    MetaSignals->ChangeIslandCompleted.RemoveListener(_completed);
}

} // namespace meta
