/*
 * Loads the current level's scene over several frames. Execute checks the scene list, the scene
 * and the context root, records the load as in flight and starts ILoadAsync on the root. That
 * routine calls BeginLoad, holds the scene's activation until the load is nearly complete, has
 * LoadUI open the panels and ends with Finish. Retain in Execute is matched by one Release, either
 * on an early exit or in Finish.
 */
#include "game/flow/LoadSceneCommand.h"

#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "framework/context/MVCContextRootBase.h"
#include "game/data/GameScreens.h"
#include "game/helpers/ClockTime.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"
#include "physics/Physics.h"
#include "tween/Tween.h"

namespace game {

namespace {

// Record of the running load. The pointer is weak, so the record does not keep a command alive,
// and one that is gone no longer counts as loading.
struct InFlight {
    uint64_t world = 0;
    std::weak_ptr<LoadSceneCommand> command;
};

InFlight& Current() {
    static InFlight inFlight;
    return inFlight;
}

uint64_t WorldSerial() {
    const engine::World* world = engine::World::CurrentOrNull();
    return world != nullptr ? world->serial() : 0;
}

// Both an empty key and the literal "None" mean that no panel is wanted.
bool IsNone(const std::string& key) { return key.empty() || key == "None"; }

} // namespace

void LoadSceneCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(Player, GameSignals, ScreenModel, ScreenSignals, SceneModel, GameModel);
    in.Named(contextView, inject::ContextKeys::ContextView);
}

bool LoadSceneCommand::IsLoadInFlight() {
    const InFlight& inFlight = Current();
    // The world must match too, so a record left by an earlier world cannot block loads in the
    // current one.
    return inFlight.world == WorldSerial() && !inFlight.command.expired();
}

void LoadSceneCommand::Execute() {
    // Done before the in-flight check, so even an ignored request lifts the block.
    GameModel->Status()->UnBlock();
    if (IsLoadInFlight()) {
        engine::Log::Warning("Load Scene command ignored: a scene load is already running");
        return;
    }
    engine::Log::Warning("Load Scene command started " + ClockTime());
    Retain();
    if (!SceneModel->IsValid()) {
        engine::Log::Error("Load Scene command: the scene list is not usable; no level is loaded");
        Release();
        return;
    }
    const int level = Player->GetCurrentLevel();
    const SceneLevelVo& entry = SceneModel->GetLevel(level);
    // Levels beyond the list get no tutorial: with 20 levels, level 21 passes an empty key and
    // LoadUI clears the tutorial layer. Scene, gameplay screen and gravity still come from the
    // entry.
    const std::string tutorialKey = level > SceneModel->LevelCount() ? std::string() : entry.TutorialScreenKey;
    if (!engine::SceneManager::SceneExists(entry.SceneName)) {
        engine::Log::Error("Load Scene command: the scene '" + entry.SceneName + "' of level " + std::to_string(level) +
                           " does not exist; no level is loaded");
        Release();
        return;
    }
    auto* root = contextView ? contextView->GetComponent<framework::MVCContextRootBase>() : nullptr;
    if (root == nullptr) {
        engine::Log::Error("Load Scene command: its context has no root to run the load on");
        Release();
        return;
    }
    // Recorded before the routine starts, so a request made while BeginLoad dispatches its signal
    // already sees this load.
    Current() = InFlight{WorldSerial(), std::static_pointer_cast<LoadSceneCommand>(shared_from_this())};
    root->StartRoutine(ILoadAsync(std::static_pointer_cast<LoadSceneCommand>(shared_from_this()), entry.SceneName, tutorialKey,
                                  entry.GameplayScreenKey, entry.Gravity));
}

void LoadSceneCommand::BeginLoad(float gravity) {
    tween::Tween::KillAll(false);
    GameSignals->SceneLevelLoadingStarted.Dispatch();
    // Only the vertical part is replaced; x and z keep their present values.
    engine::Vector3 g = physics::Physics::gravity();
    g.y = gravity;
    physics::Physics::SetGravity(g);
    _hasSceneLoaded = false;
}

// The strings are taken by value because the coroutine outlives Execute, whose locals would dangle
// as references. The weak pointer is locked anew on each pass, and the inner block drops the
// strong one before yielding, so the routine does not hold the command between frames.
engine::Routine LoadSceneCommand::ILoadAsync(std::weak_ptr<LoadSceneCommand> self, std::string sceneName, std::string tutorialScreenKey,
                                             std::string gameplayScreenKey, float gravity) {
    if (auto command = self.lock()) command->BeginLoad(gravity);
    co_yield nullptr;
    auto load = engine::SceneManager::LoadSceneAsync(sceneName);
    load->allowSceneActivation = false;
    while (true) {
        {
            auto command = self.lock();
            if (!command) co_return;
            if (load->isDone()) {
                command->Finish();
                co_return;
            }
            // This branch can run on several passes until isDone turns true, which is why LoadUI
            // guards itself with _hasSceneLoaded.
            if (load->progress() >= 0.9f) {
                load->allowSceneActivation = true;
                command->LoadUI(tutorialScreenKey, gameplayScreenKey);
            }
        }
        co_yield nullptr;
    }
}

void LoadSceneCommand::LoadUI(const std::string& tutorialScreenKey, const std::string& gameplayScreenKey) {
    if (_hasSceneLoaded) return;
    engine::Log::Warning("Load Scene command finished " + ClockTime());
    _hasSceneLoaded = true;
    // A popup destroyed by this load never runs its close: input must not stay blocked.
    GameModel->Status()->UnBlock();
    if (IsSplashScreenActive()) ScreenSignals->ClearLayerPanel.Dispatch(PanelLayer::Main);
    if (GameModel->IsComingFromMeta()) {
        // Reset before the dispatch, so the transition is announced once for each return from the
        // meta game.
        GameModel->SetComingFromMeta(false);
        GameSignals->SceneTransitionCompleted.Dispatch();
    }
    Open(GameScreens::Gameplay, PanelLayer::Main);
    if (IsNone(tutorialScreenKey)) ScreenSignals->ClearLayerPanel.Dispatch(PanelLayer::Tutorial);
    else Open(tutorialScreenKey, PanelLayer::Tutorial);
    if (IsNone(gameplayScreenKey)) ScreenSignals->ClearLayerPanel.Dispatch(PanelLayer::Gameplay);
    else Open(gameplayScreenKey, PanelLayer::Gameplay);
    Open(GameScreens::MetaButton, PanelLayer::Popup);
}

void LoadSceneCommand::Finish() {
    InFlight& inFlight = Current();
    // Clears the record only if it is still this command's; a load started in a newer world may
    // have replaced it.
    if (inFlight.command.lock().get() == this) inFlight = InFlight{};
    Release();
}

bool LoadSceneCommand::IsSplashScreenActive() const { return ScreenModel->HasScreenOpened(GameScreens::Splash); }

bool LoadSceneCommand::IsMetaScreenActive() const { return ScreenModel->HasScreenOpened(GameScreens::MetaBase); }

void LoadSceneCommand::Open(const std::string& key, int layer) {
    ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(key, layer, false));
}

} // namespace game
