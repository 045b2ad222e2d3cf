#pragma once
#include <memory>

#include "inject/MediationBinder.h"

namespace engine {
class GameObject;
}

namespace framework {

class MVCView;

// A context's mediation binder: the platform's binder, with the framework's warning for
// unbound views and the injection of the root component.
class IMVCMediationBinder : public inject::MediationBinder {
public:
    using inject::MediationBinder::Trigger;

    // Passes a registered view's event to its mediators; warns when the view's class is unbound.
    virtual bool Trigger(inject::MediationEvent event, const std::shared_ptr<MVCView>& view) = 0;
    // Injects the root component on the root object; logs when the object is missing.
    virtual void ActivateRoot(engine::GameObject* root) = 0;
};

} // namespace framework
