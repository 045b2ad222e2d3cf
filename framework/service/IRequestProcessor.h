#pragma once
#include <memory>
#include <string>

namespace framework {

class IProcessorService;

// Handles the requests of one command type; answers through its service's SetResponse.
class IRequestProcessor {
public:
    virtual ~IRequestProcessor() = default;

    // Set by the service when the processor is added; weak, as the service owns its processors.
    virtual void SetService(std::weak_ptr<IProcessorService> service) = 0;
    // Handles one request.
    virtual void Process(const std::string& command, const std::string& data) = 0;
    // The command type it handles.
    [[nodiscard]] virtual std::string Command() const = 0;
};

} // namespace framework
