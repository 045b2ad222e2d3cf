#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace inject {

// Raised for a binding that cannot be resolved or created.
class InjectionException : public std::runtime_error {
public:
    explicit InjectionException(const std::string& message);

    // The error for a type, optionally named, that has no binding.
    [[nodiscard]] static InjectionException Unbound(std::type_index type, std::string_view name);
};

} // namespace inject
