/*
 * Fills the user-interface context's bindings in a fixed order: the base context's, the shared
 * signals, the screens, the panel mediations collected in ShellExtensions, and last the commands
 * that two game signals trigger.
 */
#include "game/boot/UIContext.h"

#include "framework/context/BindingExtension.h"
#include "framework/view/IMVCMediationBinder.h"
#include "game/boot/ShellExtensions.h"
#include "game/boot/TutorialCompletedCommand.h"
#include "game/model/SetHapticSettingsCommand.h"
#include "game/screens/RegisterScreenTypes.h"
#include "game/signals/TopBarSignals.h"

namespace game {

void UIContext::mapBindings() {
    using framework::BindingExtension;
    BaseUIContext::mapBindings();
    inject::InjectionBinder& binder = GetInjectionBinder();
    // The returned signals are kept because the command bindings below dereference GameSignals to
    // reach TutorialCompleted and SetHapticSettings; binding those commands earlier would use a
    // null pointer.
    GameSignals = BindingExtension::BindCrossContextSingletonSafely<game::GameSignals>(binder);
    BindingExtension::BindCrossContextSingletonSafely<TopBarSignals>(binder);
    BindScreens(binder, *mediationBinder);
    // The panels of the shell, the meta game and the levels, in the order they were added.
    for (const auto& mediation : ShellExtensions::Instance().panelMediations)
        if (mediation) mediation(*mediationBinder);
    commandBinder->Bind(GameSignals->TutorialCompleted).To<TutorialCompletedCommand>();
    commandBinder->Bind(GameSignals->SetHapticSettings).To<SetHapticSettingsCommand>();
}

} // namespace game
