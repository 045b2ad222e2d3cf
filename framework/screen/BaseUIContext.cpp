/*
 * Adds the panel system's bindings to a context. The signals and the screen model are bound as
 * cross-context singletons, the screen manager gets its mediator, and the signals for retrieving
 * and opening a panel are each tied to a command.
 */
#include "framework/screen/BaseUIContext.h"

#include "engine/Log.h"
#include "framework/context/BindingExtension.h"
#include "framework/screen/IScreenModel.h"
#include "framework/screen/OpenNormalPanelCommand.h"
#include "framework/screen/RetrieveScreenPanelFromResourcesCommand.h"
#include "framework/screen/ScreenManager.h"
#include "framework/screen/ScreenManagerMediator.h"
#include "framework/screen/ScreenModel.h"
#include "framework/view/IMVCMediationBinder.h"

namespace framework {

BaseUIContext::BaseUIContext(engine::GameObject& root) : MVCContext(root)
{
    engine::Log::Info("UI Canvas Context Created");
}

void BaseUIContext::mapBindings()
{
    inject::InjectionBinder& binder = GetInjectionBinder();
    // Must come before the command bindings, which use the signals held in this member as their
    // keys.
    ScreenSignals = BindingExtension::BindCrossContextSingletonSafely<framework::ScreenSignals>(binder);
    BindingExtension::BindCrossContextSingletonSafely<IScreenModel, ScreenModel>(binder);
    mediationBinder->Bind<ScreenManager>().To<ScreenManagerMediator>();
    commandBinder->Bind(ScreenSignals->RetrievePanel).To<RetrieveScreenPanelFromResourcesCommand>();
    commandBinder->Bind(ScreenSignals->OpenPanel).To<OpenNormalPanelCommand>();
}

} // namespace framework
