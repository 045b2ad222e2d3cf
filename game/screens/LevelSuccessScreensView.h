#pragma once
#include "engine/Handle.h"
#include "game/screens/AnimatedPanelView.h"
#include "game/screens/ViewEvent.h"
#include "tween/Tween.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

// The won-level screen: the reward, its flight to the top bar, the extra-reward offer and continue.
class LevelSuccessScreensView : public AnimatedPanelView {
public:
    LevelSuccessScreensView();

    [[nodiscard]] ui::RectTransform* CurrencyRewardIconRect() const { return _currencyRewardIcon.Get(); }
    // "LEVEL n" when the caption is there.
    void UpdateCurrentLevelText(int currentLevel);
    // Shows the amount; after the delay (real time) starts the flight and counts the amount down.
    void Animate(float delay, int currencyRewardAmount);
    // Caption, reward in 2 s, claim shown, continue hidden until 3 s.
    void Init(int currencyRewardAmount, int currentLevel);
    // The extra reward paid: no second claim, its amount flies at once.
    void EarnExtraWood(int currencyRewardAmount);
    // Continue: acts once for the panel's life.
    void OnClick_NextLevel();
    void OnClick_ClaimExtraReward();
    // Kills the pending delayed calls.
    void Clear();

    engine::Handle<ui::Text> _txtCurrencyRewardAmount;
    engine::Handle<ui::RectTransform> _currencyRewardIcon;
    engine::Handle<ui::Text> _txtCurrentLevel;
    engine::Handle<ui::Button> _btnContinue;
    engine::Handle<ui::Button> _btnClaimExtraCoins;
    ViewEvent<> Next;
    ViewEvent<> ClaimExtra;
    ViewEvent<int> StartCurrencyAdditionAnimation;
    tween::Tween _tweenAnimateSoftCurrency;
    tween::Tween _tweenContinueDelayed;

    template <class F> static void Fields(F& f) {
        AnimatedPanelView::Fields(f);
        f.Field("_txtCurrencyRewardAmount", &LevelSuccessScreensView::_txtCurrencyRewardAmount);
        f.Field("_currencyRewardIcon", &LevelSuccessScreensView::_currencyRewardIcon);
        f.Field("_txtCurrentLevel", &LevelSuccessScreensView::_txtCurrentLevel);
        f.Field("_btnContinue", &LevelSuccessScreensView::_btnContinue);
        f.Field("_btnClaimExtraCoins", &LevelSuccessScreensView::_btnClaimExtraCoins);
    }

private:
    bool _nextClicked = false;
};

// The bonus level's success screen: the same behaviour.
class BonusLevelSuccessScreensView : public LevelSuccessScreensView {};

} // namespace game
