/*
 * Wires the level's signals, model, mediators and cut command on top of the base level context,
 * and sets the progression target just before the level starts.
 */
#include "levels/level01/Level01Context.h"

#include "framework/context/BindingExtension.h"
#include "framework/view/IMVCMediationBinder.h"
#include "game/haptics/HapticContinuesCommand.h"
#include "levels/common/ControlPanelV1View.h"
#include "levels/common/CuttableTreeView.h"
#include "levels/common/DestroyerMachineV1View.h"
#include "levels/level01/ControlPanelV1Mediator.h"
#include "levels/level01/CutV1Command.h"
#include "levels/level01/CuttableTreeMediator.h"
#include "levels/level01/DestroyerMachineV1Mediator.h"
#include "levels/level01/Level01Model.h"

namespace levels {

void Level01Context::mapBindings() {
    using framework::BindingExtension;
    LevelBaseContext::mapBindings();
    inject::InjectionBinder& binder = GetInjectionBinder();
    // Bound before the command binding below, which reads the Cut signal through this pointer.
    DestroyerMachineSignals = BindingExtension::BindCrossContextSingletonSafely<levels::DestroyerMachineSignals>(binder);
    // A singleton, so the mediators and the cut command share one tree list and one selection.
    Model = BindingExtension::BindSingletonSafely<ILevel01Model, Level01Model>(binder);
    mediationBinder->Bind<ControlPanelV1View>().To<ControlPanelV1Mediator>();
    mediationBinder->Bind<DestroyerMachineV1View>().To<DestroyerMachineV1Mediator>();
    mediationBinder->Bind<CuttableTreeView>().To<CuttableTreeMediator>();
    // Both on every cut step, not as a sequence.
    commandBinder->Bind(DestroyerMachineSignals->Cut).To<CutV1Command>().To<game::HapticContinuesCommand>();
}

void Level01Context::Launch() {
    // The tree mediators must have registered by now: with three trees in the list, the final
    // progression is 3. It runs before the base launch so that the level starts with its target
    // set.
    Model->InitFinalProgression();
    LevelBaseContext::Launch();
}

} // namespace levels
