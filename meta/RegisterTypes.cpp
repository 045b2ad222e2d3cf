/*
 * Connects the meta game to the rest of the program. It gives the component and data types text
 * names in the type registry, then fills the shell's hooks with functions that bind the signals,
 * the model, the commands and the view mediators. Those functions do nothing until the shell calls
 * them with a binder or binding, so this has to run before the shell builds the contexts that need
 * them.
 */
#include "meta/RegisterTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/context/BindingExtension.h"
#include "framework/view/IMVCMediationBinder.h"
#include "engine/Resources.h"
#include "game/boot/ShellExtensions.h"
#include "meta/CD_IslandList.h"
#include "meta/CheckMetaAutoTransitionCommand.h"
#include "meta/LoadMetaCommand.h"
#include "meta/MetaAutoplay.h"
#include "meta/MetaButtonScreensMediator.h"
#include "meta/MetaButtonScreensView.h"
#include "meta/MetaModel.h"
#include "meta/MetaSignals.h"
#include "meta/PreLevelSuccessUpdateMetaDataCommand.h"
#include "meta/QuitMetaCommand.h"
#include "meta/CustomizationItem.h"
#include "meta/CustomizationTab.h"
#include "meta/HoldButtonEvents.h"
#include "meta/IslandView.h"
#include "meta/MetaBaseScreensMediator.h"
#include "meta/MetaBaseScreensView.h"
#include "meta/MetaCameraView.h"
#include "meta/MetaChangeIslandTutorialScreensMediator.h"
#include "meta/MetaChangeIslandTutorialScreensView.h"
#include "meta/MetaCustomizationScreensMediator.h"
#include "meta/MetaCustomizationScreensView.h"
#include "meta/MetaExtraCurrencyButtonScreensMediator.h"
#include "meta/MetaExtraCurrencyButtonScreensView.h"
#include "meta/MetaInputScreensMediator.h"
#include "meta/MetaInputScreensView.h"
#include "meta/MetaLockedScreensMediator.h"
#include "meta/MetaLockedScreensView.h"
#include "meta/MetaRoot.h"
#include "meta/MetaSettings.h"
#include "meta/UILockAnimation.h"

namespace meta {

void RegisterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    // The text is the key by which files refer to the type, so a changed key no longer matches
    // files that hold the old one. The C++ class can be renamed freely as long as its key stays.
    registry.Register<CD_IslandList>("CD_IslandList");
    registry.Register<MetaButtonScreensView>("MetaButtonScreensView");
    registry.Register<MetaSettings>("MetaSettings");
    registry.Register<MetaRoot>("MetaRoot");
    registry.Register<IslandView>("IslandView");
    registry.Register<MetaCameraView>("MetaCameraView");
    registry.Register<MetaBaseScreensView>("MetaBaseScreensView");
    registry.Register<MetaInputScreensView>("MetaInputScreensView");
    registry.Register<HoldButtonEvents>("HoldButtonEvents");
    registry.Register<MetaCustomizationScreensView>("MetaCustomizationScreensView");
    registry.Register<CustomizationTab>("CustomizationTab");
    registry.Register<CustomizationItem>("CustomizationItem");
    registry.Register<MetaLockedScreensView>("MetaLockedScreensView");
    registry.Register<UILockAnimation>("UILockAnimation");
    registry.Register<MetaChangeIslandTutorialScreensView>("MetaChangeIslandTutorialScreensView");
    registry.Register<MetaExtraCurrencyButtonScreensView>("MetaExtraCurrencyButtonScreensView");

    using framework::BindingExtension;
    auto& shell = game::ShellExtensions::Instance();
    // The signals are bound under their own class, the model under its interface: commands ask for
    // IMetaModel and never name MetaModel.
    shell.bindMetaSignals = [](inject::InjectionBinder& binder) { BindingExtension::BindCrossContextSingletonSafely<MetaSignals>(binder); };
    shell.bindMetaModel = [](inject::InjectionBinder& binder) {
        BindingExtension::BindCrossContextSingletonSafely<IMetaModel, MetaModel>(binder);
    };
    // The shell starts the binding and so decides what triggers it; each of these four hooks only
    // adds its command to the binding it is handed.
    shell.addLoadMeta = [](inject::CommandBinding<>& binding) { binding.To<LoadMetaCommand>(); };
    shell.addQuitMeta = [](inject::CommandBinding<>& binding) { binding.To<QuitMetaCommand>(); };
    shell.addPreLevelSuccess = [](inject::CommandBinding<>& binding) { binding.To<PreLevelSuccessUpdateMetaDataCommand>(); };
    shell.addMetaAutoTransition = [](inject::CommandBinding<>& binding) { binding.To<CheckMetaAutoTransitionCommand>(); };
    game::ScriptedPlayer::Register("Meta", [] { return std::make_unique<MetaAutoplay>(); });
    shell.setMetaBuildInputRate = [](float seconds) {
        // The settings are loaded when the hook is called, not at registration, and a failed load
        // leaves the rate as it was.
        if (auto settings = engine::Resources::Load<MetaSettings>("Data/MetaSettings")) settings->IslandHouse.InputRate = seconds;
    };
    // The hooks above are plain assignments, so a second call just replaces them. The mediation
    // list grows by push_back instead, and without this flag a repeated call would bind every view
    // here to its mediator twice.
    static bool mediationAdded = false;
    if (!mediationAdded) {
        mediationAdded = true;
        shell.panelMediations.push_back([](framework::IMVCMediationBinder& binder) {
            // Each pair names the view first and then the mediator made for it; a new screen also
            // needs its view registered above.
            binder.Bind<MetaButtonScreensView>().To<MetaButtonScreensMediator>();
            binder.Bind<MetaBaseScreensView>().To<MetaBaseScreensMediator>();
            binder.Bind<MetaInputScreensView>().To<MetaInputScreensMediator>();
            binder.Bind<MetaCustomizationScreensView>().To<MetaCustomizationScreensMediator>();
            binder.Bind<MetaLockedScreensView>().To<MetaLockedScreensMediator>();
            binder.Bind<MetaChangeIslandTutorialScreensView>().To<MetaChangeIslandTutorialScreensMediator>();
            binder.Bind<MetaExtraCurrencyButtonScreensView>().To<MetaExtraCurrencyButtonScreensMediator>();
        });
    }
}

} // namespace meta
