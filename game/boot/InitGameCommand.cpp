/*
 * Shows the splash, then starts the game by dispatching four signals from a delayed call.
 */
#include "game/boot/InitGameCommand.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/data/GameScreens.h"
#include "inject/Injector.h"
#include "tween/Tween.h"

#include <sstream>

namespace game {

void InitGameCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(GameSignals, ScreenSignals);
}

void InitGameCommand::Execute() {
    std::ostringstream time;
    time << engine::Time::time();
    engine::Log::Warning("InitGamecommand started " + time.str());
    ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(GameScreens::Splash, PanelLayer::Main, false));
    // The delayed call may outlive the context, so it holds the signals weakly and does nothing
    // once they are gone.
    std::weak_ptr<game::GameSignals> signals = GameSignals;
    tween::Tween::DelayedCall(
        kSplashSeconds,
        [signals] {
            auto s = signals.lock();
            if (!s) return;
            // Order matters: pools, panels and status are started before the level load is
            // requested.
            s->InitPool.Dispatch();
            s->InitUI.Dispatch();
            s->InitGameStatus.Dispatch();
            s->LoadLevel.Dispatch();
        },
        true);
}

} // namespace game
