/*
 * Records which mediators belong to a view class and takes them through the view's life. Trigger
 * looks up the binding by exact class; Awake goes through MapView to ApplyMediationToView, while
 * the other events walk the same mediator list and act on those already kept. Kept mediators are
 * filed by the view's address, with a weak reference that tells whether the view at that address
 * is still the same one. An injection binder must be set, by constructor or by InjectMembers,
 * before an Awake creates mediators.
 */
#include "inject/MediationBinder.h"

#include <algorithm>

#include "inject/InjectionException.h"
#include "inject/Injector.h"
#include "inject/MediationException.h"
#include "inject/TypeName.h"

namespace inject {

MediationBinder::MediationBinder() = default;

MediationBinder::MediationBinder(std::shared_ptr<InjectionBinder> injectionBinder) : injectionBinder_(std::move(injectionBinder)) {}

MediationBinder::~MediationBinder() = default;

void MediationBinder::InjectMembers(Injector& injector)
{
    injector(injectionBinder_);
}

// Finds or makes the binding, so binding a view class again adds to its mediators instead of
// replacing them. A new one is its own abstraction and has null function pointers; the builder
// that receives it sets them.
MediationBinding& MediationBinder::Binding(std::type_index viewType)
{
    auto& slot = bindings_[viewType];
    if (!slot)
        slot = std::make_shared<MediationBinding>(MediationBinding{viewType, viewType, {}});
    return *slot;
}

const MediationBinding* MediationBinder::GetBinding(std::type_index viewType) const
{
    const auto found = bindings_.find(viewType);
    return found != bindings_.end() ? found->second.get() : nullptr;
}

// True means that the class has a binding, even if no mediator was there to hear the event.
bool MediationBinder::Trigger(MediationEvent event, const MediatedView& view)
{
    const auto found = bindings_.find(view.type);
    if (found == bindings_.end())
        return false;
    // Copied: a mediator's steps may bind more views.
    const std::shared_ptr<MediationBinding> binding = found->second;
    const auto mediators = binding->mediators;
    switch (event) {
    case MediationEvent::Awake:
        MapView(*binding, view);
        break;
    case MediationEvent::Destroyed:
        for (const auto& mediator : mediators)
            DestroyMediator(view, mediator.type);
        break;
    case MediationEvent::Enabled:
        for (const auto& mediator : mediators)
            EnableMediator(view, mediator.type);
        break;
    case MediationEvent::Disabled:
        for (const auto& mediator : mediators)
            DisableMediator(view, mediator.type);
        break;
    }
    return true;
}

void MediationBinder::MapView(const MediationBinding& binding, const MediatedView& view)
{
    const auto mediators = binding.mediators;
    // Shared by all the mediators of this pass: with two mediators, the first injects the view and
    // the second finds the flag set.
    bool viewInjected = false;
    for (const auto& mediator : mediators) {
        if (mediator.type == view.type)
            throw MediationException(TypeName(view.type) + "mapped to itself. The result would be a stack overflow.",
                                     MediationExceptionType::MediatorViewStackOverflow);
        ApplyMediationToView(binding, view, mediator, viewInjected);
    }
}

void MediationBinder::ApplyMediationToView(const MediationBinding& binding, const MediatedView& view,
                                           const MediationBinding::MediatorClass& mediator, bool& viewInjected)
{
    // A repeated Awake makes no second mediator of the same class.
    if (HasMediator(view, mediator.type))
        return;
    InjectionBinder& binder = RequireBinder();
    const std::shared_ptr<MediatorBase> made = CreateMediator(view, mediator);
    if (!made)
        ThrowNullMediatorError(view.type, mediator.type);
    // Handed its view at creation, as a component mediator would sit on the view's object.
    mediator.setView(*made, view);
    made->PreRegister();
    // From here until the unbind, a mediator can have the view injected by its type. The value is
    // dropped on success and on failure alike, so the next view of this type does not meet it.
    binding.bindView(binder, view);
    try {
        binder.InjectInto(*made);
        // Once per view, however many mediators it has: its PostConstruct must not run twice.
        if (binding.injectView != nullptr && !viewInjected) {
            // Set before the call, so the flag stands even while the view's own injection is
            // running.
            viewInjected = true;
            binding.injectView(binder, view);
        }
    } catch (...) {
        binding.unbindView(binder);
        throw;
    }
    binding.unbindView(binder);
    // Comes after the unbind, so OnRegister no longer finds this view through the injection
    // binder.
    made->OnRegister();
}

InjectionBinder& MediationBinder::RequireBinder() const
{
    if (!injectionBinder_)
        throw InjectionException("The mediation binder has no injection binder to inject mediators with");
    return *injectionBinder_;
}

std::shared_ptr<MediatorBase> MediationBinder::CreateMediator(const MediatedView& view, const MediationBinding::MediatorClass& mediator)
{
    // A missing create function and one that returns null end the same way: nothing is kept, and
    // the caller raises the error.
    std::shared_ptr<MediatorBase> made = mediator.create ? mediator.create() : nullptr;
    if (!made)
        return nullptr;
    Kept& kept = kept_[view.object.get()];
    // An entry just made by the lookup also counts as expired, since its weak reference is empty,
    // so first use and address reuse share this path.
    if (kept.view.expired()) {
        // A new view at the address of a freed one.
        kept.mediators.clear();
        kept.view = view.object;
    }
    kept.mediators.emplace_back(mediator.type, made);
    return made;
}

std::shared_ptr<MediatorBase> MediationBinder::FindMediator(const MediatedView& view, std::type_index mediatorType) const
{
    const auto found = kept_.find(view.object.get());
    // Without the expiry check, a new view at a reused address would seem to have the old view's
    // mediators.
    if (found == kept_.end() || found->second.view.expired())
        return nullptr;
    for (const auto& [type, mediator] : found->second.mediators)
        if (type == mediatorType)
            return mediator;
    return nullptr;
}

bool MediationBinder::HasMediator(const MediatedView& view, std::type_index mediatorType) const
{
    return FindMediator(view, mediatorType) != nullptr;
}

// Works by address alone and does not check expiry, so mediators can be removed even when the
// view's last owner has gone. A class with no kept mediator is ignored.
void MediationBinder::DestroyMediator(const MediatedView& view, std::type_index mediatorType)
{
    const auto found = kept_.find(view.object.get());
    if (found == kept_.end())
        return;
    auto& mediators = found->second.mediators;
    const auto it = std::find_if(mediators.begin(), mediators.end(), [&](const auto& m) { return m.first == mediatorType; });
    if (it == mediators.end())
        return;
    // Held here because erasing drops the kept reference. OnRemove runs last, when the maps are
    // settled: it may call back into this binder, and it no longer finds itself kept.
    const std::shared_ptr<MediatorBase> mediator = it->second;
    mediators.erase(it);
    if (mediators.empty())
        kept_.erase(found);
    mediator->OnRemove();
}

// Silent when the view has no such mediator, for instance before its Awake.
void MediationBinder::EnableMediator(const MediatedView& view, std::type_index mediatorType)
{
    if (const auto mediator = FindMediator(view, mediatorType))
        mediator->OnEnabled();
}

void MediationBinder::DisableMediator(const MediatedView& view, std::type_index mediatorType)
{
    if (const auto mediator = FindMediator(view, mediatorType))
        mediator->OnDisabled();
}

void MediationBinder::ThrowNullMediatorError(std::type_index viewType, std::type_index mediatorType)
{
    throw MediationException("The view: " + TypeName(viewType) + " is mapped to mediator: " + TypeName(mediatorType) +
                                 ". Adding the mediator gave nothing: perhaps " + ShortTypeName(mediatorType) +
                                 " is not a mediator class.",
                             MediationExceptionType::NullMediator);
}

} // namespace inject
