/*
 * Plays the backend locally. Request stores a default response record under the command at once,
 * then starts a routine on the root object's first behaviour that resolves the promise after
 * kAnswerDelay. GetData can therefore return the record before the promise settles. RootObject
 * must be injected first, or requests are rejected.
 */
#include "framework/service/DummyBackendService.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "framework/service/GenericResponseVo.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"

namespace framework {

void DummyBackendService::InjectMembers(inject::Injector& injector)
{
    inject::Injectable::InjectMembers(injector);
    injector.Named(RootObject, inject::ContextKeys::ContextView);
}

Promise<>::Pointer DummyBackendService::Request(const std::string& command, const std::string& /*data*/)
{
    // Names only: the data may hold credentials.
    engine::Log::Info("request " + command);
    auto promise = Promise<>::Create();
    // An empty command stores nothing, yet its promise is still resolved like the others.
    if (command.empty()) {
        engine::Log::Warning("Extension cmd missing!");
    } else {
        // Replaces any earlier record. A default one has success false and code New, so a resolved
        // promise does not mean a successful record.
        _dataMap[command] = ToJsonText(GenericResponseVo());
        _clearList.erase(std::remove(_clearList.begin(), _clearList.end(), command), _clearList.end());
    }
    engine::Component* runner = nullptr;
    if (RootObject)
        for (engine::Component* component : RootObject->GetComponents<engine::Component>())
            if (component->IsBehaviour()) {
                runner = component;
                break;
            }
    if (runner == nullptr) {
        // Without a behaviour nothing would ever answer.
        promise->Reject("No behaviour on the root object to answer " + command);
        return promise;
    }
    runner->StartRoutine(ResolveLater(promise));
    return promise;
}

Promise<>::Pointer DummyBackendService::Request(const std::string& command)
{
    return Request(command, "{}");
}

void DummyBackendService::Send(const std::string& command, const std::string& /*data*/)
{
    engine::Log::Info(command);
}

std::string DummyBackendService::GetData(const std::string& command) const
{
    const auto found = _dataMap.find(command);
    return found == _dataMap.end() ? std::string() : found->second;
}

// The promise is taken by value, so the coroutine frame keeps it alive during the wait.
engine::Routine DummyBackendService::ResolveLater(Promise<>::Pointer promise)
{
    co_yield engine::WaitForSeconds{kAnswerDelay};
    promise->Resolve();
}

} // namespace framework
