/*
 * Ties a view's engine callbacks to the context that serves it. Awake and Start both try to
 * register, so a view not ready at the first gets a second chance at the other, while Initialize
 * registers on request. Registering walks up the parents to a root, keeps that root's context in
 * context_ and hands the view over. From then on enable, disable and destroy go to the kept
 * context without a new search, and registeredWithContext_ decides whether they are reported.
 */
#include "framework/view/MVCView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/context/IMVCRoot.h"
#include "framework/context/MVCContext.h"
#include "inject/TypeName.h"

namespace framework {

namespace {

// Counts parents examined: a root on the 100th parent is found, one on the 101st is not.
constexpr int kMaxSearchDepth = 100;

} // namespace

// context_ and registeredWithContext_ are left at their defaults on purpose, so a new member that
// must survive copying has to be added to this list.
MVCView::MVCView(const MVCView& other)
    : engine::Component(other),
      inject::Injectable(other),
      _showDebug(other._showDebug),
      _requiresContext(other._requiresContext),
      registerWithContext(other.registerWithContext),
      isInjectable_(other.isInjectable_)
{
}

MVCView::~MVCView() = default;

bool MVCView::shouldRegister() const
{
    return enabled() && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

std::string MVCView::ToString() const
{
    const std::string objectName = gameObject() != nullptr ? gameObject()->name : name;
    return objectName + " (" + inject::TypeName(typeid(*this)) + ")";
}

void MVCView::Initialize()
{
    if (registeredWithContext_) {
        engine::Log::Warning("You are trying to register a view that has already been registered with context!", gameObject());
        return;
    }
    StartContextOperation(OperationType::Add);
}

std::shared_ptr<MVCContext> MVCView::FindContext() const
{
    // The view's own object is not searched: a view on a root's object never registers.
    engine::Transform* parent = transform()->parent();
    // The loop header moves to the next parent, so the continue below still counts the level.
    for (int searched = 0; parent != nullptr && searched < kMaxSearchDepth; ++searched, parent = parent->parent()) {
        auto* root = parent->gameObject()->GetComponent<IMVCRoot>();
        if (root == nullptr)
            continue;
        if (_showDebug)
            engine::Log::Info("Root found = " + root->RootName(), gameObject());
        std::shared_ptr<MVCContext> found = root->context();
        if (found && _showDebug)
            engine::Log::Info("Context found", gameObject());
        // The nearest root ends the search even when its context is null; roots further up are not
        // tried.
        return found;
    }
    return nullptr;
}

void MVCView::StartContextOperation(OperationType operation)
{
    if (operation != OperationType::Add) {
        // The context it registered with holds its mediators, wherever the view is now.
        if (!context_)
            return;
        // The context takes a shared pointer, so the view must already be owned by a shared_ptr
        // here.
        const auto self = std::static_pointer_cast<MVCView>(shared_from_this());
        if (operation == OperationType::Remove)
            context_->RemoveView(self);
        else if (operation == OperationType::Enable)
            context_->EnableView(self);
        else
            context_->DisableView(self);
        return;
    }
    std::shared_ptr<MVCContext> found = FindContext();
    if (!found) {
        engine::Log::Error("Context cannot be found by " + (gameObject() != nullptr ? gameObject()->name : name), gameObject());
        // The view stays unregistered after this, so a failure in Awake can still be made good in
        // Start.
        return;
    }
    // Set before AddView so that code running inside that call can already read
    // RegisteredContext(); registeredWithContext() turns true only after AddView returns.
    context_ = found;
    context_->AddView(std::static_pointer_cast<MVCView>(shared_from_this()));
    registeredWithContext_ = true;
}

void MVCView::Awake()
{
    if (autoRegisterWithContext() && !registeredWithContext_ && shouldRegister())
        StartContextOperation(OperationType::Add);
}

void MVCView::Start()
{
    if (autoRegisterWithContext() && !registeredWithContext_ && shouldRegister())
        StartContextOperation(OperationType::Add);
}

void MVCView::OnDestroy()
{
    if (registeredWithContext_)
        StartContextOperation(OperationType::Remove);
}

void MVCView::OnEnable()
{
    // An enable that comes before registration is dropped.
    if (registeredWithContext_)
        StartContextOperation(OperationType::Enable);
}

void MVCView::OnDisable()
{
    if (registeredWithContext_)
        StartContextOperation(OperationType::Disable);
}

} // namespace framework
