/*
 * Links the meta button to the game: its click becomes the game-wide LoadMeta signal, and the
 * level's first input sends it away.
 */
#include "meta/MetaButtonScreensMediator.h"

#include "game/screens/LevelInputModel.h"
#include "inject/Context.h"
#include "inject/InjectionBinder.h"
#include "inject/Injector.h"

namespace meta {

void MetaButtonScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(GameSignals, LevelSignals, PlayerModel);
}

void MetaButtonScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    _firstInput = LevelSignals->FirstInput.AddListener([this] {
        if (auto v = View()) v->SlideOut();
    });
    _loadMeta = view->LoadMeta.AddListener([this] { GameSignals->LoadMeta.Dispatch(); });
    // Init must come before the check below: it starts the slide in, and SlideOut does nothing on
    // a button that is not in.
    view->Init(PlayerModel->GetCurrentLevel());
    // A button opened again after the level's first input (going back from a popup) stays away.
    if (auto* first = inject::Context::FirstContext())
        if (auto input = first->GetInjectionBinder().TryGetInstance<game::LevelInputModel>(); input && input->IsFirstInputDone()) view->SlideOut();
}

void MetaButtonScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    // The level signals do not depend on the view, so this listener is removed even when the view
    // is already gone.
    LevelSignals->FirstInput.RemoveListener(_firstInput);
    if (auto view = View()) view->LoadMeta.RemoveListener(_loadMeta);
}

} // namespace meta
