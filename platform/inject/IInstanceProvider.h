#pragma once
#include <memory>
#include <string_view>
#include <typeindex>

#include "inject/InjectionException.h"

namespace inject {

// Gives instances by type and name.
class IInstanceProvider {
public:
    virtual ~IInstanceProvider();

    // The instance bound to a type (as a pointer to that type), or null when unbound.
    [[nodiscard]] virtual std::shared_ptr<void> Resolve(std::type_index type, std::string_view name) = 0;

    // The instance of T; raises the injection error when T is unbound.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetInstance(std::string_view name = {})
    {
        std::shared_ptr<void> instance = Resolve(typeid(T), name);
        if (!instance)
            throw InjectionException::Unbound(typeid(T), name);
        return std::static_pointer_cast<T>(instance);
    }
    // The instance of T, or null when T is unbound.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> TryGetInstance(std::string_view name = {})
    {
        return std::static_pointer_cast<T>(Resolve(typeid(T), name));
    }
};

} // namespace inject
