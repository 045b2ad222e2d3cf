/*
 * Builds a ready-to-use injection scope for data assets within its constructor: it joins or
 * becomes the first context, binds its parts, then fetches the binder that callers use.
 */
#include "framework/context/InjectableDataAssetContext.h"

#include "framework/context/DataAssetBinder.h"
#include "inject/ContextKeys.h"
#include "inject/Unowned.h"

namespace framework {

InjectableDataAssetContext::InjectableDataAssetContext()
{
    inject::Context* first = FirstContext();
    // Only a first context with a context view is joined; one without is replaced. This context
    // sets no view, so when it is first, a later context following the same rule takes its place.
    if (first == nullptr)
        SetFirstContext(this);
    else if (first->HasContextView())
        first->AddContext(*this);
    else
        SetFirstContext(this);
    // No context view: this context has no scene object.
    addCoreComponents();
    instantiateCoreComponents();
}

InjectableDataAssetContext::~InjectableDataAssetContext()
{
    // The binding is CrossContext, so it could otherwise outlast this context.
    GetInjectionBinder().Unbind<IDataAssetBinder>();
    if (IsJoined())
        if (inject::Context* first = FirstContext(); first != nullptr && first != this)
            first->RemoveContext(*this);
}

void InjectableDataAssetContext::addCoreComponents()
{
    inject::InjectionBinder& binder = GetInjectionBinder();
    binder.Bind<inject::InjectionBinder, inject::IInstanceProvider>().ToValue(inject::Unowned(binder)).ToInject(false);
    binder.Bind<inject::Context>().ToValue(inject::Unowned<inject::Context>(*this)).ToInject(false).ToName(inject::ContextKeys::Context);
    binder.Bind<IDataAssetBinder>().To<DataAssetBinder>().ToSingleton().CrossContext();
}

void InjectableDataAssetContext::instantiateCoreComponents()
{
    // Must follow addCoreComponents, which binds the interface asked for here.
    dataAssetBinder = GetInjectionBinder().GetInstance<IDataAssetBinder>();
}

} // namespace framework
