#pragma once
#include <cstddef>
#include <type_traits>

namespace inject {

// Position of the one value of type T among a signal's value types, found at compile time.
template <class T, class... Ts>
struct PayloadIndex {
    static constexpr std::size_t matches = (std::size_t{std::is_same_v<T, Ts>} + ... + 0);
    static_assert(matches != 0, "the command receives a type that its signal does not carry");
    static_assert(matches < 2, "the signal carries the received type more than once");
    static constexpr std::size_t value = [] {
        std::size_t index = 0;
        static_cast<void>(((std::is_same_v<T, Ts> ? false : (++index, true)) && ...));
        return index;
    }();
};

} // namespace inject
