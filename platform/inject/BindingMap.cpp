/*
 * Files bindings in one list per key type, told apart by name, so a (type, name) pair has at most
 * one entry. A binding with several keys is filed once under each. Add hands back the entries it
 * pushed out, and Restore can later refile them.
 */
#include "inject/BindingMap.h"

#include <algorithm>

namespace inject {

const BindingMap::Entry* BindingMap::Find(std::type_index type, std::string_view name) const
{
    // The pointer returned leads into a stored list, so use it before the map changes.
    const auto found = entries_.find(type);
    if (found == entries_.end())
        return nullptr;
    for (const Entry& entry : found->second)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

std::vector<BindingMap::Entry> BindingMap::Add(const std::shared_ptr<Binding>& binding)
{
    std::vector<Entry> displaced;
    for (const Binding::Key& key : binding->Keys()) {
        auto& list = entries_[key.type];
        auto same = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == binding->Name(); });
        if (same != list.end()) {
            // Adding a binding again refreshes its cast but does not report it as displaced; only
            // another binding's entry is handed back.
            if (same->binding != binding)
                displaced.push_back(std::move(*same));
            *same = Entry{key.type, binding->Name(), binding, key.cast};
        } else {
            list.push_back(Entry{key.type, binding->Name(), binding, key.cast});
        }
    }
    return displaced;
}

void BindingMap::Restore(const Entry& entry)
{
    if (Find(entry.type, entry.name) == nullptr)
        entries_[entry.type].push_back(entry);
}

std::shared_ptr<Binding> BindingMap::Remove(std::type_index type, std::string_view name)
{
    const auto found = entries_.find(type);
    if (found == entries_.end())
        return nullptr;
    auto& list = found->second;
    auto same = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    if (same == list.end())
        return nullptr;
    // Taken out before the erase, which would otherwise drop the entry's reference.
    std::shared_ptr<Binding> binding = std::move(same->binding);
    list.erase(same);
    if (list.empty())
        entries_.erase(found);
    return binding;
}

void BindingMap::RemoveBinding(const Binding& binding)
{
    // The caller must hold its own reference: Remove's result is dropped here while the loop still
    // reads the binding's keys. A key since taken by another binding stays.
    for (const Binding::Key& key : binding.Keys()) {
        const Entry* entry = Find(key.type, binding.Name());
        if (entry != nullptr && entry->binding.get() == &binding)
            Remove(key.type, binding.Name());
    }
}

void BindingMap::Clear()
{
    // Moved out first: a destructor run by the clearing may touch the map again.
    auto old = std::move(entries_);
    entries_.clear();
    old.clear();
}

std::size_t BindingMap::Size() const
{
    std::size_t size = 0;
    for (const auto& [type, list] : entries_)
        size += list.size();
    return size;
}

} // namespace inject
