/*
 * Declares the build step with the models and signals it changes or notifies, all filled by
 * InjectMembers() before Execute() uses them.
 */
#pragma once
#include "framework/context/MVCContext.h"
#include "framework/screen/ScreenSignals.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/TopBarSignals.h"
#include "meta/IMetaModel.h"
#include "meta/MetaSignals.h"
#include "inject/Command.h"

#include <memory>

namespace meta {

// One build step: pays the next item of the selected island's house and builds it.
class BuildHouseCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    // Seconds between finishing the house and opening the customization panel.
    static constexpr float kCustomizationDelay = 2.0f;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<IMetaModel> MetaModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<game::TopBarSignals> TopBarSignals;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<game::IGameModel> GameModel;
    // Supplies the lifetime token for the delayed call; when null, an empty token is passed
    // instead.
    std::shared_ptr<framework::MVCContext> Context;
};

} // namespace meta
