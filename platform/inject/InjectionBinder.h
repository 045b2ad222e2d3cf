#pragma once
#include <memory>
#include <string_view>
#include <typeindex>

#include "inject/Binding.h"
#include "inject/BindingMap.h"
#include "inject/IInstanceProvider.h"

namespace inject {

template <class... Keys>
class BindingBuilder;

// A context's injection binder: its own bindings, looked up before the bindings
// shared by every joined context.
class InjectionBinder : public IInstanceProvider {
public:
    // Starts with a shared binder of its own, as a first context does.
    InjectionBinder();
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;
    ~InjectionBinder() override;

    // Starts a binding of one or more key types, bound to the first key's class until told otherwise.
    template <class... Keys>
    BindingBuilder<Keys...> Bind();

    // The binding of a type: local first, then shared; null when unbound.
    [[nodiscard]] const Binding* GetBinding(std::type_index type, std::string_view name = {}) const;
    // The binding of T: local first, then shared; null when unbound.
    template <class T>
    [[nodiscard]] const Binding* GetBinding(std::string_view name = {}) const { return GetBinding(typeid(T), name); }

    // The instance for a type and name, local first, then shared; null when unbound.
    [[nodiscard]] std::shared_ptr<void> Resolve(std::type_index type, std::string_view name) override;

    // Drops a type's binding; a cross-context one leaves the shared binder too. Unbound keys are ignored.
    void Unbind(std::type_index type, std::string_view name = {});
    // Drops T's binding, as Unbind(type, name).
    template <class T>
    void Unbind(std::string_view name = {}) { Unbind(typeid(T), name); }
    // Drops every local binding; shared ones stay.
    void UnbindAllLocal();

    // Fills an object's members from this binder, then post-constructs it.
    void InjectInto(Injectable& object);

    // The binder shared by the joined contexts.
    [[nodiscard]] const std::shared_ptr<BindingMap>& SharedBinder() const { return shared_; }
    // Joins another shared binder (done when a context is added to the first context).
    void SetSharedBinder(std::shared_ptr<BindingMap> shared);
    // Number of local keys.
    [[nodiscard]] std::size_t LocalCount() const { return local_.Size(); }

private:
    template <class... Keys>
    friend class BindingBuilder;

    // Files a binding where it belongs (local or shared), after dropping it from where it was;
    // answers the bindings it displaced there.
    std::vector<BindingMap::Entry> Place(const std::shared_ptr<Binding>& binding, bool wasCrossContext, const std::string& oldName);
    // Puts back local entries displaced by a binding that has since moved to another name or scope.
    void RestoreLocal(const std::vector<BindingMap::Entry>& entries);

    BindingMap local_;
    std::shared_ptr<BindingMap> shared_;
    int depth_ = 0;
};

} // namespace inject

#include "inject/BindingBuilder.h"

namespace inject {

template <class... Keys>
BindingBuilder<Keys...> InjectionBinder::Bind()
{
    return BindingBuilder<Keys...>(*this);
}

} // namespace inject
