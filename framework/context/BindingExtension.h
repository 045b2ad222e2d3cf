#pragma once
#include <memory>

#include "inject/InjectionBinder.h"

namespace framework {

// Bind-if-absent: a type is bound only when no binding of it is visible (local or shared),
// and the caller always gets the instance that is bound now. So every context may declare
// the shared models it uses while one instance exists for the run.
class BindingExtension {
public:
    // TDirect as a cross-context singleton; the bound instance.
    template <class TDirect>
    static std::shared_ptr<TDirect> BindCrossContextSingletonSafely(inject::InjectionBinder& binder)
    {
        if (binder.GetBinding<TDirect>() == nullptr)
            binder.Bind<TDirect>().ToSingleton().CrossContext();
        return binder.GetInstance<TDirect>();
    }
    // TAbstract to TConcrete as a cross-context singleton; the instance bound to TAbstract.
    template <class TAbstract, class TConcrete>
    static std::shared_ptr<TAbstract> BindCrossContextSingletonSafely(inject::InjectionBinder& binder)
    {
        if (binder.GetBinding<TAbstract>() == nullptr)
            binder.Bind<TAbstract>().template To<TConcrete>().ToSingleton().CrossContext();
        return binder.GetInstance<TAbstract>();
    }
    // TDirect as a singleton local to the context; the bound instance.
    template <class TDirect>
    static std::shared_ptr<TDirect> BindSingletonSafely(inject::InjectionBinder& binder)
    {
        if (binder.GetBinding<TDirect>() == nullptr)
            binder.Bind<TDirect>().ToSingleton();
        return binder.GetInstance<TDirect>();
    }
    // TAbstract to TConcrete as a local singleton; the instance bound to TAbstract.
    template <class TAbstract, class TConcrete>
    static std::shared_ptr<TAbstract> BindSingletonSafely(inject::InjectionBinder& binder)
    {
        if (binder.GetBinding<TAbstract>() == nullptr)
            binder.Bind<TAbstract>().template To<TConcrete>().ToSingleton();
        return binder.GetInstance<TAbstract>();
    }
    // TDirect to the given object, shared by every context; the bound instance.
    template <class TDirect>
    static std::shared_ptr<TDirect> BindCrossContextSingletonSafely(inject::InjectionBinder& binder, std::shared_ptr<TDirect> value)
    {
        if (binder.GetBinding<TDirect>() == nullptr)
            binder.Bind<TDirect>().ToValue(std::move(value)).CrossContext();
        return binder.GetInstance<TDirect>();
    }
    // TDirect to the given object, local to the context; the bound instance.
    template <class TDirect>
    static std::shared_ptr<TDirect> BindSingletonSafely(inject::InjectionBinder& binder, std::shared_ptr<TDirect> value)
    {
        if (binder.GetBinding<TDirect>() == nullptr)
            binder.Bind<TDirect>().ToValue(std::move(value));
        return binder.GetInstance<TDirect>();
    }
};

} // namespace framework
