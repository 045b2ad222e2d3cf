#pragma once
#include "engine/Handle.h"
#include "framework/pool/MvcPoolView.h"
#include "framework/screen/IPanel.h"
#include "game/screens/ViewEvent.h"
#include "ui/Button.h"
#include "ui/Callable.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <memory>
#include <vector>

namespace game {

// The persistent strip: the currency counter with its earn and spend animations, the settings
// button and, in the islands, the quit-meta button.
class TopBarScreensView : public framework::MvcPoolView, public framework::IPanel, public ui::Callable {
public:
    TopBarScreensView();

    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }

    void Init(int currencyAmount);
    // Drops the flying icons and shows the stored amount.
    void OnLevelLoadingStarted(int playerCurrency);
    // Every tracked icon back to the pool, its tweens killed.
    void KillAllAnimations();
    void OnClick_OpenSettings();
    void OnClick_QuitMeta();
    void OnLoadMeta();
    void OnQuitMeta();
    void OnMetaCustomizationOpened() { ShowQuitMeta(false); }
    void OnMetaCustomizationCompleted() { ShowQuitMeta(true); }
    void OnChangeIsland() { ShowQuitMeta(false); }
    void OnChangeIslandCompleted() { ShowQuitMeta(true); }
    // currentCurrency is the stored amount after the change; without a start point the counter counts.
    void OnStartCurrencyEarnAnimation(int currentCurrency, int addAmount, ui::RectTransform* fromRect);
    void OnCurrencyRemovingAnimationStarted(int currentCurrency, int spentAmount, ui::RectTransform* targetRect);
    void AnimateEarnCurrency(int current, int add);
    void AnimateEarnCurrency(int current, int add, ui::RectTransform* from, ui::RectTransform* target);
    void AnimateSpentCurrency(int current, int spent);
    void AnimateSpentCurrency(int current, int spent, ui::RectTransform* from, ui::RectTransform* target);
    [[nodiscard]] std::string CounterText() const;

    std::shared_ptr<framework::IPanelVo> vo;
    engine::Handle<ui::Text> _txtPlayerCurrency;
    engine::Handle<ui::RectTransform> _currencyIcon;
    float _circleMultiplier = 500;
    int _iconAmountLimit = 20;
    std::vector<engine::Handle<ui::RectTransform>> _currencyTweenedObjects;
    ViewEvent<> OpenSettings;
    ViewEvent<int> SpentAnimationUnitComplete;
    ViewEvent<> QuitMeta;
    engine::Handle<ui::Button> _btnSettings;
    engine::Handle<ui::Button> _btnQuitMeta;

    template <class F> static void Fields(F& f) {
        MvcPoolView::Fields(f);
        f.Field("_txtPlayerCurrency", &TopBarScreensView::_txtPlayerCurrency);
        f.Field("_currencyIcon", &TopBarScreensView::_currencyIcon);
        f.Field("_circleMultiplier", &TopBarScreensView::_circleMultiplier);
        f.Field("_iconAmountLimit", &TopBarScreensView::_iconAmountLimit);
        f.Field("_btnSettings", &TopBarScreensView::_btnSettings);
        f.Field("_btnQuitMeta", &TopBarScreensView::_btnQuitMeta);
    }

private:
    void SetCounter(long long value);
    void CountCounter(int from, int to);
    void ShowSettings(bool shown);
    void ShowQuitMeta(bool shown);
    // A pooled icon under the bar at a sibling index, tracked; null when the pool has none.
    ui::RectTransform* TakeIcon(int siblingIndex);
    void ReturnIcon(ui::RectTransform* icon);
    static void PunchParent(ui::RectTransform* target);
    // Moves the icon along a straight line on screen from where it is to the target, InQuad.
    void FlyTo(ui::RectTransform* icon, ui::RectTransform* target, float delay, std::function<void()> arrived);
};

} // namespace game
