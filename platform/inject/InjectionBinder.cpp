/*
 * Finds bindings by type and name in a local map backed by a shared one, and makes instances from
 * them. Resolve asks the binding to provide its instance and hands it this binder, so making one
 * object can lead back into Resolve for what it needs. A depth count shared by these nested calls
 * stops endless loops.
 */
#include "inject/InjectionBinder.h"

#include "inject/InjectionException.h"
#include "inject/Injector.h"
#include "inject/TypeName.h"

namespace inject {

namespace {

// Deeper than this, a binding is taken to inject itself through a loop of new instances.
constexpr int MaxDepth = 100;

} // namespace

InjectionBinder::InjectionBinder() : shared_(std::make_shared<BindingMap>()) {}

// Local bindings are let go here, while the shared map is still held; by member order alone the
// shared map would be released first.
InjectionBinder::~InjectionBinder()
{
    local_.Clear();
}

// The pointer is not owning: it is good only while a map or another owner keeps the binding.
const Binding* InjectionBinder::GetBinding(std::type_index type, std::string_view name) const
{
    const BindingMap::Entry* entry = local_.Find(type, name);
    if (entry == nullptr && shared_)
        entry = shared_->Find(type, name);
    return entry != nullptr ? entry->binding.get() : nullptr;
}

std::shared_ptr<void> InjectionBinder::Resolve(std::type_index type, std::string_view name)
{
    const BindingMap::Entry* entry = local_.Find(type, name);
    if (entry == nullptr && shared_)
        entry = shared_->Find(type, name);
    if (entry == nullptr)
        return nullptr;
    // Copied: making the instance may change the maps.
    const std::shared_ptr<Binding> binding = entry->binding;
    const Binding::Cast cast = entry->cast;

    // Counts down on every way out, exceptions included, so a failed resolve leaves the depth as
    // it was.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{++depth_};
    // 100 nested resolves pass; the 101st throws.
    if (depth_ > MaxDepth)
        throw InjectionException("Injection of " + TypeName(type) + " never ends: its bindings inject each other");
    return cast(binding->Provide(*this));
}

// Removes from one map per call: if a local binding hides a shared one, the first call drops the
// local and a second drops the shared.
void InjectionBinder::Unbind(std::type_index type, std::string_view name)
{
    std::shared_ptr<Binding> removed = local_.Remove(type, name);
    if (!removed && shared_)
        removed = shared_->Remove(type, name);
}

void InjectionBinder::UnbindAllLocal()
{
    local_.Clear();
}

void InjectionBinder::InjectInto(Injectable& object)
{
    Injector injector(*this);
    object.InjectMembers(injector);
    object.PostConstruct();
}

void InjectionBinder::SetSharedBinder(std::shared_ptr<BindingMap> shared)
{
    shared_ = std::move(shared);
}

std::vector<BindingMap::Entry> InjectionBinder::Place(const std::shared_ptr<Binding>& binding, bool wasCrossContext,
                                                     const std::string& oldName)
{
    BindingMap& from = wasCrossContext && shared_ ? *shared_ : local_;
    for (const Binding::Key& key : binding->Keys()) {
        const BindingMap::Entry* entry = from.Find(key.type, oldName);
        // Another binding may hold the key by now, and that one must stay.
        if (entry != nullptr && entry->binding == binding)
            from.Remove(key.type, oldName);
    }
    BindingMap& to = binding->IsCrossContext() && shared_ ? *shared_ : local_;
    return to.Add(binding);
}

void InjectionBinder::RestoreLocal(const std::vector<BindingMap::Entry>& entries)
{
    for (const BindingMap::Entry& entry : entries)
        local_.Restore(entry);
}

} // namespace inject
