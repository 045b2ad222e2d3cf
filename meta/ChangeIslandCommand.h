/*
 * Carries one swipe direction from Receive() to Execute(), which changes the player's selection
 * and signals the move.
 */
#pragma once
#include "framework/screen/ScreenSignals.h"
#include "game/data/Enums.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"
#include "meta/IMetaModel.h"
#include "meta/MetaSignals.h"

#include <memory>
#include <tuple>

namespace meta {

// A swipe: selects the neighbouring island, clears the island panel and starts the camera move.
class ChangeIslandCommand : public inject::Command {
public:
    using Receives = std::tuple<Enums::SwipeDirection>;
    // Must run before Execute(), or the default direction below is used.
    void Receive(Enums::SwipeDirection direction) { Direction = direction; }
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    // Execute() tests only for Right; any other value moves left.
    Enums::SwipeDirection Direction = Enums::SwipeDirection::Right;
    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<IMetaModel> MetaModel;
    std::shared_ptr<game::IGameModel> GameModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
};

} // namespace meta
