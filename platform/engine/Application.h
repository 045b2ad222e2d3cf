#pragma once
#include <string>

namespace engine {

// Facts about the running application.
class Application {
public:
    // The version text, "major.minor.patch".
    [[nodiscard]] static const std::string& version();
    static void SetVersion(std::string version);
};

} // namespace engine
