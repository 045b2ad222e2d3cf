#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "inject/Injectable.h"
#include "inject/InjectionBinder.h"
#include "inject/MediatedView.h"
#include "inject/MediationBinding.h"
#include "inject/MediationBindingBuilder.h"
#include "inject/MediationEvent.h"
#include "inject/MediatorBase.h"

namespace inject {

// Gives each view the mediators bound to its exact class. On awake, per mediator class in
// binding order: create (handed the view), PreRegister, bind the view as a value not
// injected, inject the mediator (and an injectable view, once), unbind the view, OnRegister.
// The mediators are kept here by default; a derived binder may keep them elsewhere
// (on the view's object) by overriding the five mediator hooks.
class MediationBinder : public Injectable {
public:
    // Takes its injection binder by injection.
    MediationBinder();
    // Uses the given injection binder.
    explicit MediationBinder(std::shared_ptr<InjectionBinder> injectionBinder);
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;
    ~MediationBinder() override;

    // Takes the context's injection binder.
    void InjectMembers(Injector& injector) override;

    // Starts (or continues) the mediation binding of view class V.
    template <class V>
    MediationBindingBuilder<V> Bind()
    {
        static_assert(std::is_polymorphic_v<V>, "views are found by their dynamic class");
        return MediationBindingBuilder<V>(Binding(typeid(V)));
    }
    // The binding of an exact view class, or null.
    [[nodiscard]] const MediationBinding* GetBinding(std::type_index viewType) const;

    // Passes a view's event on to its mediators; false (and nothing done) when its class is unbound.
    template <class B>
    bool Trigger(MediationEvent event, const std::shared_ptr<B>& view) { return Trigger(event, MediatedView::Of(view)); }
    // As above, for a view already described.
    bool Trigger(MediationEvent event, const MediatedView& view);

    // The mediator of class M that this binder keeps for a view, or null.
    template <class M, class B>
    [[nodiscard]] std::shared_ptr<M> GetMediator(const std::shared_ptr<B>& view) const
    {
        return std::static_pointer_cast<M>(FindMediator(MediatedView::Of(view), typeid(M)));
    }

protected:
    // Makes a mediator for the view and keeps it.
    [[nodiscard]] virtual std::shared_ptr<MediatorBase> CreateMediator(const MediatedView& view, const MediationBinding::MediatorClass& mediator);
    // True when the view already has a mediator of that class.
    [[nodiscard]] virtual bool HasMediator(const MediatedView& view, std::type_index mediatorType) const;
    // Tells the view's mediator OnRemove and lets it go.
    virtual void DestroyMediator(const MediatedView& view, std::type_index mediatorType);
    // Tells the view's mediator OnEnabled.
    virtual void EnableMediator(const MediatedView& view, std::type_index mediatorType);
    // Tells the view's mediator OnDisabled.
    virtual void DisableMediator(const MediatedView& view, std::type_index mediatorType);
    // Raises the error for a mediator class that gave no mediator.
    [[noreturn]] static void ThrowNullMediatorError(std::type_index viewType, std::type_index mediatorType);
    // The kept mediator of a class for a view, or null.
    [[nodiscard]] std::shared_ptr<MediatorBase> FindMediator(const MediatedView& view, std::type_index mediatorType) const;

private:
    struct Kept {
        std::weak_ptr<void> view;
        std::vector<std::pair<std::type_index, std::shared_ptr<MediatorBase>>> mediators;
    };

    [[nodiscard]] MediationBinding& Binding(std::type_index viewType);
    void MapView(const MediationBinding& binding, const MediatedView& view);
    void ApplyMediationToView(const MediationBinding& binding, const MediatedView& view,
                              const MediationBinding::MediatorClass& mediator, bool& viewInjected);
    [[nodiscard]] InjectionBinder& RequireBinder() const;

    std::shared_ptr<InjectionBinder> injectionBinder_;
    std::unordered_map<std::type_index, std::shared_ptr<MediationBinding>> bindings_;
    std::unordered_map<const void*, Kept> kept_;
};

} // namespace inject
