#pragma once
#include <memory>

#include "framework/process/ContinuousProcess.h"
#include "framework/screen/IPanelVo.h"
#include "framework/screen/ScreenSignals.h"

namespace framework {

// Loads a panel template at once and hands it to the panel manager; given back when done.
class RetrieveResourcesPanelSyncProcess : public ContinuousProcess {
public:
    void InjectMembers(inject::Injector& injector) override;

    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<IPanelVo> PanelVo;

protected:
    void DoStart() override;
};

} // namespace framework
