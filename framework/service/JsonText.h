#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace framework {

// JSON text of a value.
template <class T>
[[nodiscard]] std::string ToJsonText(const T& value)
{
    return nlohmann::json(value).dump();
}

// A value read back from JSON text; none when the text is empty or not a T (outside input).
template <class T>
[[nodiscard]] std::optional<T> FromJsonText(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    try {
        return parsed.get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace framework
