/*
 * Groups contexts by letting a joining one take over the shared binder and dispatcher of the
 * context it joins. One process-wide pointer, which owns nothing, marks the first context.
 */
#include "inject/Context.h"

namespace inject {

namespace {

Context* firstContext = nullptr;

} // namespace

Context::Context()
    : injectionBinder_(std::make_shared<InjectionBinder>()), crossContextDispatcher_(std::make_shared<EventDispatcher>())
{
}

Context::~Context()
{
    // Keeps FirstContext from returning a destroyed object; another context's destruction leaves
    // the pointer alone.
    if (firstContext == this)
        firstContext = nullptr;
}

Context* Context::FirstContext()
{
    return firstContext;
}

void Context::SetFirstContext(Context* context)
{
    firstContext = context;
}

void Context::AddContext(Context& context)
{
    if (&context == this)
        return;
    context.injectionBinder_->SetSharedBinder(injectionBinder_->SharedBinder());
    context.crossContextDispatcher_ = crossContextDispatcher_;
    context.joined_ = true;
}

void Context::RemoveContext(Context& context)
{
    context.joined_ = false;
    if (&context == firstContext) {
        // Its bindings stay for the contexts that joined it; the next context to start becomes first.
        firstContext = nullptr;
        return;
    }
    // Runs after joined_ is cleared, so an override already sees IsJoined as false.
    context.OnRemove();
}

void Context::OnRemove() {}

void Context::SetContextView(std::weak_ptr<void> view)
{
    contextView_ = std::move(view);
    hasContextView_ = true;
}

} // namespace inject
