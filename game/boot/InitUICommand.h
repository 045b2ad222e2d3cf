#pragma once
#include "framework/screen/ScreenSignals.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// Opens the top bar on layer 3 and the scene transition on layer 5.
class InitUICommand : public inject::Command {
public:
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
};

} // namespace game
