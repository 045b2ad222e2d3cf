#include "meta/RegisterTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/context/BindingExtension.h"
#include "framework/view/IMVCMediationBinder.h"
#include "game/boot/ShellExtensions.h"
#include "meta/CD_IslandList.h"
#include "meta/CheckMetaAutoTransitionCommand.h"
#include "meta/LoadMetaCommand.h"
#include "meta/MetaButtonScreensMediator.h"
#include "meta/MetaButtonScreensView.h"
#include "meta/MetaModel.h"
#include "meta/MetaSignals.h"
#include "meta/PreLevelSuccessUpdateMetaDataCommand.h"
#include "meta/QuitMetaCommand.h"

namespace meta {

void RegisterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<CD_IslandList>("CD_IslandList");
    registry.Register<MetaButtonScreensView>("MetaButtonScreensView");

    using framework::BindingExtension;
    auto& shell = game::ShellExtensions::Instance();
    shell.bindMetaSignals = [](inject::InjectionBinder& binder) { BindingExtension::BindCrossContextSingletonSafely<MetaSignals>(binder); };
    shell.bindMetaModel = [](inject::InjectionBinder& binder) {
        BindingExtension::BindCrossContextSingletonSafely<IMetaModel, MetaModel>(binder);
    };
    shell.addLoadMeta = [](inject::CommandBinding<>& binding) { binding.To<LoadMetaCommand>(); };
    shell.addQuitMeta = [](inject::CommandBinding<>& binding) { binding.To<QuitMetaCommand>(); };
    shell.addPreLevelSuccess = [](inject::CommandBinding<>& binding) { binding.To<PreLevelSuccessUpdateMetaDataCommand>(); };
    shell.addMetaAutoTransition = [](inject::CommandBinding<>& binding) { binding.To<CheckMetaAutoTransitionCommand>(); };
    static bool mediationAdded = false;
    if (!mediationAdded) {
        mediationAdded = true;
        shell.panelMediations.push_back([](framework::IMVCMediationBinder& binder) {
            binder.Bind<MetaButtonScreensView>().To<MetaButtonScreensMediator>();
        });
    }
}

} // namespace meta
