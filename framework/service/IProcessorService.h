#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/service/Promise.h"

namespace framework {

// A parameterless callback a command is listened to with.
using ExtensionCallback = std::function<void()>;

// What request processors use of the backend service.
class IProcessorService {
public:
    virtual ~IProcessorService() = default;

    [[nodiscard]] virtual std::vector<std::string>& ClearList() = 0;
    // Pending promises by command; settled ones are gone.
    [[nodiscard]] virtual std::map<std::string, Promise<>::Pointer>& PromiseMap() = 0;
    // Stored response texts by command.
    [[nodiscard]] virtual std::map<std::string, std::string>& ResponseMap() = 0;
    [[nodiscard]] virtual const std::string& ServerUrl() const = 0;
    // The session's secret: never logged.
    [[nodiscard]] virtual const std::string& SessionId() const = 0;
    virtual void SetSessionId(std::string sessionId) = 0;
    [[nodiscard]] virtual std::map<std::string, ExtensionCallback>& ExtensionMap() = 0;
    // Stores the response and settles whoever waits on the command.
    virtual void SetResponse(const std::string& command, const nlohmann::json& data) = 0;
    // Reports progress to the callback under the key, if any.
    virtual void UpdateProgressBar(const std::string& key, int64_t progress) = 0;
};

} // namespace framework
