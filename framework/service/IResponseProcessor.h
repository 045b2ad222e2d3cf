#pragma once
#include <string>

namespace framework {

// Looks at the response stored for one command.
class IResponseProcessor {
public:
    virtual ~IResponseProcessor() = default;

    [[nodiscard]] virtual const std::string& Command() const = 0;
    virtual void SetCommand(std::string command) = 0;
};

} // namespace framework
