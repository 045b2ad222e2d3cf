/*
 * Covers the screen, loads the meta scene in the background and activates it when it is ready.
 * Execute blocks the game status and starts Enter as a coroutine on the context's root, which then
 * does the work across frames. The command stays retained until the load is done or
 * FallBackToLevel takes over, and the block is lifted on either path.
 */
#include "meta/LoadMetaCommand.h"

#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "framework/context/MVCContextRootBase.h"
#include "game/data/LevelIdentifier.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"
#include "physics/Physics.h"
#include "services/Services.h"
#include "tween/Tween.h"

namespace meta {

void LoadMetaCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, GameSignals, SceneModel, GameModel);
    in.Named(contextView, inject::ContextKeys::ContextView);
}

void LoadMetaCommand::Execute() {
    GameModel->Status()->Block();
    // Execute returns long before the load ends, so the command is retained here; Enter or
    // FallBackToLevel releases it.
    Retain();
    // Whatever happens next, the following level load completes the transition.
    GameModel->SetComingFromMeta(true);
    const game::SceneMetaVo& entry = SceneModel->GetMeta();
    auto* root = contextView ? contextView->GetComponent<framework::MVCContextRootBase>() : nullptr;
    if (root == nullptr) {
        engine::Log::Error("Enter Meta: its context has no root to run the load on");
        FallBackToLevel(entry.SceneName);
        return;
    }
    // The coroutine outlives this call, so the scene name and gravity go in by value and the
    // command as a weak pointer.
    root->StartRoutine(Enter(std::static_pointer_cast<LoadMetaCommand>(shared_from_this()), entry.SceneName, entry.Gravity));
    const std::string id = game::LevelIdentifier(PlayerModel->GetCurrentLevel());
    services::Services::Publisher().Event("enter_meta", {{"level_id", id}});
    engine::Log::Info("Enter Meta => " + id);
}

void LoadMetaCommand::Cover(float gravity) {
    // Runs before the signals, so a tween that a listener starts for the transition is not killed
    // with the old ones.
    tween::Tween::KillAll(false);
    GameSignals->SceneLevelLoadingStarted.Dispatch();
    GameSignals->StartSceneTransition.Dispatch();
    engine::Vector3 g = physics::Physics::gravity();
    g.y = gravity;
    physics::Physics::SetGravity(g);
}

void LoadMetaCommand::FallBackToLevel(const std::string& sceneName) {
    engine::Log::Error("Enter Meta: the meta scene '" + sceneName + "' does not exist; the current level is loaded instead");
    // The block is lifted before LoadLevel goes out, so its listeners do not meet the block set in
    // Execute.
    GameModel->Status()->UnBlock();
    Release();
    GameSignals->LoadLevel.Dispatch();
}

// The weak pointer is locked anew for each stretch of work and never held across a yield, so a
// waiting routine does not keep the command alive.
engine::Routine LoadMetaCommand::Enter(std::weak_ptr<LoadMetaCommand> self, std::string sceneName, float gravity) {
    if (auto command = self.lock()) command->Cover(gravity);
    co_yield engine::WaitForSeconds{kCoverSeconds};
    if (!engine::SceneManager::SceneExists(sceneName)) {
        if (auto command = self.lock()) command->FallBackToLevel(sceneName);
        co_return;
    }
    auto load = engine::SceneManager::LoadSceneAsync(sceneName);
    // Activation is held back until the loop below sees a progress of 0.9, so the scene cannot
    // switch before that point.
    load->allowSceneActivation = false;
    while (true) {
        {
            auto command = self.lock();
            if (!command) co_return;
            if (load->isDone()) {
                command->Release();
                co_return;
            }
            if (load->progress() >= 0.9f) {
                load->allowSceneActivation = true;
                command->GameModel->Status()->UnBlock();
            }
        }
        co_yield nullptr;
    }
}

} // namespace meta
