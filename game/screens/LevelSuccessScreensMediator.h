/*
 * Declares one success flow as a template over the view type, so the normal and bonus screens
 * share it. The view reports clicks and the start of the flight, while the models supply the level
 * and its reward. The stored ids and icon handle carry state from OnRegister to OnRemove.
 */
#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IGameModel.h"
#include "game/model/IPlayerModel.h"
#include "game/model/ISceneModel.h"
#include "game/screens/LevelSuccessScreensView.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/Level_Signals.h"
#include "game/signals/TopBarSignals.h"

#include <memory>

namespace game {

// The success screen's flow: its registration pays (SuccessScreenOpened), its reward flies to
// the top bar, the claim asks for the extra-coins advert, continue sends Next.
template <class TView>
class SuccessScreensMediator : public framework::MVCMediator<TView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;
    [[nodiscard]] int GetCurrencyRewardAmount() const;

    std::shared_ptr<Level_Signals> LevelSignals;
    // The type is qualified because the member has the same name and would otherwise hide it.
    std::shared_ptr<game::TopBarSignals> TopBarSignals;
    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<ISceneModel> SceneModel;
    std::shared_ptr<game::AdsSignals> AdSignals;
    std::shared_ptr<IGameModel> GameModel;

private:
    void OnStartCurrencyAdditionAnimation(int additionAmount);
    void OnEarnExtraCoins();

    engine::Handle<ui::RectTransform> _rewardIcon;
    inject::ListenerId _earnExtra{}, _addition{}, _next{}, _claim{};
};

// Stops including files from instantiating these two themselves; they link to the ones in the
// .cpp.
extern template class SuccessScreensMediator<LevelSuccessScreensView>;
extern template class SuccessScreensMediator<BonusLevelSuccessScreensView>;

// Gives each instantiation a plain class name of its own and adds no behaviour.
class LevelSuccessScreensMediator : public SuccessScreensMediator<LevelSuccessScreensView> {};
class BonusLevelSuccessScreensMediator : public SuccessScreensMediator<BonusLevelSuccessScreensView> {};

} // namespace game
