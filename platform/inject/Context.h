#pragma once
#include <memory>

#include "inject/BindingMap.h"
#include "inject/EventDispatcher.h"
#include "inject/InjectionBinder.h"

namespace inject {

// The injection scope beneath every game context: its own injection binder, the binder and
// dispatcher shared with the contexts joined to the first context, and its context view.
class Context {
public:
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    // The process-wide first context, or null.
    [[nodiscard]] static Context* FirstContext();
    // Makes a context the first context (null clears the reference).
    static void SetFirstContext(Context* context);

    // Joins a context to this one: it shares this context's cross-context binder and dispatcher.
    virtual void AddContext(Context& context);
    // Removes a context: drops its cross-context link; the first context is only forgotten,
    // any other runs its OnRemove.
    virtual void RemoveContext(Context& context);
    // Runs when a joined context is removed; game contexts drop their commands and local bindings here.
    virtual void OnRemove();

    // Sets the context view (the root's scene object), held weakly.
    void SetContextView(std::weak_ptr<void> view);
    // The context view; may have expired.
    [[nodiscard]] const std::weak_ptr<void>& GetContextView() const { return contextView_; }
    // True once a context view was set, even if its object is gone since.
    [[nodiscard]] bool HasContextView() const { return hasContextView_; }

    // The context's own injection binder.
    [[nodiscard]] InjectionBinder& GetInjectionBinder() { return *injectionBinder_; }
    // The injection binder, shared for binding it as a value.
    [[nodiscard]] const std::shared_ptr<InjectionBinder>& InjectionBinderPtr() const { return injectionBinder_; }
    // The dispatcher shared by every joined context.
    [[nodiscard]] const std::shared_ptr<EventDispatcher>& CrossContextDispatcher() const { return crossContextDispatcher_; }
    // True while this context shares another context's binder (added, not yet removed).
    [[nodiscard]] bool IsJoined() const { return joined_; }

private:
    std::shared_ptr<InjectionBinder> injectionBinder_;
    std::shared_ptr<EventDispatcher> crossContextDispatcher_;
    std::weak_ptr<void> contextView_;
    bool hasContextView_ = false;
    bool joined_ = false;
};

} // namespace inject
