/*
 * Sets up, starts, launches and tears down an injection scope tied to a root scene object.
 * Initialize must come first, because it fills the members the other steps call through;
 * StartContext then runs the bindings, and Launch fires the start event and signal. View events go
 * straight to the mediation binder, and OnRemove drops the bindings and expires the lifetime
 * token.
 */
#include "framework/context/MVCContext.h"

#include "engine/Log.h"
#include "framework/process/IProcessProvider.h"
#include "framework/process/IUpdateProvider.h"
#include "framework/process/ProcessProvider.h"
#include "framework/process/UpdateProvider.h"
#include "framework/view/IMVCMediationBinder.h"
#include "framework/view/MVCView.h"
#include "framework/view/MvcMediationBinder.h"
#include "inject/ContextKeys.h"
#include "inject/Unowned.h"

namespace framework {

// The number is not read; only the pointer's existence counts. Tokens are weak, so resetting this
// one owner expires them.
MVCContext::MVCContext() : lifetime_(std::make_shared<const int>(0)) {}

MVCContext::MVCContext(engine::GameObject& root) : MVCContext()
{
    // Called from a constructor, so the virtual steps inside resolve to this class; overrides in a
    // derived context do not run.
    Initialize(root);
}

MVCContext::~MVCContext() = default;

void MVCContext::Initialize(engine::GameObject& root)
{
    inject::Context* first = FirstContext();
    // A first context without a context view, such as an InjectableDataAssetContext, gives up its
    // place instead of being joined.
    if (first == nullptr)
        SetFirstContext(this);
    else if (first->HasContextView())
        first->AddContext(*this);
    else
        SetFirstContext(this);
    // Recorded before the core parts, since instantiateCoreComponents binds ContextView only when
    // this handle is filled.
    rootObject_.Reset(&root);
    SetContextView(root.weak_from_this());
    addCoreComponents();
    instantiateCoreComponents();
}

void MVCContext::addCoreComponents()
{
    inject::InjectionBinder& binder = GetInjectionBinder();
    // Bound into itself without owning itself.
    binder.Bind<inject::InjectionBinder, inject::IInstanceProvider>().ToValue(inject::Unowned(binder)).ToInject(false);
    // An owning pointer here would form a cycle through the binder and keep the context from being
    // freed.
    binder.Bind<MVCContext, inject::Context>().ToValue(inject::Unowned(*this)).ToInject(false).ToName(inject::ContextKeys::Context);
    binder.Bind<inject::CommandBinder>().ToSingleton();
    binder.Bind<IMVCMediationBinder>().To<MvcMediationBinder>().ToSingleton();
    binder.Bind<inject::EventDispatcher>();
    binder.Bind<inject::EventDispatcher>().ToSingleton().ToName(inject::ContextKeys::ContextDispatcher);
    binder.Bind<inject::EventSequencer>().ToSingleton();
    binder.Bind<IUpdateProvider>().To<UpdateProvider>().ToSingleton();
    binder.Bind<IProcessProvider>().To<ProcessProvider>().ToSingleton();
}

void MVCContext::instantiateCoreComponents()
{
    inject::InjectionBinder& binder = GetInjectionBinder();
    binder.Bind<framework::CoreContextSignals>().ToSingleton();
    coreContextSignals = binder.GetInstance<framework::CoreContextSignals>();
    // The scene owns the root object; the binding must not.
    if (engine::GameObject* root = rootObject_.Get())
        binder.Bind<engine::GameObject>().ToValue(inject::Unowned(*root)).ToInject(false).ToName(inject::ContextKeys::ContextView);
    commandBinder = binder.GetInstance<inject::CommandBinder>();
    mediationBinder = binder.GetInstance<IMVCMediationBinder>();
    dispatcher = binder.GetInstance<inject::EventDispatcher>(inject::ContextKeys::ContextDispatcher);
    sequencer = binder.GetInstance<inject::EventSequencer>();
    updateProvider = binder.GetInstance<IUpdateProvider>();
    processProvider = binder.GetInstance<IProcessProvider>();
    // Hooks commands and sequences to the dispatcher, so that event 0 from Launch reaches them.
    dispatcher->AddTriggerable(commandBinder);
    dispatcher->AddTriggerable(sequencer);
}

MVCContext& MVCContext::StartContext()
{
    mapBindings();
    // Comes after mapBindings so that the root is injected with the game's own bindings in place.
    postBindings();
    return *this;
}

void MVCContext::mapBindings() {}

void MVCContext::postBindings()
{
    mediationBinder->ActivateRoot(rootObject_.Get());
}

void MVCContext::Launch()
{
    dispatcher->Dispatch(0);
    coreContextSignals->Start.Dispatch();
}

void MVCContext::OnRemove()
{
    // Runs are stopped while the bindings still exist. The pointer is null when Initialize did not
    // get as far as fetching it.
    if (commandBinder)
        commandBinder->OnRemove();
    UnbindAllBinder();
    lifetime_.reset();
}

void MVCContext::UnbindAllBinder()
{
    // commandBinder outlives its own binding because the member shares ownership, so it can still
    // be cleared next.
    GetInjectionBinder().UnbindAllLocal();
    if (commandBinder)
        commandBinder->UnbindAll();
}

// Like the three forwarders below, needs Initialize to have set mediationBinder.
void MVCContext::AddView(const std::shared_ptr<MVCView>& view)
{
    mediationBinder->Trigger(inject::MediationEvent::Awake, view);
}

void MVCContext::RemoveView(const std::shared_ptr<MVCView>& view)
{
    mediationBinder->Trigger(inject::MediationEvent::Destroyed, view);
}

void MVCContext::EnableView(const std::shared_ptr<MVCView>& view)
{
    mediationBinder->Trigger(inject::MediationEvent::Enabled, view);
}

void MVCContext::DisableView(const std::shared_ptr<MVCView>& view)
{
    mediationBinder->Trigger(inject::MediationEvent::Disabled, view);
}

} // namespace framework
