#pragma once
#include "DebugOption.h"

#include <functional>
#include <string>
#include <vector>

namespace services {

// A named group of debug options that a model offers to the debug console.
class OptionsContainer {
public:
    // An empty container with the name it is listed under.
    explicit OptionsContainer(std::string name);

    // Adds an integer property.
    OptionsContainer& AddInt(std::string name, std::function<int()> get, std::function<void(int)> set);
    // Adds a float property.
    OptionsContainer& AddFloat(std::string name, std::function<float()> get, std::function<void(float)> set);
    // Adds an action.
    OptionsContainer& AddAction(std::string name, std::function<void()> run);

    // The container's name, shown above its options.
    [[nodiscard]] const std::string& Name() const { return _name; }
    // The options in the order added.
    [[nodiscard]] const std::vector<DebugOption>& Options() const { return _options; }

private:
    std::string _name;
    std::vector<DebugOption> _options;
};

} // namespace services
