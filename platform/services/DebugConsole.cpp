/*
 * Finds debug options by name across the added containers and converts text into calls to their
 * setters or actions. Values from the settings wait in a pending map until Add brings in a
 * container with that option name, then go through Set like any other text. Set and List first
 * drop entries whose owner has expired, so callbacks into a dead owner are not reached. The
 * enabled flag does not gate any of this; callers read it themselves.
 */
#include "DebugConsole.h"

#include "engine/Log.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace services {
namespace {

// Accepts the text only when the whole of it is one number in range: "12" gives 12, while "12x", "
// 12", "+12" and an empty text give none.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars also reads "inf" and "nan" as floats, and these are turned away here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::string FloatText(float value) {
    char text[32];
    // Gives the shortest text that reads back as the same float, such as "0.1". No terminator is
    // written, so the string is built up to result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

DebugConsole::DebugConsole(const ServiceSettings& settings)
    : _enabled(settings.debugConsoleEnabled), _pending(settings.debugOptions) {}

void DebugConsole::Add(OptionsContainer container, Owner owner) {
    // Same test as the task queue: an empty token ties the container to nothing.
    const bool tied = owner.owner_before(Owner{}) || Owner{}.owner_before(owner);
    // Names are copied first because the container is moved into _entries, and a setter run by Set
    // may change _entries during the loop below.
    std::vector<std::string> names;
    for (const auto& option : container.Options()) names.push_back(option.name);
    _entries.push_back({std::move(container), tied, std::move(owner)});
    for (const auto& name : names) {
        const auto pending = _pending.find(name);
        if (pending == _pending.end()) continue;
        const std::string value = pending->second;
        // Removed before Set runs, so the value is used once even if it is rejected or the setter
        // adds another container with the same option. The copy above outlives the erased node.
        _pending.erase(pending);
        Set(name, value);
    }
}

bool DebugConsole::Set(std::string_view name, std::string_view value) {
    DropExpired();
    // A copy: a setter may add containers to this console while it runs.
    std::optional<DebugOption> found;
    for (const auto& entry : _entries) {
        for (const auto& option : entry.container.Options()) {
            // With duplicate names the option added first wins, also for a pending value triggered
            // by a later container.
            if (!found && option.name == name) found = option;
        }
    }
    if (!found) {
        engine::Log::Error("Debug option " + std::string(name) + " does not exist");
        return false;
    }
    switch (found->kind) {
    case DebugOptionKind::Int:
        if (const auto number = ParseNumber<int>(value)) {
            // A property without a setter still returns true when its text parses.
            if (found->setInt) found->setInt(*number);
            return true;
        }
        break;
    case DebugOptionKind::Float:
        if (const auto number = ParseNumber<float>(value)) {
            if (found->setFloat) found->setFloat(*number);
            return true;
        }
        break;
    case DebugOptionKind::Action:
        if (found->run) found->run();
        return true;
    }
    engine::Log::Error("Debug option " + std::string(name) + ": \"" + std::string(value) + "\" is not a number of its kind");
    return false;
}

std::vector<std::string> DebugConsole::List() {
    DropExpired();
    std::vector<std::string> lines;
    for (const auto& entry : _entries) {
        for (const auto& option : entry.container.Options()) {
            std::string line = entry.container.Name() + "/" + option.name;
            switch (option.kind) {
            case DebugOptionKind::Int: line += " = " + (option.getInt ? std::to_string(option.getInt()) : "?"); break;
            case DebugOptionKind::Float: line += " = " + (option.getFloat ? FloatText(option.getFloat()) : "?"); break;
            case DebugOptionKind::Action: line += " ()"; break;
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

void DebugConsole::DropExpired() {
    // An empty weak_ptr also counts as expired, so without the tied flag containers added with no
    // owner would vanish at once.
    std::erase_if(_entries, [](const Entry& entry) { return entry.tied && entry.owner.expired(); });
}

} // namespace services
