/*
 * Adds a warning to the base binder's handling of view events, and injects a context's root
 * component on request.
 */
#include "framework/view/MvcMediationBinder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/context/MVCContextRootBase.h"
#include "framework/view/MVCView.h"
#include "inject/Injector.h"

namespace framework {

void MvcMediationBinder::InjectMembers(inject::Injector& injector)
{
    // The base class's own members are injected before this class's.
    IMVCMediationBinder::InjectMembers(injector);
    injector(injectionBinder);
}

bool MvcMediationBinder::Trigger(inject::MediationEvent event, const std::shared_ptr<MVCView>& view)
{
    // A false result from the base is what leads to the warning, and it is passed on to the
    // caller.
    if (inject::MediationBinder::Trigger(event, view))
        return true;
    engine::Log::Warning("Hello there, you are trying to bind " + view->ToString() +
                         " without a mediation. This is not allowed.");
    return false;
}

void MvcMediationBinder::ActivateRoot(engine::GameObject* root)
{
    if (!engine::IsAlive(root)) {
        engine::Log::Error("Context Root either invalid or given null.Context Root cannot be null!");
        return;
    }
    // A root object without this component is skipped silently; only a dead or null root is
    // logged.
    if (auto* component = root->GetComponent<MVCContextRootBase>())
        injectionBinder->InjectInto(*component);
}

} // namespace framework
