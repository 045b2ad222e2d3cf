#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "inject/Binding.h"

namespace inject {

// Bindings by (type, name). A context keeps its own; the joined contexts share one more.
class BindingMap {
public:
    // One key of a binding.
    struct Entry {
        std::type_index type;
        std::string name;
        std::shared_ptr<Binding> binding;
        Binding::Cast cast;
    };

    // The entry for a type and name, or null.
    [[nodiscard]] const Entry* Find(std::type_index type, std::string_view name) const;
    // Files every key of the binding; answers what those keys held before.
    std::vector<Entry> Add(const std::shared_ptr<Binding>& binding);
    // Puts back an entry that Add displaced, unless its key was taken since.
    void Restore(const Entry& entry);
    // Drops one key; answers the binding it held, or null.
    std::shared_ptr<Binding> Remove(std::type_index type, std::string_view name);
    // Drops every key of the binding.
    void RemoveBinding(const Binding& binding);
    // Drops everything.
    void Clear();
    // Number of keys held.
    [[nodiscard]] std::size_t Size() const;

private:
    std::unordered_map<std::type_index, std::vector<Entry>> entries_;
};

} // namespace inject
