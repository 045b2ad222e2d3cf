#pragma once
#include "engine/Handle.h"
#include "framework/screen/IPanel.h"
#include "framework/view/MVCView.h"
#include "meta/UILockAnimation.h"
#include "ui/Text.h"

#include <memory>

namespace meta {

// The "MetaLocked" panel: a padlock and a caption; the padlock opens during a reveal.
class MetaLockedScreensView : public framework::MVCView, public framework::IPanel {
public:
    MetaLockedScreensView() = default;
    MetaLockedScreensView(const MetaLockedScreensView& other)
        : framework::MVCView(other), framework::IPanel(other), _unlockAnimation(other._unlockAnimation), _txtLocked(other._txtLocked) {}

    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }

    // The padlock opens and the caption fades.
    void OnUnlockIsland();

    std::shared_ptr<framework::IPanelVo> vo;
    engine::Handle<UILockAnimation> _unlockAnimation;
    engine::Handle<ui::Text> _txtLocked;

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("_unlockAnimation", &MetaLockedScreensView::_unlockAnimation);
        f.Field("_txtLocked", &MetaLockedScreensView::_txtLocked);
    }
};

} // namespace meta
