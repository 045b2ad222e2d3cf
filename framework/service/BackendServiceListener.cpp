/*
 * Registers a backend callback for each known command whose type equals kListenedType and turns
 * every call into a context event carrying the command. Injection has to come first, because
 * PostConstruct uses the injected dispatcher and backend service.
 */
#include "framework/service/BackendServiceListener.h"

#include "framework/service/BackendServiceFunctions.h"
#include "framework/service/CommandName.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"

namespace framework {

void BackendServiceListener::InjectMembers(inject::Injector& injector)
{
    inject::Injectable::InjectMembers(injector);
    injector.Named(contextView, inject::ContextKeys::ContextView);
    injector.Named(dispatcher, inject::ContextKeys::ContextDispatcher);
    injector(backendService);
}

void BackendServiceListener::PostConstruct()
{
    for (const std::string_view function : BackendServiceFunctions::All) {
        const std::string command(function);
        if (CommandName::Type(command) == kListenedType)
            _processorList.push_back(command);
    }
    for (const std::string& command : _processorList) {
        // The callback holds the dispatcher weakly, so a registration does not keep it alive; once
        // it is gone, arrivals are dropped.
        std::weak_ptr<inject::EventDispatcher> events = dispatcher;
        backendService->Listen(command, [events, command] {
            if (const auto target = events.lock())
                target->Dispatch(kCommandArrived, command);
        });
    }
}

} // namespace framework
