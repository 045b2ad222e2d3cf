/*
 * Passes the loader panel's three events on to the level signals of the same meaning. The
 * subscriptions last from OnRegister to OnRemove.
 */
#include "game/screens/LevelLoaderScreensMediator.h"

#include "inject/Injector.h"

namespace game {

void LevelLoaderScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(LevelSignals, GameSignals);
}

void LevelLoaderScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    // The lambdas read LevelSignals at click time through this, so the mediator must detach them
    // before it is destroyed.
    _restart = view->RestartLevel.AddListener([this] { LevelSignals->Restart.Dispatch(); });
    _next = view->NextLevel.AddListener([this] { LevelSignals->Next.Dispatch(); });
    _skip = view->SkipLevel.AddListener([this] { LevelSignals->Skip.Dispatch(); });
}

void LevelLoaderScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    if (auto view = View()) {
        view->RestartLevel.RemoveListener(_restart);
        view->NextLevel.RemoveListener(_next);
        view->SkipLevel.RemoveListener(_skip);
    }
}

} // namespace game
