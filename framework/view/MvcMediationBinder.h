#pragma once
#include "framework/view/IMVCMediationBinder.h"

namespace framework {

// The mediation binder every context binds.
class MvcMediationBinder : public IMVCMediationBinder {
public:
    // Takes the context's injection binder.
    void InjectMembers(inject::Injector& injector) override;
    bool Trigger(inject::MediationEvent event, const std::shared_ptr<MVCView>& view) override;
    void ActivateRoot(engine::GameObject* root) override;

    std::shared_ptr<inject::InjectionBinder> injectionBinder;
};

} // namespace framework
