/*
 * Declares the link between the top bar's view and the shared models and signals, which are filled
 * in by injection before OnRegister uses them without null checks.
 */
#pragma once
#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCMediator.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/screens/TopBarScreensView.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"
#include "game/signals/TopBarSignals.h"
#include "meta/MetaSignals.h"

#include <memory>

namespace game {

// Drives the top bar from the currency, scene and meta signals; opens the settings popup.
class TopBarScreensMediator : public framework::MVCMediator<TopBarScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;
    // Answers the view's OpenSettings event; the game status is blocked first.
    void OnOpenSettings();
    void OnQuitMeta();

    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<game::TopBarSignals> TopBarSignals;
    std::shared_ptr<Level_Signals> LevelSignals;
    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
    std::shared_ptr<IGameModel> GameModel;
    std::shared_ptr<meta::MetaSignals> MetaSignals;

private:
    // Ids of listeners on the view's own events, released only while the view exists.
    inject::ListenerId _openSettings{}, _spentUnit{}, _quitMetaClick{};
    // These and the ids below belong to shared signals. A listener added in OnRegister needs its
    // own id here and a removal in OnRemove.
    inject::ListenerId _earn{}, _spent{}, _loading{}, _loadMeta{}, _quitMeta{}, _loadLevel{};
    inject::ListenerId _customOpened{}, _customCompleted{}, _changeIsland{}, _changeIslandCompleted{};
};

} // namespace game
