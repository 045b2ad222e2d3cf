/*
 * Links the offer panel's two view events to two level signals for as long as the mediator is
 * registered.
 */
#include "game/screens/BonusLevelUnlockedScreensMediator.h"

#include "inject/Injector.h"

namespace game {

void BonusLevelUnlockedScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(LevelSignals);
}

void BonusLevelUnlockedScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    // The returned ids are kept because OnRemove needs them to detach these lambdas, which capture
    // this.
    _playNow = view->PlayNow.AddListener([this] { LevelSignals->LoadLevelWithRewardedAd.Dispatch(); });
    _skipIt = view->SkipIt.AddListener([this] { LevelSignals->LoadLevelWithoutRewarded.Dispatch(); });
}

void BonusLevelUnlockedScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    // The listeners sit in the view's own events, so without a view there is nothing to detach.
    if (auto view = View()) {
        view->PlayNow.RemoveListener(_playNow);
        view->SkipIt.RemoveListener(_skipIt);
    }
}

} // namespace game
