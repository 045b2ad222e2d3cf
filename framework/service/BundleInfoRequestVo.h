#pragma once
#include <string>

namespace framework {

// Asks a backend for the bundle catalogue of a platform.
struct BundleInfoRequestVo {
    static constexpr const char* TypeDevelopment = "dev";
    static constexpr const char* TypeProduction = "prod";

    std::string platform;
    std::string type;
};

} // namespace framework
