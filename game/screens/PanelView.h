#pragma once
#include "framework/screen/IPanel.h"
#include "framework/view/MVCView.h"
#include "ui/Callable.h"

#include <memory>

namespace game {

// A plain panel view: holds the record it was opened with; its template wires clicks by name.
class PanelView : public framework::MVCView, public framework::IPanel, public ui::Callable {
public:
    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }

    std::shared_ptr<framework::IPanelVo> vo;

    template <class F> static void Fields(F& f) { MVCView::Fields(f); }
};

} // namespace game
