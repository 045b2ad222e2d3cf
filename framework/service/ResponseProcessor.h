#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "framework/service/GenericResponseVo.h"
#include "framework/service/IBackendService.h"
#include "framework/service/IResponseProcessor.h"
#include "inject/Command.h"

namespace framework {

// Run with a command name: takes the response stored for it and logs what went wrong, if anything.
class ResponseProcessor : public inject::Command, public IResponseProcessor {
public:
    using Receives = std::tuple<std::string>;
    void Receive(const std::string& command) { _command = command; }

    void InjectMembers(inject::Injector& injector) override;
    void Execute() override;

    [[nodiscard]] const std::string& Command() const override { return _command; }
    void SetCommand(std::string command) override { _command = std::move(command); }

    std::string _command = "cloud";
    std::shared_ptr<IBackendService> backendService;
    GenericResponseVo genericResponse;
};

} // namespace framework
