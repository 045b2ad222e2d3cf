#include "framework/service/DefaultProcessor.h"

#include "engine/Log.h"
#include "framework/service/IProcessorService.h"

namespace framework {

void DefaultProcessor::Process(const std::string& command, const std::string& /*data*/)
{
    _command = "socket_" + command;
    if (const auto service = Service.lock())
        service->ClearList().push_back(_command);
    // Never the data: it may hold credentials.
    engine::Log::Info("------>   command: " + command);
}

} // namespace framework
