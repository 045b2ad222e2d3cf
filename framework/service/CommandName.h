#pragma once
#include <string>

namespace framework {

// Command names are type + "_" + name.
struct CommandName {
    // The part before the first "_"; empty when there is none.
    [[nodiscard]] static std::string Type(const std::string& command);
    // The part after the first "_"; the whole command when there is none.
    [[nodiscard]] static std::string Name(const std::string& command);
};

} // namespace framework
