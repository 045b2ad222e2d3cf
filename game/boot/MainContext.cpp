/*
 * Sets up what the whole game shares and starts it. mapBindings first sets frame rate, touch and
 * consent, then binds signals and models across contexts, and last ties signals to commands. Steps
 * from ShellExtensions are run at fixed points in between, so they must be filled in before this
 * context maps its bindings. Launch then dispatches InitGame, whose command opens the splash and
 * sets off the remaining start-up signals.
 */
#include "game/boot/MainContext.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "framework/context/BindingExtension.h"
#include "framework/pool/ObjectPoolModel.h"
#include "game/boot/BlockGameStatusCommand.h"
#include "game/boot/DebugOptionsRegisterCommand.h"
#include "game/boot/InitGameCommand.h"
#include "game/boot/InitGameStatusCommand.h"
#include "game/boot/InitUICommand.h"
#include "game/boot/ShellExtensions.h"
#include "game/boot/UnBlockGameStatusCommand.h"
#include "game/flow/LoadSceneCommand.h"
#include "game/model/AdsModel.h"
#include "game/model/DebugOptionsModel.h"
#include "game/model/GameModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/SceneModel.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/Level_Signals.h"
#include "services/Services.h"

namespace game {

void MainContext::mapBindings() {
    using framework::BindingExtension;
    engine::Time::SetTargetFrameRate(60);
    engine::Input::multiTouchEnabled = false;
    auto& publisher = services::Services::Publisher();
    // The consent screen is requested only where the publisher says consent applies.
    if (publisher.ConsentApplies()) publisher.ShowConsentScreen(2);
    MVCContext::mapBindings();

    const ShellExtensions& extensions = ShellExtensions::Instance();
    inject::InjectionBinder& binder = GetInjectionBinder();
    // Kept in a member because the command bindings below and Launch use its signals.
    GameSignals = BindingExtension::BindCrossContextSingletonSafely<game::GameSignals>(binder);
    BindingExtension::BindCrossContextSingletonSafely<Level_Signals>(binder);
    // Bound here too, so that no panel that injects it can register before a level binds it.
    BindingExtension::BindCrossContextSingletonSafely<AdsSignals>(binder);
    // Signals of the meta game are bound ahead of the models, so they are already there when its
    // model is bound.
    ShellExtensions::Run(extensions.bindMetaSignals, binder);
    BindingExtension::BindCrossContextSingletonSafely<IGameModel, GameModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<IPlayerModel, PlayerModel>(binder);
    ShellExtensions::Run(extensions.bindMetaModel, binder);
    BindingExtension::BindCrossContextSingletonSafely<ISceneModel, SceneModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<framework::IObjectPoolModel, framework::ObjectPoolModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<IAdsModel, AdsModel>(binder);
    BindingExtension::BindCrossContextSingletonSafely<DebugOptionsModel>(binder);

    inject::CommandBinder& commands = *commandBinder;
    commands.Bind(GameSignals->LoadLevel).To<LoadSceneCommand>();
    // The binding is made even when the step is empty; LoadMeta then has no command from here.
    ShellExtensions::Run(extensions.addLoadMeta, commands.Bind(GameSignals->LoadMeta));
    // The binding is held by reference so that the extension can add its commands first.
    // LoadSceneCommand is added after them and, with InSequence, runs only when they have
    // finished.
    auto& quit = commands.Bind(GameSignals->QuitMeta);
    ShellExtensions::Run(extensions.addQuitMeta, quit);
    quit.To<LoadSceneCommand>().InSequence();
    // Not marked as a sequence, so the debug options do not depend on the panel command finishing.
    commands.Bind(GameSignals->InitUI).To<InitUICommand>().To<DebugOptionsRegisterCommand>();
    commands.Bind(GameSignals->InitGameStatus).To<InitGameStatusCommand>();
    commands.Bind(GameSignals->BlockGameStatus).To<BlockGameStatusCommand>();
    commands.Bind(GameSignals->UnBlockGameStatus).To<UnBlockGameStatusCommand>();
    commands.Bind(GameSignals->InitGame).To<InitGameCommand>();
}

// Relies on mapBindings having set GameSignals and bound InitGame to its command.
void MainContext::Launch() { GameSignals->InitGame.Dispatch(); }

} // namespace game
