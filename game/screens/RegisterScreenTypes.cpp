/*
 * Prepares the general panels in two parts: one function lists classes under the names that
 * template files use, the other pairs panel views with mediators and binds the objects those
 * mediators share. A panel needs both parts, as the registered name lets a template create its
 * view and the binding gives that view a mediator to listen to it. The interface effects have the
 * first part only.
 */
#include "game/screens/RegisterScreenTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/context/BindingExtension.h"
#include "framework/view/IMVCMediationBinder.h"
#include "game/screens/BonusLevelUnlockedScreensMediator.h"
#include "game/screens/FakeLevelUnlockedScreensMediator.h"
#include "game/screens/GameplayScreensMediator.h"
#include "game/screens/LevelFailedScreensMediator.h"
#include "game/screens/LevelInputModel.h"
#include "game/screens/LevelLoaderScreensMediator.h"
#include "game/screens/LevelSuccessScreensMediator.h"
#include "game/screens/SceneTransitionScreensMediator.h"
#include "game/screens/SettingsScreensMediator.h"
#include "game/screens/SplashScreensMediator.h"
#include "game/screens/TopBarScreensMediator.h"
#include "game/ui/UIBreathingElement.h"
#include "game/ui/UIMoveElement.h"
#include "game/ui/UIMultiGraphicButton.h"
#include "game/ui/UIPingPongMovement.h"
#include "game/ui/UIRotatingElement.h"
#include "game/ui/UIScaleElement.h"
#include "game/signals/Level_Signals.h"
#include "meta/MetaSignals.h"

namespace game {

// Each string repeats its class name exactly. Templates refer to a class by this string, so a
// class renamed here must be renamed in the templates as well.
void RegisterScreenTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<SplashScreensView>("SplashScreensView");
    registry.Register<GameplayScreensView>("GameplayScreensView");
    registry.Register<UIGameplayProgressBar>("UIGameplayProgressBar");
    registry.Register<SceneTransitionScreensView>("SceneTransitionScreensView");
    // The transition view keeps handles to these clouds in its _clouds field, so the cloud needs a
    // registered name of its own beside the view's.
    registry.Register<UITransitionCloud>("UITransitionCloud");
    registry.Register<LevelSuccessScreensView>("LevelSuccessScreensView");
    registry.Register<BonusLevelSuccessScreensView>("BonusLevelSuccessScreensView");
    registry.Register<LevelFailedScreensView>("LevelFailedScreensView");
    registry.Register<LevelLoaderScreensView>("LevelLoaderScreensView");
    registry.Register<BonusLevelUnlockedScreensView>("BonusLevelUnlockedScreensView");
    registry.Register<FakeLevelUnlockedScreensView>("FakeLevelUnlockedScreensView");
    registry.Register<TopBarScreensView>("TopBarScreensView");
    registry.Register<SettingsScreensView>("SettingsScreensView");
    registry.Register<UIBreathingElement>("UIBreathingElement");
    registry.Register<UIMoveElement>("UIMoveElement");
    registry.Register<UIScaleElement>("UIScaleElement");
    registry.Register<UIRotatingElement>("UIRotatingElement");
    registry.Register<UIPingPongMovement>("UIPingPongMovement");
    registry.Register<UIMultiGraphicButton>("UIMultiGraphicButton");
}

// Binds the shared signals and models ahead of the mediators that ask for them in InjectMembers.
void BindScreens(inject::InjectionBinder& binder, framework::IMVCMediationBinder& mediationBinder) {
    using framework::BindingExtension;
    // Either persistent context may be bound first; both find the same instances.
    BindingExtension::BindCrossContextSingletonSafely<Level_Signals>(binder);
    // TopBarScreensMediator listens here for customization and island changes. It must hold the
    // same instance as the sender, since a signal raised on a second one would not reach it.
    BindingExtension::BindCrossContextSingletonSafely<meta::MetaSignals>(binder);
    // SettingsScreensMediator asks this model whether the level has had its first input before it
    // goes back to the meta button.
    BindingExtension::BindCrossContextSingletonSafely<LevelInputModel>(binder);
    // A new panel needs a pair here and its view's name in RegisterScreenTypes. Without the pair,
    // view events such as CloseSettings would have no mediator listening.
    mediationBinder.Bind<SplashScreensView>().To<SplashScreensMediator>();
    mediationBinder.Bind<GameplayScreensView>().To<GameplayScreensMediator>();
    mediationBinder.Bind<SceneTransitionScreensView>().To<SceneTransitionScreensMediator>();
    mediationBinder.Bind<LevelSuccessScreensView>().To<LevelSuccessScreensMediator>();
    mediationBinder.Bind<BonusLevelSuccessScreensView>().To<BonusLevelSuccessScreensMediator>();
    mediationBinder.Bind<LevelFailedScreensView>().To<LevelFailedScreensMediator>();
    mediationBinder.Bind<LevelLoaderScreensView>().To<LevelLoaderScreensMediator>();
    mediationBinder.Bind<BonusLevelUnlockedScreensView>().To<BonusLevelUnlockedScreensMediator>();
    mediationBinder.Bind<FakeLevelUnlockedScreensView>().To<FakeLevelUnlockedScreensMediator>();
    mediationBinder.Bind<TopBarScreensView>().To<TopBarScreensMediator>();
    mediationBinder.Bind<SettingsScreensView>().To<SettingsScreensMediator>();
}

} // namespace game
