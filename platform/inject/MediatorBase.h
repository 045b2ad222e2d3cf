#pragma once
#include "inject/Injectable.h"

namespace inject {

// The untyped mediator: the steps a mediation binder takes it through.
class MediatorBase : public Injectable {
public:
    ~MediatorBase() override;

    // Runs right after creation, before the mediator is injected.
    virtual void PreRegister();
    // Runs once the mediator (and an injectable view) is injected: subscribe here.
    virtual void OnRegister();
    // Runs when the view is destroyed: unsubscribe exactly what OnRegister added.
    virtual void OnRemove();
    // Runs when the view is enabled.
    virtual void OnEnabled();
    // Runs when the view is disabled.
    virtual void OnDisabled();
};

} // namespace inject
