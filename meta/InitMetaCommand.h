#pragma once
#include "engine/GameObject.h"
#include "framework/screen/ScreenSignals.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/GameSignals.h"
#include "inject/Command.h"
#include "meta/IMetaModel.h"

#include <memory>

namespace meta {

// The island scene's start-up: builds the islands row, places the camera, opens the meta panels.
class InitMetaCommand : public inject::Command {
public:
    static constexpr int kIslandSpacing = 50;

    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<engine::GameObject> RootView;
    std::shared_ptr<IMetaModel> MetaModel;

private:
    void CreateIslands(engine::Transform& holder);
    void OpenPanels();
};

} // namespace meta
