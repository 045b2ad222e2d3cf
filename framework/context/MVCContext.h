#pragma once
#include <memory>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/context/CoreContextSignals.h"
#include "inject/CommandBinder.h"
#include "inject/Context.h"
#include "inject/EventDispatcher.h"
#include "inject/EventSequencer.h"

namespace framework {

class IMVCMediationBinder;
class IProcessProvider;
class IUpdateProvider;
class MVCView;

// Base of every game context: an injection scope with its command binder, mediation binder,
// dispatcher and its own update and process providers. Made by exactly one root.
class MVCContext : public inject::Context {
public:
    // Constructs the base only; the root calls Initialize.
    MVCContext();
    // Constructs and initializes with the root's scene object.
    explicit MVCContext(engine::GameObject& root);
    ~MVCContext() override;

    // Joins or becomes the first context, records the root, binds and fetches the core parts.
    void Initialize(engine::GameObject& root);
    // Runs mapBindings, then postBindings.
    MVCContext& StartContext();
    // Dispatches the start event (0) on the dispatcher, then CoreContextSignals.Start.
    virtual void Launch();
    // Where a game context binds its models, commands and mediators; empty here.
    virtual void mapBindings();
    // Injects the root component on the context view.
    virtual void postBindings();
    // Stops this context's commands and runs, drops its local and command bindings, and
    // expires its lifetime token. An override calls the base first.
    void OnRemove() override;
    // Drops every local injection binding, then every command binding.
    void UnbindAllBinder();

    // A registered view's events, passed on to the mediation binder.
    void AddView(const std::shared_ptr<MVCView>& view);
    void RemoveView(const std::shared_ptr<MVCView>& view);
    void EnableView(const std::shared_ptr<MVCView>& view);
    void DisableView(const std::shared_ptr<MVCView>& view);

    // The instance bound to T (optionally under a name), or null when unbound.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetComponent(std::string_view name = {})
    {
        return GetInjectionBinder().TryGetInstance<T>(name);
    }

    // Expires when the context is removed or freed: late callbacks (delays, adverts) hold it
    // as their owner so that they never reach a removed context.
    [[nodiscard]] std::weak_ptr<const void> LifetimeToken() const { return lifetime_; }
    // True until the context is removed.
    [[nodiscard]] bool IsAlive() const { return lifetime_ != nullptr; }
    // The scene object of the root that made the context.
    [[nodiscard]] engine::GameObject* RootObject() const { return rootObject_.Get(); }

    std::shared_ptr<IMVCMediationBinder> mediationBinder;
    std::shared_ptr<inject::CommandBinder> commandBinder;
    std::shared_ptr<inject::EventDispatcher> dispatcher;
    std::shared_ptr<inject::EventSequencer> sequencer;
    std::shared_ptr<IUpdateProvider> updateProvider;
    std::shared_ptr<IProcessProvider> processProvider;
    std::shared_ptr<framework::CoreContextSignals> coreContextSignals;

protected:
    // Binds the core parts on the context's own binder (all local).
    virtual void addCoreComponents();
    // Fetches the core parts and wires the dispatcher.
    virtual void instantiateCoreComponents();

private:
    engine::Handle<engine::GameObject> rootObject_;
    std::shared_ptr<const int> lifetime_;
};

} // namespace framework
