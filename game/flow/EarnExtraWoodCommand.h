#pragma once
#include "game/model/IPlayerModel.h"
#include "game/model/ISceneModel.h"
#include "game/signals/AdsSignals.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// After a paid extra-coins advert: twice the finished level's reward.
class EarnExtraWoodCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::AdsSignals> AdsSignals;
    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<ISceneModel> SceneModel;
};

} // namespace game
