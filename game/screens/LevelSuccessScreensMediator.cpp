/*
 * Runs the success screen for normal and bonus levels alike. Registration shows the reward,
 * subscribes, and announces the opening last, which raises the level. The view later asks for the
 * coin flight, and a granted advert feeds an extra reward back into the view. Code that reads the
 * current level must therefore know whether it runs before or after that announcement.
 */
#include "game/screens/LevelSuccessScreensMediator.h"

#include "inject/Injector.h"

namespace game {

template <class TView>
void SuccessScreensMediator<TView>::InjectMembers(inject::Injector& in) {
    framework::MVCMediator<TView>::InjectMembers(in);
    in(LevelSignals, TopBarSignals, PlayerModel, SceneModel, AdSignals, GameModel);
}

// Reads the current level's entry, so it gives the won level's reward only until
// SuccessScreenOpened raises the level. OnRegister calls it before that.
template <class TView>
int SuccessScreensMediator<TView>::GetCurrencyRewardAmount() const {
    return SceneModel->GetLevel(PlayerModel->GetCurrentLevel()).CurrencyRewardAmount;
}

template <class TView>
void SuccessScreensMediator<TView>::OnRegister() {
    framework::MVCMediator<TView>::OnRegister();
    auto view = this->View();
    if (!view) return;
    // Kept apart from the view so that OnRemove can name the icon even when View() returns
    // nothing.
    _rewardIcon.Reset(view->CurrencyRewardIconRect());
    view->Init(GetCurrencyRewardAmount(), PlayerModel->GetCurrentLevel());
    _earnExtra = AdSignals->EarnExtraCoins.AddListener([this] { OnEarnExtraCoins(); });
    _addition = view->StartCurrencyAdditionAnimation.AddListener([this](int amount) { OnStartCurrencyAdditionAnimation(amount); });
    _next = view->Next.AddListener([this] { LevelSignals->Next.Dispatch(); });
    _claim = view->ClaimExtra.AddListener([this] { AdSignals->RequestExtraCoins.Dispatch(); });
    // Last: this pays the reward and raises the level.
    LevelSignals->SuccessScreenOpened.Dispatch();
}

template <class TView>
void SuccessScreensMediator<TView>::OnRemove() {
    framework::MVCMediator<TView>::OnRemove();
    GameModel->RemoveCurrencyAnimFromRect(_rewardIcon.Get());
    // This listener sits in the shared ad signals, so it is detached whether or not the view is
    // left.
    AdSignals->EarnExtraCoins.RemoveListener(_earnExtra);
    if (auto view = this->View()) {
        view->Clear();
        view->StartCurrencyAdditionAnimation.RemoveListener(_addition);
        view->Next.RemoveListener(_next);
        view->ClaimExtra.RemoveListener(_claim);
    }
}

template <class TView>
void SuccessScreensMediator<TView>::OnStartCurrencyAdditionAnimation(int additionAmount) {
    // The icon is registered as a source before the signal goes out, so the flight has its
    // starting point when the top bar's listeners run.
    if (auto view = this->View()) GameModel->AddCurrencyAnimFromRect(view->CurrencyRewardIconRect());
    TopBarSignals->StartCurrencyEarnAnimation.Dispatch(additionAmount);
}

// Pays double the won level's reward: with the current level now 6 and level 5 worth 50, the view
// gets 2 * 50 = 100.
template <class TView>
void SuccessScreensMediator<TView>::OnEarnExtraCoins() {
    // The level was raised when the panel opened: the won level is the one before.
    const int extra = 2 * SceneModel->GetLevel(PlayerModel->GetCurrentLevel() - 1).CurrencyRewardAmount;
    if (auto view = this->View()) view->EarnExtraWood(extra);
}

// The template's bodies live in this .cpp, so each view type used needs an instantiation here. A
// new one also needs its extern line in the header.
template class SuccessScreensMediator<LevelSuccessScreensView>;
template class SuccessScreensMediator<BonusLevelSuccessScreensView>;

} // namespace game
