#pragma once
#include <string_view>

namespace inject {

// Names under which a context binds its own parts.
struct ContextKeys {
    static constexpr std::string_view Context = "context";                       // the context itself
    static constexpr std::string_view ContextView = "context view";              // the root's scene object
    static constexpr std::string_view ContextDispatcher = "context dispatcher";  // the context's event dispatcher
};

} // namespace inject
