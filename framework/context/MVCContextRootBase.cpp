/*
 * Creates a root's context on Awake or on an earlier call to context(), launches it on Start and
 * removes it on destruction. A failed creation is remembered in failed_, which blocks later
 * attempts and the launch. creating_ marks the time when creation is under way.
 */
#include "framework/context/MVCContextRootBase.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/context/MVCContext.h"

namespace framework {

namespace {

void RemoveFromFirst(MVCContext& context)
{
    if (inject::Context* first = inject::Context::FirstContext())
        first->RemoveContext(context);
}

} // namespace

// context_, failed_ and creating_ are not copied, so the copy starts from their defaults and can
// build its own context.
MVCContextRootBase::MVCContextRootBase(const MVCContextRootBase& other)
    : engine::Component(other),
      IMVCRoot(other),
      inject::Injectable(other),
      requiresContext(other.requiresContext),
      registeredWithContext(other.registeredWithContext),
      autoRegisterWithContext(other.autoRegisterWithContext)
{
}

MVCContextRootBase::~MVCContextRootBase() = default;

std::shared_ptr<MVCContext> MVCContextRootBase::context()
{
    // During creation this gives null until InitializeContext has called SetContext, then the
    // context still being built, rather than starting a second one.
    if (!context_ && !failed_ && !creating_)
        CreateContext();
    return failed_ ? nullptr : context_;
}

void MVCContextRootBase::SetContext(std::shared_ptr<MVCContext> context)
{
    context_ = std::move(context);
}

const std::string& MVCContextRootBase::RootName() const
{
    return gameObject() != nullptr ? gameObject()->name : name;
}

void MVCContextRootBase::CreateContext()
{
    creating_ = true;
    try {
        InitializeContext();
    } catch (const std::exception& error) {
        // A half-bound context must not stay joined or be launched.
        engine::Log::Error(error.what(), this);
        failed_ = true;
        // context_ still holds the object although MVCContextRoot has already reset its typed
        // pointer, so it can be removed before it is freed.
        if (context_)
            RemoveFromFirst(*context_);
        context_.reset();
    }
    creating_ = false;
}

void MVCContextRootBase::Awake()
{
    if (!context_ && !failed_)
        CreateContext();
}

void MVCContextRootBase::Start()
{
    const std::shared_ptr<MVCContext> launched = context();
    if (!launched)
        return;
    // The local pointer keeps the context alive through Launch, even if something it triggers
    // replaces context_.
    launched->Launch();
    AfterLaunchContext();
}

void MVCContextRootBase::OnDestroy()
{
    // The field, not the getter: teardown must never build a context.
    if (context_)
        RemoveFromFirst(*context_);
}

void MVCContextRootBase::AfterLaunchContext() {}

} // namespace framework
