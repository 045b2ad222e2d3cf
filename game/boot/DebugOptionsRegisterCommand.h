#pragma once
#include "game/model/DebugOptionsModel.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Adds the debug options to the debug console when the console is on.
class DebugOptionsRegisterCommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<DebugOptionsModel> Model;
};

} // namespace game
