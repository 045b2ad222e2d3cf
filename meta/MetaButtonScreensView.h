#pragma once
#include "engine/Handle.h"
#include "framework/screen/IPanel.h"
#include "framework/view/MVCView.h"
#include "inject/Signal.h"
#include "tween/Tween.h"
#include "ui/Button.h"
#include "ui/Callable.h"
#include "ui/RectTransform.h"

#include <memory>

namespace meta {

// The "MetaButton" panel: a go-to-islands button that slides in from level 6 on.
class MetaButtonScreensView : public framework::MVCView, public framework::IPanel, public ui::Callable {
public:
    MetaButtonScreensView();
    MetaButtonScreensView(const MetaButtonScreensView& other);

    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }

    // Hidden up to level 5; from level 6 on placed out of sight and slid in.
    void Init(int currentLevel);
    void SlideIn();
    void SlideOut();
    // The button's click (wired in the template): raise LoadMeta and slide out.
    void OnClick_LoadMeta();
    [[nodiscard]] bool IsShown() const { return _enabled; }

    std::shared_ptr<framework::IPanelVo> vo;
    inject::Signal<> LoadMeta;
    engine::Handle<ui::Button> _button;
    engine::Handle<ui::RectTransform> _parentRect;
    float _startPosX = -175;
    float _endPosX = 145;
    float _animationInDuration = 0.5f;
    float _animationOutDuration = 0.5f;
    bool _enabled = false;

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("_button", &MetaButtonScreensView::_button);
        f.Field("_parentRect", &MetaButtonScreensView::_parentRect);
        f.Field("_startPosX", &MetaButtonScreensView::_startPosX);
        f.Field("_endPosX", &MetaButtonScreensView::_endPosX);
        f.Field("_animationInDuration", &MetaButtonScreensView::_animationInDuration);
        f.Field("_animationOutDuration", &MetaButtonScreensView::_animationOutDuration);
    }

private:
    void MoveTo(float x, float duration, float delay, tween::Ease ease);
    void SetButtonInteractable(bool interactable);
};

} // namespace meta
