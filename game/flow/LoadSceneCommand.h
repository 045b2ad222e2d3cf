#pragma once
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/screen/IScreenModel.h"
#include "framework/screen/ScreenSignals.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/model/ISceneModel.h"
#include "game/signals/GameSignals.h"
#include "inject/Command.h"

#include <memory>
#include <string>

namespace game {

// Loads the current level's scene with activation held, then opens its panels. One load runs
// at a time: a second one while a load is in flight is ignored (double taps).
class LoadSceneCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    // True while a scene load of the current world has not finished.
    [[nodiscard]] static bool IsLoadInFlight();

    std::shared_ptr<IPlayerModel> Player;
    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<framework::IScreenModel> ScreenModel;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<ISceneModel> SceneModel;
    std::shared_ptr<IGameModel> GameModel;
    std::shared_ptr<engine::GameObject> contextView;

private:
    static engine::Routine ILoadAsync(std::weak_ptr<LoadSceneCommand> self, std::string sceneName, std::string tutorialScreenKey,
                                      std::string gameplayScreenKey, float gravity);
    void BeginLoad(float gravity);
    void LoadUI(const std::string& tutorialScreenKey, const std::string& gameplayScreenKey);
    void Finish();
    [[nodiscard]] bool IsSplashScreenActive() const;
    [[nodiscard]] bool IsMetaScreenActive() const;
    void Open(const std::string& key, int layer);

    bool _hasSceneLoaded = false;
};

} // namespace game
