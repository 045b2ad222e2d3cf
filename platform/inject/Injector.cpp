/*
 * Turns the binder's null for an unbound type into an exception, so a member is never filled with
 * null for want of a binding.
 */
#include "inject/Injector.h"

#include "inject/InjectionBinder.h"
#include "inject/InjectionException.h"

namespace inject {

std::shared_ptr<void> Injector::Require(std::type_index type, std::string_view name) const
{
    std::shared_ptr<void> instance = binder_.Resolve(type, name);
    if (!instance)
        throw InjectionException::Unbound(type, name);
    return instance;
}

} // namespace inject
