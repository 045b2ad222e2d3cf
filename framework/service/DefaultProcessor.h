#pragma once
#include <memory>
#include <string>

#include "framework/service/IRequestProcessor.h"

namespace framework {

// A processor that only records and logs the names of its requests; it never answers.
class DefaultProcessor : public IRequestProcessor {
public:
    void SetService(std::weak_ptr<IProcessorService> service) override { Service = std::move(service); }
    void Process(const std::string& command, const std::string& data) override;
    [[nodiscard]] std::string Command() const override { return _command; }

    std::string _command = "default";
    std::weak_ptr<IProcessorService> Service;
};

} // namespace framework
