#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/service/JsonText.h"
#include "framework/service/ResponseCode.h"

namespace framework {

// A backend response record; in JSON an object keyed by the field names.
class GenericResponseVo {
public:
    // Code New.
    GenericResponseVo() = default;
    // Success with code Success, or a failure with code Unknown (0 is not a code).
    explicit GenericResponseVo(bool success);

    // Stores text as the payload.
    void SetData(const std::string& data) { entity = data; }
    // Stores a value's JSON text as the payload.
    template <class T>
    void SetData(const T& data)
    {
        entity = ToJsonText(data);
    }
    // The payload read back as a T; none when unset or unreadable.
    template <class T>
    [[nodiscard]] std::optional<T> GetData() const
    {
        return entity ? FromJsonText<T>(*entity) : std::nullopt;
    }

    bool success = false;
    std::string errorMessage;
    ResponseCode responseCode = ResponseCode::New;
    // JSON text of the payload; unset is null.
    std::optional<std::string> entity;
};

void to_json(nlohmann::json& out, const GenericResponseVo& vo);
void from_json(const nlohmann::json& in, GenericResponseVo& vo);

} // namespace framework
