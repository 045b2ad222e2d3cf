#pragma once
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/screen/IPanel.h"
#include "framework/view/MVCView.h"

#include <memory>
#include <vector>

namespace levels {

// Level 1's tutorial: four hints, stepped through as the player steers, comes in reach, grabs and cuts.
class Level01TutorialScreensView : public framework::MVCView, public framework::IPanel {
public:
    static constexpr int kRequiredParts = 4;

    std::shared_ptr<framework::IPanelVo> vo;
    std::vector<engine::Handle<engine::GameObject>> TutorialParts;

    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }

    // One step of the hints; a template with fewer than four parts skips the step (logged).
    void OnTutorialPartCompleted();
    [[nodiscard]] int ActiveTutorialPartIndex() const { return _activeTutorialPartIndex; }

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("TutorialParts", &Level01TutorialScreensView::TutorialParts);
    }

private:
    void Show(size_t index, bool shown);
    int _activeTutorialPartIndex = 0;
};

} // namespace levels
