#pragma once
#include "inject/InjectionBinder.h"

namespace framework {
class IMVCMediationBinder;
}

namespace game {

// Makes the general panels' views and the interface effects known to template files.
void RegisterScreenTypes();
// The user-interface context's part for the general panels: their mediators and the models they share.
void BindScreens(inject::InjectionBinder& binder, framework::IMVCMediationBinder& mediationBinder);

} // namespace game
