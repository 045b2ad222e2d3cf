/*
 * Gets a loader process from the provider, gives it the record and starts it; the flag picks
 * between finishing within the call and running over frames.
 */
#include "framework/screen/RetrieveScreenPanelFromResourcesCommand.h"

#include "framework/screen/RetrieveResourcesPanelProcess.h"
#include "framework/screen/RetrieveResourcesPanelSyncProcess.h"
#include "inject/Injector.h"

namespace framework {

void RetrieveScreenPanelFromResourcesCommand::InjectMembers(inject::Injector& injector)
{
    injector(ProcessProvider);
}

void RetrieveScreenPanelFromResourcesCommand::Execute()
{
    if (!ParamPanelVo)
        return;
    if (ParamSyncLoad) {
        const auto process = ProcessProvider->Get<RetrieveResourcesPanelSyncProcess>();
        process->PanelVo = ParamPanelVo;
        process->StartProcess();
        return;
    }
    const auto process = ProcessProvider->Get<RetrieveResourcesPanelProcess>();
    // The synchronous loader returns itself in DoStart; the routine has no such call, so the flag
    // is set here.
    process->AutoReturn = true;
    process->PanelVo = ParamPanelVo;
    process->StartProcess();
}

} // namespace framework
