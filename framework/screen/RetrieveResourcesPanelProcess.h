#pragma once
#include <memory>

#include "framework/process/RoutineProcess.h"
#include "framework/screen/IPanelVo.h"
#include "framework/screen/ScreenSignals.h"

namespace framework {

// Loads a panel template over frames and hands it to the panel manager.
class RetrieveResourcesPanelProcess : public RoutineProcess<RetrieveResourcesPanelProcess> {
public:
    void InjectMembers(inject::Injector& injector) override;
    void OnReturn() override;

    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<IPanelVo> PanelVo;

protected:
    engine::Routine Routine() override;
};

} // namespace framework
