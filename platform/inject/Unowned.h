#pragma once
#include <memory>

namespace inject {

// A shared_ptr that does not own its object: for binding an object that its owner
// outlives (a context's binders bound into themselves), so no ownership cycle forms.
template <class T>
[[nodiscard]] std::shared_ptr<T> Unowned(T& object)
{
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

} // namespace inject
