#pragma once
#include <memory>
#include <type_traits>

#include "engine/GameObject.h"
#include "framework/context/MVCContext.h"
#include "framework/context/MVCContextRootBase.h"

namespace framework {

// The root of one context type. Game roots derive from it and register themselves with
// the type registry under their own name.
template <class TContext>
class MVCContextRoot : public MVCContextRootBase {
    static_assert(std::is_base_of_v<MVCContext, TContext>, "a root makes an MVCContext");

public:
    MVCContextRoot() = default;
    // A copy is a new root without a context.
    MVCContextRoot(const MVCContextRoot& other) : MVCContextRootBase(other) {}

    // The context as its own type; null before it is made.
    [[nodiscard]] const std::shared_ptr<TContext>& TypedContext() const { return _typedContext; }

protected:
    void InitializeContext() override
    {
        BeforeCreateContext();
        _typedContext = std::make_shared<TContext>();
        SetContext(_typedContext);
        try {
            _typedContext->Initialize(*gameObject());
            AfterCreateBeforeStartContext();
            _typedContext->StartContext();
            AfterStartBeforeLaunchContext();
        } catch (...) {
            _typedContext.reset();
            throw;
        }
    }

    // Runs before the context is made (persistent roots keep their object alive here).
    virtual void BeforeCreateContext() {}
    // Runs after Initialize, before the bindings.
    virtual void AfterCreateBeforeStartContext() {}
    // Runs after the bindings, before the launch.
    virtual void AfterStartBeforeLaunchContext() {}

    std::shared_ptr<TContext> _typedContext;
};

} // namespace framework
