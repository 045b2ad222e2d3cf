#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "inject/Injectable.h"

namespace framework {

class MVCContext;

// Base of every view: registers with the context of the nearest root among its parents
// (at most 100 levels up), which gives it its mediators, and reports its enable, disable
// and destruction to that context.
class MVCView : public engine::Component, public inject::Injectable {
public:
    // How a view finds its context; every view bubbles up through its parents.
    enum class InititializationType { Bubble = 0, Singleton = 1 };
    // What a view reports to its context.
    enum class OperationType { Add = 0, Remove = 1, Enable = 2, Disable = 3 };

    MVCView() = default;
    // A copy is a new, unregistered view.
    MVCView(const MVCView& other);
    ~MVCView() override;

    // Registers now (views whose automatic registration is off, such as panels).
    void Initialize();

    // Inject the view itself when its mediator is made.
    [[nodiscard]] virtual bool IsInjectable() const { return isInjectable_; }
    void SetInjectable(bool value) { isInjectable_ = value; }
    [[nodiscard]] bool requiresContext() const { return _requiresContext; }
    void SetRequiresContext(bool value) { _requiresContext = value; }
    [[nodiscard]] bool registeredWithContext() const { return registeredWithContext_; }
    [[nodiscard]] bool autoRegisterWithContext() const { return registerWithContext; }
    void SetAutoRegisterWithContext(bool value) { registerWithContext = value; }
    // Enabled and active in the hierarchy.
    [[nodiscard]] bool shouldRegister() const;
    [[nodiscard]] InititializationType initType() const { return InititializationType::Bubble; }
    // The context the view registered with; null before.
    [[nodiscard]] const std::shared_ptr<MVCContext>& RegisteredContext() const { return context_; }
    // "Name (Class)", as the binder's warning shows a view.
    [[nodiscard]] std::string ToString() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void Fields(F& f)
    {
        f.Field("_showDebug", &MVCView::_showDebug);
        f.Field("registerWithContext", &MVCView::registerWithContext);
    }

    bool _showDebug = false;
    bool _requiresContext = true;
    bool registerWithContext = true;

protected:
    // Finds the context (for Add) and passes the operation to it.
    void StartContextOperation(OperationType operation);

private:
    [[nodiscard]] std::shared_ptr<MVCContext> FindContext() const;

    bool isInjectable_ = false;
    bool registeredWithContext_ = false;
    // Held so that the mediators it registered with outlive its root while it lives.
    std::shared_ptr<MVCContext> context_;
};

} // namespace framework
