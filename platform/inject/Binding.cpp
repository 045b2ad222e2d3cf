/*
 * Supplies the object for a binding: a value is injected on first request, a singleton is made
 * once, and a factory makes a new object each time.
 */
#include "inject/Binding.h"

#include "inject/InjectionException.h"
#include "inject/Injector.h"
#include "inject/TypeName.h"

namespace inject {

// Needs at least one key; the first sets the default concrete type.
Binding::Binding(std::vector<Key> keys) : keys_(std::move(keys)), concrete_(keys_.front().type) {}

std::shared_ptr<void> Binding::Make() const
{
    if (create_ == nullptr)
        throw InjectionException("Cannot create an instance of " + TypeName(concrete_) +
                                 ": bind it to a concrete class or to a value");
    return create_();
}

void Binding::InjectInto(InjectionBinder& requester, void* concrete) const
{
    if (inject_ == nullptr || !shouldInject_)
        return;
    Injector injector(requester);
    inject_(injector, concrete);
}

std::shared_ptr<void> Binding::Provide(InjectionBinder& requester)
{
    switch (kind_) {
    case Kind::Value:
        if (!injected_) {
            // Set before injecting, so a request that comes back here through a cycle does not
            // inject again.
            injected_ = true;
            InjectInto(requester, instance_.get());
        }
        return instance_;
    case Kind::Singleton:
        if (!instance_) {
            // Stored before injection, so two singletons may inject each other.
            instance_ = Make();
            try {
                InjectInto(requester, instance_.get());
            } catch (...) {
                // Drops the half-injected object, so the next request starts afresh instead of
                // receiving it.
                instance_.reset();
                throw;
            }
        }
        return instance_;
    case Kind::Factory:
        break;
    }
    std::shared_ptr<void> made = Make();
    InjectInto(requester, made.get());
    return made;
}

} // namespace inject
