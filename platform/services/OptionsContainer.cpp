/*
 * Builds a list of named options, each tagged with the kind that tells a reader which callbacks to
 * look at. Each Add method appends one option and returns the container, so calls can be chained.
 * Names are not checked for duplicates.
 */
#include "OptionsContainer.h"

namespace services {

OptionsContainer::OptionsContainer(std::string name) : _name(std::move(name)) {}

OptionsContainer& OptionsContainer::AddInt(std::string name, std::function<int()> get, std::function<void(int)> set) {
    // This reference holds only until the next append, which may move the vector's storage.
    auto& option = _options.emplace_back();
    option.name = std::move(name);
    option.kind = DebugOptionKind::Int;
    option.getInt = std::move(get);
    option.setInt = std::move(set);
    return *this;
}

OptionsContainer& OptionsContainer::AddFloat(std::string name, std::function<float()> get,
                                             std::function<void(float)> set) {
    auto& option = _options.emplace_back();
    option.name = std::move(name);
    option.kind = DebugOptionKind::Float;
    option.getFloat = std::move(get);
    option.setFloat = std::move(set);
    return *this;
}

OptionsContainer& OptionsContainer::AddAction(std::string name, std::function<void()> run) {
    auto& option = _options.emplace_back();
    option.name = std::move(name);
    option.kind = DebugOptionKind::Action;
    option.run = std::move(run);
    return *this;
}

} // namespace services
