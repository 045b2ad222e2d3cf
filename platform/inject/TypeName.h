#pragma once
#include <string>
#include <typeindex>

namespace inject {

// Readable, namespace-qualified name of a type, for error texts.
[[nodiscard]] std::string TypeName(std::type_index type);

// The name after the last "::" (the class name without its namespaces).
[[nodiscard]] std::string ShortTypeName(std::type_index type);

} // namespace inject
