#pragma once
#include <memory>
#include <string_view>
#include <typeindex>

namespace inject {

class InjectionBinder;

// Handed to InjectMembers: fills each listed member from the binder, or raises the
// injection error when its type is unbound.
class Injector {
public:
    explicit Injector(InjectionBinder& binder) : binder_(binder) {}

    // Fills unnamed members: injector(model, signals).
    template <class... T>
    void operator()(std::shared_ptr<T>&... members)
    {
        ((members = std::static_pointer_cast<T>(Require(typeid(T), {}))), ...);
    }
    // Fills a member bound under a name.
    template <class T>
    void Named(std::shared_ptr<T>& member, std::string_view name)
    {
        member = std::static_pointer_cast<T>(Require(typeid(T), name));
    }
    // The binder that resolves the members.
    [[nodiscard]] InjectionBinder& Binder() const { return binder_; }

private:
    [[nodiscard]] std::shared_ptr<void> Require(std::type_index type, std::string_view name) const;

    InjectionBinder& binder_;
};

} // namespace inject
