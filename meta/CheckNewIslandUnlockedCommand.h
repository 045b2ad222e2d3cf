#pragma once
#include "framework/context/MVCContext.h"
#include "framework/screen/ScreenSignals.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"
#include "meta/IMetaModel.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace meta {

// The staged reveal of a newly unlocked island: camera glide, locked panel, padlock, build panel.
class CheckNewIslandUnlockedCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<IMetaModel> MetaModel;
    std::shared_ptr<game::IGameModel> GameModel;
    std::shared_ptr<framework::MVCContext> Context;
};

} // namespace meta
