#pragma once
#include <string>

namespace framework {

// A typed key: an asset whose identity is its id.
class IVariableKey {
public:
    virtual ~IVariableKey() = default;
    [[nodiscard]] virtual const std::string& ID() const = 0;
};

} // namespace framework
