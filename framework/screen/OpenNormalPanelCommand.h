#pragma once
#include <memory>
#include <optional>
#include <tuple>

#include "framework/screen/OpenNormalPanelArgs.h"
#include "framework/screen/ScreenSignals.h"
#include "inject/Command.h"

namespace framework {

// Turns an open request into a panel record and asks for it to be displayed.
class OpenNormalPanelCommand : public inject::Command {
public:
    using Receives = std::tuple<OpenNormalPanelArgs>;
    void Receive(const OpenNormalPanelArgs& args) { ParamArgs = args; }
    void InjectMembers(inject::Injector& injector) override;
    void Execute() override;

    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::optional<OpenNormalPanelArgs> ParamArgs;
};

} // namespace framework
