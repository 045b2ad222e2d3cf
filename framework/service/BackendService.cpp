/*
 * Keeps at most one waiting promise per command and passes each request to the processor found for
 * the command's type. The answer comes in through SetResponse, which stores the text, calls the
 * listener, resolves the promise and then dispatches ResponseHelper. The text stays until GetData
 * takes it. Promises leave the map before they settle, so a callback may request the same command
 * again without its new promise being erased.
 */
#include "framework/service/BackendService.h"

#include <exception>

#include "engine/Log.h"
#include "framework/service/CommandName.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"

namespace framework {

void BackendService::InjectMembers(inject::Injector& injector)
{
    inject::Injectable::InjectMembers(injector);
    injector.Named(contextView, inject::ContextKeys::ContextView);
    injector(Signals);
}

void BackendService::AddProcessor(std::shared_ptr<IRequestProcessor> processor)
{
    if (!processor)
        return;
    const std::string type = processor->Command();
    // The first processor for a type stays; a later one is refused and is not given the service.
    if (_processorMap.contains(type)) {
        engine::Log::Warning("Data Service already has proccessor for " + type);
        return;
    }
    // shared_from_this needs a shared_ptr that already owns the service, so this cannot run from
    // its constructor.
    processor->SetService(std::static_pointer_cast<IProcessorService>(shared_from_this()));
    _processorMap.emplace(type, std::move(processor));
}

Promise<>::Pointer BackendService::Request(const std::string& command, const std::string& data)
{
    const std::string type = CommandName::Type(command);
    // The data may hold credentials: only the names are logged.
    engine::Log::Info("Service.Request |> command: " + command + " | type: " + type);
    // A newer request for the command takes over; the older one must still settle.
    RejectWaiting(command, "Superseded by a newer request for " + command);
    auto promise = Promise<>::Create();
    // Stored before Process runs, since a processor may answer within the call and SetResponse
    // looks for the promise here.
    _promiseMap[command] = promise;
    // A command without a type is looked up under its whole text.
    const auto processor = _processorMap.find(type.empty() ? command : type);
    if (processor == _processorMap.end()) {
        engine::Log::Warning("No processor for command: " + command);
        RejectWaiting(command, "No processor for " + command);
        return promise;
    }
    try {
        processor->second->Process(command, data);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Processor failed on ") + command + ": " + error.what());
        // Before throwing, the processor may have answered or a newer request may have taken the
        // slot, so only this call's own promise is rejected.
        if (const auto waiting = _promiseMap.find(command); waiting != _promiseMap.end() && waiting->second == promise)
            RejectWaiting(command, error.what());
    }
    return promise;
}

Promise<>::Pointer BackendService::Request(const std::string& command)
{
    return Request(command, "{}");
}

void BackendService::Send(const std::string& command, const std::string& /*data*/)
{
    engine::Log::Info(CommandName::Name(command));
}

void BackendService::Listen(const std::string& command, ExtensionCallback callback)
{
    // Listeners are kept under the whole command, the key SetResponse answers under.
    if (_extensionMap.contains(command)) {
        engine::Log::Info("Already listening command: " + command);
        return;
    }
    _extensionMap.emplace(command, std::move(callback));
}

void BackendService::RemoveListen(const std::string& command)
{
    _extensionMap.erase(command);
}

void BackendService::SetResponse(const std::string& command, const nlohmann::json& data)
{
    // Stored first, so that the listener and the promise's callbacks can fetch it with GetData. An
    // unread older response is overwritten.
    _responseMap[command] = data.dump();
    if (const auto listener = _extensionMap.find(command); listener != _extensionMap.end()) {
        const ExtensionCallback callback = listener->second;  // it may remove itself
        callback();
    }
    // Searched after the listener has run, because the listener may change the map and invalidate
    // an earlier iterator.
    if (const auto waiting = _promiseMap.find(command); waiting != _promiseMap.end()) {
        const Promise<>::Pointer promise = waiting->second;
        _promiseMap.erase(waiting);
        promise->Resolve();
    }
    if (Signals)
        Signals->ResponseHelper.Dispatch(command);
}

// Reading uses the response up: a second call gives an empty text until the next SetResponse.
std::string BackendService::GetData(const std::string& command)
{
    const auto found = _responseMap.find(command);
    if (found == _responseMap.end())
        return {};
    std::string text = std::move(found->second);
    _responseMap.erase(found);
    return text;
}

bool BackendService::SetServerUrl(const std::string& url)
{
    if (!url.starts_with("https://") || url.size() <= 8) {
        engine::Log::Warning("Backend address refused: only https:// addresses are allowed");
        return false;
    }
    _serverUrl = url;
    return true;
}

void BackendService::AddProgressBarListener(const std::string& key, ProgressCallback callback)
{
    // A later callback replaces the earlier one, unlike Listen, which keeps the first.
    ProgressMap[key] = std::move(callback);
}

void BackendService::RemoveProgressBarListener(const std::string& key)
{
    ProgressMap.erase(key);
}

void BackendService::UpdateProgressBar(const std::string& key, int64_t progress)
{
    // An empty callback is passed over, since calling an empty std::function throws.
    if (const auto found = ProgressMap.find(key); found != ProgressMap.end() && found->second)
        found->second(progress);
}

void BackendService::RejectWaiting(const std::string& command, const std::string& error)
{
    const auto waiting = _promiseMap.find(command);
    if (waiting == _promiseMap.end())
        return;
    const Promise<>::Pointer promise = waiting->second;
    _promiseMap.erase(waiting);
    promise->Reject(error);
}

} // namespace framework
