/*
 * Stores registered types by name, plus a map from C++ type to name, so a lookup by type goes
 * through both.
 */
#include "TypeRegistry.h"

#include "Camera.h"
#include "Log.h"

#include <algorithm>

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(std::type_index index, RegisteredType type) {
    names_[index] = type.name;
    // Adding a name again replaces its entry.
    byName_[type.name] = std::move(type);
}

const RegisteredType* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    // The pointer stays valid as more types are added, because unordered_map doesn't move its
    // elements.
    return it == byName_.end() ? nullptr : &it->second;
}

const RegisteredType* TypeRegistry::Find(const std::type_info& type) const {
    auto it = names_.find(std::type_index(type));
    return it == names_.end() ? nullptr : Find(it->second);
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : byName_) names.push_back(name);
    // Sorted because the map's own order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

void RegisterEngineTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Camera>("Camera");
}

} // namespace engine
