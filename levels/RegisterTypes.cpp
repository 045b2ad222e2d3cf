/*
 * Connects the levels to the engine and the shell in one call. Component types go into the type
 * registry under text names, panel bindings are queued as steps for the shell, and the scripted
 * player is stored as a factory. Nothing is bound or played here; that happens when the stored
 * functions are called.
 */
#include "levels/RegisterTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/view/IMVCMediationBinder.h"
#include "game/boot/ShellExtensions.h"
#include "levels/common/ControlPanelV1View.h"
#include "levels/common/CuttableTreeView.h"
#include "levels/common/DestroyerMachineV1View.h"
#include "levels/common/MachineButton.h"
#include "levels/common/MachineCutterButton.h"
#include "levels/common/MachineGrabberButton.h"
#include "levels/common/MachineJoystick.h"
#include "levels/common/MachineSubPartsV1.h"
#include "levels/common/MachineSubPartsV2.h"
#include "game/helpers/ScriptedPlayer.h"
#include "levels/level01/Level01Autoplay.h"
#include "levels/level01/Level01Root.h"
#include "levels/level01/Level01TutorialScreensMediator.h"
#include "levels/level01/Level01TutorialScreensView.h"

namespace levels {

namespace {

// Parts that are not tied to one level. The strings are the names files refer to, so changing one
// means changing those files too.
void RegisterCommon(engine::TypeRegistry& registry) {
    registry.Register<MachineJoystick>("MachineJoystick");
    registry.Register<MachineButton>("MachineButton");
    registry.Register<MachineGrabberButton>("MachineGrabberButton");
    registry.Register<MachineCutterButton>("MachineCutterButton");
    registry.Register<MachineSubPartsV1>("MachineSubPartsV1");
    registry.Register<MachineSubPartsV2>("MachineSubPartsV2");
    registry.Register<ControlPanelV1View>("ControlPanelV1View");
    registry.Register<DestroyerMachineV1View>("DestroyerMachineV1View");
    registry.Register<CuttableTreeView>("CuttableTreeView");
}

void RegisterLevel01(engine::TypeRegistry& registry, std::vector<game::ShellExtensions::MediationStep>& panels) {
    registry.Register<Level01Root>("Level01Root");
    registry.Register<Level01TutorialScreensView>("Level01TutorialScreensView");
    // The step captures nothing and gets its binder as an argument, so it can be stored before a
    // binder exists.
    panels.push_back([](framework::IMVCMediationBinder& binder) {
        binder.Bind<Level01TutorialScreensView>().To<Level01TutorialScreensMediator>();
    });
    // Each call of the factory makes a new player.
    game::ScriptedPlayer::Register("Level01", [] { return std::make_unique<Level01Autoplay>(); });
}

} // namespace

void RegisterTypes() {
    // A second call would append the panel steps to the shared list again, so repeats return
    // early.
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = engine::TypeRegistry::Instance();
    auto& panels = game::ShellExtensions::Instance().panelMediations;
    RegisterCommon(registry);
    RegisterLevel01(registry, panels);
}

} // namespace levels
