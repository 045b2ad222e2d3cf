/*
 * Fetches the stored response for a command and sorts it three ways: success is silent, New logs a
 * reminder, and any other code logs the record. Injection must come before Execute, which uses the
 * backend service at once.
 */
#include "framework/service/ResponseProcessor.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/Log.h"
#include "framework/service/CommandName.h"
#include "inject/Injector.h"

namespace framework {

void ResponseProcessor::InjectMembers(inject::Injector& injector)
{
    inject::Command::InjectMembers(injector);
    injector(backendService);
}

void ResponseProcessor::Execute()
{
    try {
        genericResponse = backendService->GetData<GenericResponseVo>(_command);
        if (genericResponse.success)
            return;
        if (genericResponse.responseCode == ResponseCode::New) {
            std::string name = CommandName::Name(_command);
            // toupper is only defined for unsigned char values and EOF, hence the parameter type
            // for bytes above 127.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            engine::Log::Info(name + " request is overrided by a promise ( It is not a bug or problem, just reminder )");
            return;
        }
        // The payload may hold secrets: the record is logged without it.
        GenericResponseVo shown = genericResponse;
        shown.entity.reset();
        engine::Log::Info(nlohmann::json(shown).dump());
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        // Logged here, then passed on, so the caller of Execute still sees the failure.
        throw;
    }
}

} // namespace framework
