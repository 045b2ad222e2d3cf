/*
 * Loads the template under "Screens/" for the record's key as a coroutine, yielding the load
 * operation, then dispatches template and record on AfterRetrievedPanel. A missing template is
 * logged and nothing is dispatched.
 */
#include "framework/screen/RetrieveResourcesPanelProcess.h"

#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "inject/Injector.h"

namespace framework {

void RetrieveResourcesPanelProcess::InjectMembers(inject::Injector& injector)
{
    RoutineProcess::InjectMembers(injector);
    injector(ScreenSignals);
}

void RetrieveResourcesPanelProcess::OnReturn()
{
    RoutineProcess::OnReturn();
    PanelVo.reset();
}

engine::Routine RetrieveResourcesPanelProcess::Routine()
{
    // The local copy keeps the record alive across the yield, even if OnReturn clears the member
    // meanwhile.
    const std::shared_ptr<IPanelVo> record = PanelVo;
    if (!record)
        co_return;
    const std::shared_ptr<engine::TemplateRequest> request = engine::Resources::LoadTemplateAsync("Screens/" + record->Key);
    co_yield std::static_pointer_cast<engine::AsyncOperation>(request);
    if (!request->asset) {
        engine::Log::Error("LoadFromResources! Panel not found!! " + record->Key);
        co_return;
    }
    ScreenSignals->AfterRetrievedPanel.Dispatch(record, request->asset);
}

} // namespace framework
