/*
 * Wires the level flow: mapBindings binds the signal groups, models and this level's LevelOutcome,
 * then ties each flow signal to the commands that answer it, and Launch starts the level. The
 * signal groups and the player model are kept in fields because the command bindings and Launch
 * read them. Most flows end in LoadSceneCommand, which loads whatever level the player model holds
 * by then, so commands that raise the level must come earlier. ShellExtensions hooks can add
 * commands at fixed points inside the Success, Next and Skip sequences.
 */
#include "game/flow/LevelBaseContext.h"

#include "engine/Log.h"
#include "framework/context/BindingExtension.h"
#include "framework/pool/ObjectPoolModel.h"
#include "game/ads/DisplayInterstetialCommand.h"
#include "game/ads/DisplayRewardedBonusLevelCommand.h"
#include "game/ads/DisplayRewardedExtraCoinsCommand.h"
#include "game/ads/DisplayRewardedFakeUnlockLevelCommand.h"
#include "game/ads/DisplayRewardedSkipLevelCommand.h"
#include "game/boot/InitPoolCommand.h"
#include "game/boot/ShellExtensions.h"
#include "game/data/LevelIdentifier.h"
#include "game/flow/AcceptFailedCommand.h"
#include "game/flow/AcceptSuccessCommand.h"
#include "game/flow/CheckBonusLevelUnlockedCommand.h"
#include "game/flow/CheckFakeUnlockLevelCommand.h"
#include "game/flow/EarnExtraWoodCommand.h"
#include "game/flow/LevelFailedCommand.h"
#include "game/flow/LevelOutcome.h"
#include "game/flow/LevelSuccessCommand.h"
#include "game/flow/LoadSceneCommand.h"
#include "game/flow/OpenLevelSuccessScreensCommand.h"
#include "game/flow/RestartLevelCommand.h"
#include "game/flow/SkipLevelCommand.h"
#include "game/model/GameModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/SceneModel.h"
#include "services/Services.h"

namespace game {

void LevelBaseContext::mapBindings() {
    using framework::BindingExtension;
    MVCContext::mapBindings();
    inject::InjectionBinder& binder = GetInjectionBinder();
    // These three groups must be assigned before the command bindings below, which dereference
    // them to reach their signals.
    GameSignals = BindingExtension::BindCrossContextSingletonSafely<game::GameSignals>(binder);
    Level_Signals = BindingExtension::BindCrossContextSingletonSafely<game::Level_Signals>(binder);
    AdsSignals = BindingExtension::BindCrossContextSingletonSafely<game::AdsSignals>(binder);
    BindingExtension::BindCrossContextSingletonSafely<IGameModel, GameModel>(binder);
    PlayerModel = BindingExtension::BindCrossContextSingletonSafely<IPlayerModel, game::PlayerModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<ISceneModel, SceneModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<framework::IObjectPoolModel, framework::ObjectPoolModel>(binder);
    // Local: a later Success or Failed of this level changes nothing.
    BindingExtension::BindSingletonSafely<LevelOutcome>(binder);

    const ShellExtensions& extensions = ShellExtensions::Instance();
    inject::CommandBinder& commands = *commandBinder;
    commands.Bind(GameSignals->InitPool).To<InitPoolCommand>();

    // The chain is built in pieces so that the addPreLevelSuccess hook can add its commands
    // between accepting the outcome and opening the success screen.
    auto& success = commands.Bind(Level_Signals->Success).To<AcceptSuccessCommand>();
    ShellExtensions::Run(extensions.addPreLevelSuccess, success);
    success.To<OpenLevelSuccessScreensCommand>().InSequence();

    // Reward and level raise wait for the opened screen, so OpenLevelSuccessScreensCommand still
    // reads the level that was just won.
    commands.Bind(Level_Signals->SuccessScreenOpened).To<LevelSuccessCommand>();
    commands.Bind(Level_Signals->Failed).To<AcceptFailedCommand>().To<LevelFailedCommand>().InSequence();

    // Nothing is raised here by LevelSuccessCommand: it already ran on SuccessScreenOpened, so
    // LoadSceneCommand finds the new level.
    auto& next = commands.Bind(Level_Signals->Next).To<DisplayInterstetialCommand>();
    ShellExtensions::Run(extensions.addMetaAutoTransition, next);
    next.To<CheckBonusLevelUnlockedCommand>().To<CheckFakeUnlockLevelCommand>().To<LoadSceneCommand>().InSequence();

    commands.Bind(Level_Signals->Restart).To<RestartLevelCommand>().To<LoadSceneCommand>().InSequence();

    auto& skip = commands.Bind(Level_Signals->Skip).To<DisplayRewardedSkipLevelCommand>();
    ShellExtensions::Run(extensions.addPreLevelSuccess, skip);
    // Must stay ahead of LoadSceneCommand: it raises the level, and loading first would bring back
    // the skipped one.
    skip.To<SkipLevelCommand>();
    ShellExtensions::Run(extensions.addMetaAutoTransition, skip);
    skip.To<LoadSceneCommand>().InSequence();

    commands.Bind(Level_Signals->LoadLevelWithRewardedAd).To<DisplayRewardedBonusLevelCommand>().To<LoadSceneCommand>().InSequence();
    commands.Bind(Level_Signals->LoadLevelWithoutRewarded).To<LoadSceneCommand>();
    commands.Bind(Level_Signals->ShowFakeUnlockLevelWithRewared)
        .To<DisplayRewardedFakeUnlockLevelCommand>()
        .To<LoadSceneCommand>()
        .InSequence();
    commands.Bind(AdsSignals->RequestExtraCoins).To<DisplayRewardedExtraCoinsCommand>().To<EarnExtraWoodCommand>().InSequence();
}

void LevelBaseContext::Launch() {
    // InitPool goes out before Started, so pool setup is requested before listeners react to the
    // level's start.
    GameSignals->InitPool.Dispatch();
    Level_Signals->Started.Dispatch();
    const std::string id = LevelIdentifier(PlayerModel->GetCurrentLevel());
    services::Services::Publisher().LevelStarted(id);
    engine::Log::Info("Level Start => " + id);
}

} // namespace game
