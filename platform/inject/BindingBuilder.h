#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "inject/Binding.h"
#include "inject/BindingMap.h"

namespace inject {

class InjectionBinder;

// Shapes one binding: Bind<IModel>().To<Model>().ToSingleton().CrossContext().
// Each step takes effect at once; the binding is bound from Bind on.
template <class... Keys>
class BindingBuilder {
    static_assert(sizeof...(Keys) >= 1, "a binding needs a key type");
    using First = std::tuple_element_t<0, std::tuple<Keys...>>;

public:
    explicit BindingBuilder(InjectionBinder& binder);

    // A new instance of C for every request (or one, after ToSingleton).
    template <class C>
    BindingBuilder& To()
    {
        static_assert((std::is_convertible_v<C*, Keys*> && ...), "the class must derive from every key type");
        binding_->concrete_ = typeid(C);
        binding_->create_ = Binding::CreatorOf<C>();
        binding_->inject_ = Binding::InjectorOf<C>();
        binding_->instance_.reset();
        if (binding_->kind_ == Binding::Kind::Value)
            binding_->kind_ = Binding::Kind::Factory;
        return Recast<C>();
    }
    // The given object, injected at its first request unless ToInject(false).
    template <class C>
    BindingBuilder& ToValue(std::shared_ptr<C> value)
    {
        static_assert((std::is_convertible_v<C*, Keys*> && ...), "the value must derive from every key type");
        binding_->concrete_ = typeid(C);
        binding_->create_ = nullptr;
        binding_->inject_ = Binding::InjectorOf<C>();
        binding_->instance_ = std::move(value);
        binding_->kind_ = Binding::Kind::Value;
        binding_->injected_ = false;
        return Recast<C>();
    }
    // One instance, made, injected and post-constructed at its first request.
    BindingBuilder& ToSingleton()
    {
        if (binding_->kind_ == Binding::Kind::Factory)
            binding_->kind_ = Binding::Kind::Singleton;
        return *this;
    }
    // Binds under a name, apart from the unnamed binding.
    BindingBuilder& ToName(std::string_view name)
    {
        const std::string old = binding_->name_;
        binding_->name_ = std::string(name);
        Replace(binding_->crossContext_, old);
        return *this;
    }
    // Moves the binding into the binder shared by every joined context.
    BindingBuilder& CrossContext()
    {
        const bool was = binding_->crossContext_;
        binding_->crossContext_ = true;
        Replace(was, binding_->name_);
        return *this;
    }
    // With false, the value is handed out as it is, never injected.
    BindingBuilder& ToInject(bool inject)
    {
        binding_->shouldInject_ = inject;
        return *this;
    }
    // The binding being shaped.
    [[nodiscard]] const Binding& GetBinding() const { return *binding_; }

private:
    template <class C>
    BindingBuilder& Recast()
    {
        binding_->keys_ = {Binding::Key{typeid(Keys), &Binding::CastTo<Keys, C>}...};
        Replace(binding_->crossContext_, binding_->name_);
        return *this;
    }
    void Replace(bool wasCrossContext, const std::string& oldName);

    InjectionBinder& binder_;
    std::shared_ptr<Binding> binding_;
    // What Bind replaced under the unnamed local key; put back if this binding moves away.
    std::vector<BindingMap::Entry> displaced_;
};

} // namespace inject

#include "inject/InjectionBinder.h"

namespace inject {

template <class... Keys>
BindingBuilder<Keys...>::BindingBuilder(InjectionBinder& binder)
    : binder_(binder),
      binding_(std::make_shared<Binding>(std::vector<Binding::Key>{Binding::Key{typeid(Keys), &Binding::CastTo<Keys, First>}...}))
{
    static_assert((std::is_convertible_v<First*, Keys*> && ...), "the first key type must derive from the others");
    binding_->create_ = Binding::CreatorOf<First>();
    binding_->inject_ = Binding::InjectorOf<First>();
    displaced_ = binder_.Place(binding_, false, binding_->name_);
}

template <class... Keys>
void BindingBuilder<Keys...>::Replace(bool wasCrossContext, const std::string& oldName)
{
    binder_.Place(binding_, wasCrossContext, oldName);
    if (!displaced_.empty() && (binding_->crossContext_ || !binding_->name_.empty())) {
        binder_.RestoreLocal(displaced_);
        displaced_.clear();
    }
}

} // namespace inject
