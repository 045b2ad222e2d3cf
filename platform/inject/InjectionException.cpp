/*
 * Builds injection errors. Unbound returns the exception for the caller to throw; with the name
 * "hud" its text gains: named "hud", and an empty name adds nothing.
 */
#include "inject/InjectionException.h"

#include "inject/TypeName.h"

namespace inject {

InjectionException::InjectionException(const std::string& message) : std::runtime_error(message) {}

InjectionException InjectionException::Unbound(std::type_index type, std::string_view name)
{
    std::string text = "No binding for " + TypeName(type);
    if (!name.empty())
        text += " named \"" + std::string(name) + "\"";
    return InjectionException(text + ": cannot inject it");
}

} // namespace inject
