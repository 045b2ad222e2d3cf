#pragma once
#include <array>
#include <string_view>

namespace framework {

// The backend's command names: type + "_" + name.
struct BackendServiceFunctions {
    static constexpr std::string_view Login = "cloud-auth_login";
    // Every command above, for whoever scans them.
    static constexpr std::array<std::string_view, 1> All = {Login};
};

} // namespace framework
