#pragma once
#include "OptionsContainer.h"
#include "ServiceSettings.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The in-game debug options console: lists the options of the containers added to it and sets
// them by name from text (the executable's command line, or a console panel).
class DebugConsole {
public:
    using Owner = std::weak_ptr<const void>;

    // A console enabled or not by the settings, holding their option values until added.
    explicit DebugConsole(const ServiceSettings& settings = {});

    // Is the console on?
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    // Turns the console on or off.
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // Adds a container; it is dropped once its owner expires. Values given in the settings for
    // its options are applied now, once.
    void Add(OptionsContainer container, Owner owner = {});
    // Sets a property from text, or runs an action (the text is then ignored); false (logged)
    // when no live option has that name or the text is not a number of the option's kind.
    bool Set(std::string_view name, std::string_view value);
    // One line per live option: "Container/Name = value", or "Container/Name ()" for an action.
    [[nodiscard]] std::vector<std::string> List();

private:
    struct Entry {
        OptionsContainer container;
        bool tied = false;
        Owner owner;
    };

    void DropExpired();

    bool _enabled;
    std::map<std::string, std::string> _pending;
    std::vector<Entry> _entries;
};

} // namespace services
