#pragma once
#include "game/model/IPlayerModel.h"
#include "game/signals/GameSignals.h"
#include "inject/Command.h"

#include <memory>

namespace meta {

// After every fifth finished or skipped level: enters the meta game and stops the sequence.
class CheckMetaAutoTransitionCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<game::IPlayerModel> PlayerModel;
    std::shared_ptr<game::GameSignals> GameSignals;
};

} // namespace meta
