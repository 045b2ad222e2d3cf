#pragma once
#include <memory>
#include <type_traits>

#include "inject/InjectionBinder.h"
#include "inject/MediatedView.h"
#include "inject/MediationBinding.h"
#include "inject/MediationException.h"
#include "inject/Mediator.h"

namespace inject {

// Shapes a view class's mediation: Bind<PanelView>().To<PanelMediator>().To<HintMediator>().
// A is the type the view is handed to its mediators as (the view class unless ToAbstraction).
template <class V, class A = V>
class MediationBindingBuilder {
    static_assert(std::is_convertible_v<V*, A*>, "the view must derive from its abstraction");

public:
    explicit MediationBindingBuilder(MediationBinding& binding) : binding_(binding)
    {
        binding_.abstraction = typeid(A);
        binding_.bindView = &BindViewOf;
        binding_.unbindView = &UnbindViewOf;
        binding_.injectView = InjectViewOf();
    }

    // Appends a mediator class; it must be a Mediator of the view (or of its abstraction).
    template <class M>
    MediationBindingBuilder& To()
    {
        static_assert(std::is_base_of_v<Mediator<A>, M>, "a mediator must derive from Mediator of its view type");
        binding_.mediators.push_back(MediationBinding::MediatorClass{typeid(M), &CreateOf<M>, &SetViewOf<M>});
        return *this;
    }
    // Hands the view to its mediators (and binds it while they are injected) as B; name it before the mediators.
    template <class B>
    MediationBindingBuilder<V, B> ToAbstraction()
    {
        if (!binding_.mediators.empty())
            throw MediationException("The abstraction of a view must be set before its mediators",
                                     MediationExceptionType::BindingOrder);
        return MediationBindingBuilder<V, B>(binding_);
    }

private:
    static std::shared_ptr<A> AsAbstraction(const MediatedView& view) { return std::static_pointer_cast<A>(view.As<V>()); }
    static void BindViewOf(InjectionBinder& binder, const MediatedView& view)
    {
        binder.Bind<A>().ToValue(AsAbstraction(view)).ToInject(false);
    }
    static void UnbindViewOf(InjectionBinder& binder) { binder.Unbind<A>(); }
    template <class M>
    static std::shared_ptr<MediatorBase> CreateOf() { return std::make_shared<M>(); }
    template <class M>
    static void SetViewOf(MediatorBase& mediator, const MediatedView& view) { static_cast<M&>(mediator).SetView(AsAbstraction(view)); }

    // A view is injected when it is Injectable and, if it says, IsInjectable() is true.
    static constexpr auto InjectViewOf() -> void (*)(InjectionBinder&, const MediatedView&)
    {
        if constexpr (std::is_base_of_v<Injectable, V>)
            return [](InjectionBinder& binder, const MediatedView& view) {
                V& object = *view.As<V>();
                if constexpr (requires { object.IsInjectable(); })
                    if (!object.IsInjectable())
                        return;
                binder.InjectInto(object);
            };
        else
            return nullptr;
    }

    MediationBinding& binding_;
};

} // namespace inject
