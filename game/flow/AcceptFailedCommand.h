#pragma once
#include "game/flow/LevelOutcome.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Head of the level's Failed sequence: lets only the level's first outcome through.
class AcceptFailedCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<LevelOutcome> Outcome;
};

} // namespace game
