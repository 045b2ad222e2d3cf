#pragma once
#include "framework/context/MVCContext.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"

#include <memory>

namespace game {

// Base of every level context: the shared groups and models, and the level flow's sequences.
// A level's own context runs this mapBindings first and this Launch with its own steps.
class LevelBaseContext : public framework::MVCContext {
public:
    void mapBindings() override;
    // InitPool, Started, and the level start report.
    void Launch() override;

    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<game::Level_Signals> Level_Signals;
    std::shared_ptr<game::AdsSignals> AdsSignals;
    std::shared_ptr<IPlayerModel> PlayerModel;
};

} // namespace game
