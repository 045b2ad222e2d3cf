/*
 * Leaves the meta scene: blocks the game status, starts the transition and stays retained for the
 * cover time, so the level load that follows waits until the screen is covered.
 */
#include "meta/QuitMetaCommand.h"

#include "engine/Log.h"
#include "framework/context/MVCContextRootBase.h"
#include "game/data/LevelIdentifier.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"
#include "services/Services.h"

namespace meta {

void QuitMetaCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, GameSignals, GameModel);
    in.Named(contextView, inject::ContextKeys::ContextView);
}

void QuitMetaCommand::Execute() {
    GameModel->Status()->Block();
    // Retained before the wait is set up, because both branches below end in Release.
    Retain();
    // The level load after this completes the transition, whatever panel is open then.
    GameModel->SetComingFromMeta(true);
    GameSignals->StartSceneTransition.Dispatch();
    auto* root = contextView ? contextView->GetComponent<framework::MVCContextRootBase>() : nullptr;
    // The routine gets only a weak pointer, so waiting does not keep the command alive. Without a
    // context root nothing can run the wait, and the command is released at once.
    if (root != nullptr) root->StartRoutine(Wait(std::static_pointer_cast<QuitMetaCommand>(shared_from_this())));
    else Release();
    const std::string id = game::LevelIdentifier(PlayerModel->GetCurrentLevel());
    services::Services::Publisher().Event("exit_meta", {{"level_id", id}});
    engine::Log::Info("Exit Meta => " + id);
}

engine::Routine QuitMetaCommand::Wait(std::weak_ptr<QuitMetaCommand> self) {
    co_yield engine::WaitForSeconds{kCoverSeconds};
    if (auto command = self.lock()) command->Release();
}

} // namespace meta
