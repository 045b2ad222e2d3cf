/*
 * Loads the record's template within the start call and dispatches it on AfterRetrievedPanel, or
 * logs an error when there is none; either way it then hands itself back to the provider.
 */
#include "framework/screen/RetrieveResourcesPanelSyncProcess.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/process/IProcessProvider.h"
#include "inject/Injector.h"

namespace framework {

void RetrieveResourcesPanelSyncProcess::InjectMembers(inject::Injector& injector)
{
    ContinuousProcess::InjectMembers(injector);
    injector(ScreenSignals);
}

void RetrieveResourcesPanelSyncProcess::DoStart()
{
    // Moved out first, so the process no longer holds the record when it goes back for reuse.
    const std::shared_ptr<IPanelVo> record = std::move(PanelVo);
    PanelVo.reset();
    const auto templ = engine::Resources::LoadTemplate("Screens/" + record->Key);
    if (!templ)
        engine::Log::Error("LoadFromResources! Panel not found!! " + record->Key);
    else
        ScreenSignals->AfterRetrievedPanel.Dispatch(record, templ);
    // Reused for the next load rather than one new loader per panel.
    if (const auto provider = ProcessProvider.lock())
        provider->Return<RetrieveResourcesPanelSyncProcess>(this);
}

} // namespace framework
