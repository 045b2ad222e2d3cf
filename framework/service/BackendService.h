/*
 * Serves two sides with one object: callers request, listen and fetch data, while processors
 * deliver responses and progress. Promises, responses and listeners are keyed by the whole
 * command, processors by type. Several accessors hand out the maps by reference, so an outside
 * change affects requests under way at once. A shared_ptr must own the object before a processor
 * is added.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "framework/service/BackendServiceSignals.h"
#include "framework/service/IBackendService.h"
#include "framework/service/IProcessorService.h"
#include "framework/service/IRequestProcessor.h"
#include "inject/Injectable.h"

namespace framework {

// Routes named requests by their type to request processors and settles each request's
// promise when its processor answers. Sends nothing over a network by itself.
class BackendService : public IBackendService,
                       public IProcessorService,
                       public inject::Injectable,
                       public std::enable_shared_from_this<BackendService> {
public:
    // The development backend on this machine, over TLS only.
    static constexpr std::string_view kDefaultServerUrl = "https://localhost:8080";

    void InjectMembers(inject::Injector& injector) override;

    void AddProcessor(std::shared_ptr<IRequestProcessor> processor) override;
    // The returned promise may already be settled: rejected when no processor fits, or resolved
    // when the processor answers within the call.
    Promise<>::Pointer Request(const std::string& command, const std::string& data) override;
    // Passes "{}", an empty JSON object, as the data.
    Promise<>::Pointer Request(const std::string& command) override;
    using IBackendService::Request;
    void Send(const std::string& command, const std::string& data) override;
    using IBackendService::Send;
    // The callback gets no arguments; it can fetch the response with GetData.
    void Listen(const std::string& command, ExtensionCallback callback) override;
    void RemoveListen(const std::string& command) override;
    [[nodiscard]] std::string GetData(const std::string& command) override;
    using IBackendService::GetData;
    [[nodiscard]] const std::string& ServerUrl() const override { return _serverUrl; }
    // Sets the backend address; refuses (false, a warning) any address that is not https://.
    bool SetServerUrl(const std::string& url);
    void AddProgressBarListener(const std::string& key, ProgressCallback callback) override;
    void RemoveProgressBarListener(const std::string& key) override;

    [[nodiscard]] std::vector<std::string>& ClearList() override { return _clearList; }
    // Erasing an entry from outside leaves its promise pending, as SetResponse then no longer
    // finds it.
    [[nodiscard]] std::map<std::string, Promise<>::Pointer>& PromiseMap() override { return _promiseMap; }
    [[nodiscard]] std::map<std::string, std::string>& ResponseMap() override { return _responseMap; }
    [[nodiscard]] const std::string& SessionId() const override { return _sessionId; }
    void SetSessionId(std::string sessionId) override { _sessionId = std::move(sessionId); }
    [[nodiscard]] std::map<std::string, ExtensionCallback>& ExtensionMap() override { return _extensionMap; }
    void SetResponse(const std::string& command, const nlohmann::json& data) override;
    void UpdateProgressBar(const std::string& key, int64_t progress) override;

    std::shared_ptr<engine::GameObject> contextView;
    // May be null; SetResponse then skips its dispatch.
    std::shared_ptr<BackendServiceSignals> Signals;

private:
    // Rejects and drops the promise waiting under the command.
    void RejectWaiting(const std::string& command, const std::string& error);

    std::string _serverUrl{kDefaultServerUrl};
    std::string _sessionId;
    std::map<std::string, ProgressCallback> ProgressMap;
    // Keyed by what each processor's Command() returned when it was added.
    std::map<std::string, std::shared_ptr<IRequestProcessor>> _processorMap;
    std::map<std::string, ExtensionCallback> _extensionMap;
    std::vector<std::string> _clearList;
    // Holds waiting promises only; an entry is erased just before its promise settles.
    std::map<std::string, Promise<>::Pointer> _promiseMap;
    // The latest unread response of each command, as JSON text.
    std::map<std::string, std::string> _responseMap;
};

} // namespace framework
