/*
 * Copies a received open request into a fresh panel record and dispatches it on DisplayPanel;
 * without a request it does nothing.
 */
#include "framework/screen/OpenNormalPanelCommand.h"

#include "engine/Log.h"
#include "framework/screen/PanelVo.h"
#include "inject/Injector.h"

namespace framework {

void OpenNormalPanelCommand::InjectMembers(inject::Injector& injector)
{
    injector(ScreenSignals);
}

void OpenNormalPanelCommand::Execute()
{
    if (!ParamArgs)
        return;
    engine::Log::Info("Opening Normal Panel " + ParamArgs->PanelKey);
    auto record = std::make_shared<PanelVo>();
    record->Key = ParamArgs->PanelKey;
    record->LayerIndex = ParamArgs->LayerIndex;
    // Same-panel removal compares Key but history removal compares Name, so both get the panel
    // key.
    record->Name = ParamArgs->PanelKey;
    record->IgnoreHistory = ParamArgs->IgnoreHistory;
    ScreenSignals->DisplayPanel.Dispatch(record);
}

} // namespace framework
