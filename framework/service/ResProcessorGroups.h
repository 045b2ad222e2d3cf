#pragma once
#include <string_view>

namespace framework {

// The command types that select request processors.
struct ResProcessorGroups {
    static constexpr std::string_view Auth = "cloud-auth";
};

} // namespace framework
