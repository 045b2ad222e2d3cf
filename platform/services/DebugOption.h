#pragma once
#include <functional>
#include <string>

namespace services {

// What a debug option holds.
enum class DebugOptionKind { Int, Float, Action };

// One named option of an options container: a property with getter and setter, or an action.
struct DebugOption {
    std::string name;
    DebugOptionKind kind = DebugOptionKind::Action;
    std::function<int()> getInt;
    std::function<void(int)> setInt;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<void()> run;
};

} // namespace services
