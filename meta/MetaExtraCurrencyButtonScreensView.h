/*
 * Declares a panel view whose text, button and slide are driven from outside and which reports a
 * click through GetExtraCurrency. The handles and slide values are listed both in the copy
 * constructor and in Fields, so a new one belongs in both.
 */
#pragma once
#include "engine/Handle.h"
#include "framework/screen/IPanel.h"
#include "framework/view/MVCView.h"
#include "inject/Signal.h"
#include "tween/Ease.h"
#include "ui/Button.h"
#include "ui/Callable.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <memory>

namespace meta {

// The slide-in extra-currency advert button inside the customization panel; it registers by itself.
class MetaExtraCurrencyButtonScreensView : public framework::MVCView, public framework::IPanel, public ui::Callable {
public:
    MetaExtraCurrencyButtonScreensView();
    MetaExtraCurrencyButtonScreensView(const MetaExtraCurrencyButtonScreensView& other);

    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }

    // Shows "+" and the amount, then restarts the slide from _startPosX, even when the button is
    // already out.
    void EnableRewardButton(int extraCurrencyAmount);
    void AnimateIn();
    // True jumps to _startPosX at once, false takes _animationOutDuration; either way the button
    // stops being interactable.
    void AnimateOut(bool isImmediately);
    void DisableRewardButton(bool isImmediately) { AnimateOut(isImmediately); }
    void OnClick_GetExtraWood();

    std::shared_ptr<framework::IPanelVo> vo;
    inject::Signal<> GetExtraCurrency;
    engine::Handle<ui::Text> extraCurrencyAmountText;
    engine::Handle<ui::Button> _button;
    engine::Handle<ui::RectTransform> _parentRect;
    // Anchored x while the button is away; with the default values the slide covers 320 units,
    // from -175 to 145.
    float _startPosX = -175;
    float _endPosX = 145;
    float _animationInDuration = 0.5f;
    float _animationOutDuration = 0.5f;

    // Visits each listed member under a string name; vo and the signal are run-time state and stay
    // out.
    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("extraCurrencyAmountText", &MetaExtraCurrencyButtonScreensView::extraCurrencyAmountText);
        f.Field("_button", &MetaExtraCurrencyButtonScreensView::_button);
        f.Field("_parentRect", &MetaExtraCurrencyButtonScreensView::_parentRect);
        f.Field("_startPosX", &MetaExtraCurrencyButtonScreensView::_startPosX);
        f.Field("_endPosX", &MetaExtraCurrencyButtonScreensView::_endPosX);
        f.Field("_animationInDuration", &MetaExtraCurrencyButtonScreensView::_animationInDuration);
        f.Field("_animationOutDuration", &MetaExtraCurrencyButtonScreensView::_animationOutDuration);
    }

private:
    void MoveTo(float x, float duration, float delay, tween::Ease ease);
};

} // namespace meta
