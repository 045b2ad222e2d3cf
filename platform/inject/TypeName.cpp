/*
 * Turns a type_index into a readable name with the C++ ABI demangler, and shortens it by cutting
 * the namespaces.
 */
#include "inject/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace inject {

std::string TypeName(std::type_index type)
{
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(std::type_index type)
{
    std::string name = TypeName(type);
    // Template arguments may hold "::" too: cut at the last one before any '<'.
    const std::size_t end = name.find('<');
    // For a::B<c::D> this finds the "::" before B.
    const std::size_t cut = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

} // namespace inject
