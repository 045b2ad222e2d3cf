/*
 * Forwards one meta signal, PlayUnlockedScreenAnimation, to the view's unlock animation.
 */
#include "meta/MetaLockedScreensMediator.h"

#include "inject/Injector.h"

namespace meta {

void MetaLockedScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(MetaSignals);
}

void MetaLockedScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    _unlock = MetaSignals->PlayUnlockedScreenAnimation.AddListener([this] {
        // The view is looked up when the signal comes, so a missing one is skipped.
        if (auto view = View()) view->OnUnlockIsland();
    });
}

void MetaLockedScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    MetaSignals->PlayUnlockedScreenAnimation.RemoveListener(_unlock);
}

} // namespace meta
