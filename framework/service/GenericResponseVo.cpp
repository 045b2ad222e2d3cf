/*
 * Converts response records to and from JSON. The payload travels as a string holding JSON text,
 * not as a nested object, and an unset one is written as null.
 */
#include "framework/service/GenericResponseVo.h"

namespace framework {

GenericResponseVo::GenericResponseVo(bool success)
    : success(success), responseCode(success ? ResponseCode::Success : ResponseCode::Unknown)
{
}

void to_json(nlohmann::json& out, const GenericResponseVo& vo)
{
    out = nlohmann::json{{"success", vo.success},
                         {"errorMessage", vo.errorMessage},
                         {"responseCode", static_cast<int>(vo.responseCode)},
                         {"entity", vo.entity ? nlohmann::json(*vo.entity) : nlohmann::json(nullptr)}};
}

void from_json(const nlohmann::json& in, GenericResponseVo& vo)
{
    // Starts from defaults so that no old field, above all entity, survives in a reused record.
    vo = GenericResponseVo();
    // value() falls back only for an absent key; a present one of the wrong type throws.
    vo.success = in.value("success", false);
    vo.errorMessage = in.value("errorMessage", std::string());
    vo.responseCode = static_cast<ResponseCode>(in.value("responseCode", static_cast<int>(ResponseCode::New)));
    if (const auto entity = in.find("entity"); entity != in.end() && entity->is_string())
        vo.entity = entity->get<std::string>();
}

} // namespace framework
