/*
 * Wires the island scene: it binds the shared signals and models, pairs views with mediators, and
 * attaches commands to signals. mapBindings has to finish before Launch, because Launch dispatches
 * signals through pointers stored there and relies on the commands bound to them. After that the
 * scene is driven by signals: a mediator or command dispatches one, and the commands bound to it
 * run.
 */
#include "meta/MetaContext.h"

#include "framework/context/BindingExtension.h"
#include "framework/pool/ObjectPoolModel.h"
#include "framework/view/IMVCMediationBinder.h"
#include "game/haptics/HapticContinuesCommand.h"
#include "game/model/GameModel.h"
#include "game/model/PlayerModel.h"
#include "meta/BuildHouseCommand.h"
#include "meta/ChangeIslandCommand.h"
#include "meta/ChangeIslandCompleteCommand.h"
#include "meta/CheckBuildHousePostInputCommand.h"
#include "meta/CheckBuildHousePreInputCommand.h"
#include "meta/CheckNewIslandUnlockedCommand.h"
#include "meta/CheckToBuyCustomizationItemCommand.h"
#include "meta/DisplayExtraCurrencyMetaCustomization.h"
#include "meta/DisplayExtraCurrencyMetaHouseBuildCommand.h"
#include "meta/DisplayRewardedMetaGetCustomizationItemCommand.h"
#include "meta/EarnExtraCurrencyMetaCustomizationCommand.h"
#include "meta/EarnExtraCurrencyMetaHouseBuildCommand.h"
#include "meta/InitMetaCommand.h"
#include "meta/IslandMediator.h"
#include "meta/IslandView.h"
#include "meta/MetaCameraMediator.h"
#include "meta/MetaCameraView.h"
#include "meta/MetaModel.h"
#include "meta/PreCheckNewIslandUnlockedCommand.h"
#include "meta/SelectCustomizationItemCommand.h"

namespace meta {

void MetaContext::mapBindings() {
    using framework::BindingExtension;
    // The base class maps first, so its own bindings are in place before the ones below are added.
    MVCContext::mapBindings();
    inject::InjectionBinder& binder = GetInjectionBinder();
    // The four signal groups are kept as members because the command bindings below and Launch
    // need the objects themselves; the models are only bound.
    _gameSignals = BindingExtension::BindCrossContextSingletonSafely<game::GameSignals>(binder);
    _metaSignals = BindingExtension::BindCrossContextSingletonSafely<MetaSignals>(binder);
    _swipeSignals = BindingExtension::BindCrossContextSingletonSafely<SwipeSignals>(binder);
    _adSignals = BindingExtension::BindCrossContextSingletonSafely<game::AdsSignals>(binder);
    // The models are bound under their interfaces, which is how the mediators ask for them, so an
    // implementation can be swapped here alone.
    BindingExtension::BindCrossContextSingletonSafely<game::IGameModel, game::GameModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<IMetaModel, MetaModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<game::IPlayerModel, game::PlayerModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<framework::IObjectPoolModel, framework::ObjectPoolModel>(binder);

    mediationBinder->Bind<IslandView>().To<IslandMediator>();
    mediationBinder->Bind<MetaCameraView>().To<MetaCameraMediator>();

    inject::CommandBinder& commands = *commandBinder;
    // The island check comes second, after the meta game has been set up. The same check also ends
    // the customization chain below.
    commands.Bind(_metaSignals->InitMeta).To<InitMetaCommand>().To<CheckNewIslandUnlockedCommand>().InSequence();
    commands.Bind(_metaSignals->CompleteCustomization)
        .To<PreCheckNewIslandUnlockedCommand>()
        .To<CheckNewIslandUnlockedCommand>()
        .InSequence();
    // One build input runs these in the listed order: the check before building, the build, the
    // haptics, then the check after it. Moving a check to the other side of BuildHouseCommand
    // would make it see the state from before or after the wrong step.
    commands.Bind(_metaSignals->BuildHouseInput)
        .To<CheckBuildHousePreInputCommand>()
        .To<BuildHouseCommand>()
        .To<game::HapticContinuesCommand>()
        .To<CheckBuildHousePostInputCommand>()
        .InSequence();
    // An island change has two halves: the swipe starts it, and the signal for the camera's
    // finished move completes it.
    commands.Bind(_swipeSignals->Swiped).To<ChangeIslandCommand>();
    commands.Bind(_metaSignals->ChangeIslandCameraMovementComplete).To<ChangeIslandCompleteCommand>();
    // The purchase check is listed before the selection, so an item is dealt with as a purchase
    // before it is selected.
    commands.Bind(_metaSignals->CustomizationItemClicked)
        .To<CheckToBuyCustomizationItemCommand>()
        .To<SelectCustomizationItemCommand>()
        .InSequence();
    // For both currency requests the display command comes before the one that earns the currency.
    commands.Bind(_adSignals->RequestExtraCurrencyMetaCustomization)
        .To<DisplayExtraCurrencyMetaCustomization>()
        .To<EarnExtraCurrencyMetaCustomizationCommand>()
        .InSequence();
    commands.Bind(_adSignals->RequestExtraCurrencyMetaHouseBuild)
        .To<DisplayExtraCurrencyMetaHouseBuildCommand>()
        .To<EarnExtraCurrencyMetaHouseBuildCommand>()
        .InSequence();
    // The advert command selects the option itself on a grant, from the values it took at the click.
    commands.Bind(_adSignals->RequestCustomizationItemMeta).To<DisplayRewardedMetaGetCustomizationItemCommand>();
}

void MetaContext::Launch() {
    MVCContext::Launch();
    // The pool signal goes out before the meta one, so pool setup is requested before the island
    // scene's own setup begins.
    _gameSignals->InitPool.Dispatch();
    _metaSignals->InitMeta.Dispatch();
}

} // namespace meta
