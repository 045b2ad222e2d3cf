#pragma once
#include <memory>

#include "engine/Handle.h"
#include "engine/Transform.h"
#include "framework/screen/IPanel.h"
#include "framework/screen/ScreenTransitionType.h"
#include "framework/view/MVCView.h"
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"

namespace framework {

// A panel that opens with a transition chosen in its template: none, a fade of its canvas
// group from 0 to 1, or a scale from 0.7 to 1 with overshoot.
class MVCAnimatedView : public MVCView, public IPanel {
public:
    MVCAnimatedView() = default;
    // A copy has no record and no running fade.
    MVCAnimatedView(const MVCAnimatedView& other);

    [[nodiscard]] std::shared_ptr<IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<IPanelVo> record) override { vo = std::move(record); }

    // Takes the canvas group, registers as a view does, then opens.
    void Awake() override;
    // Stops the fade without completing it, then reports the removal.
    void OnDestroy() override;

    template <class F>
    static void Fields(F& f)
    {
        MVCView::Fields(f);
        f.Field("TransitionType", &MVCAnimatedView::TransitionType);
        f.Field("_openAnimationDuration", &MVCAnimatedView::_openAnimationDuration);
        f.Field("_scaleObject", &MVCAnimatedView::_scaleObject);
    }

    std::shared_ptr<IPanelVo> vo;
    ScreenTransitionType TransitionType = ScreenTransitionType::Disolve;
    float _openAnimationDuration = 0.5f;
    engine::Handle<ui::CanvasGroup> _canvasGroup;
    engine::Handle<engine::Transform> _scaleObject;
    tween::Tween _tween;

protected:
    void Open();
    void OpenDisolve();
    void OpenScale();
};

} // namespace framework
