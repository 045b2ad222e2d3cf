#pragma once
#include "framework/screen/IScreenModel.h"
#include "inject/Injectable.h"

namespace framework {

// The screen model, bound once for the run.
class ScreenModel : public IScreenModel, public inject::Injectable {
public:
    void PostConstruct() override;

    [[nodiscard]] Records& History() override { return history_; }
    void SetHistory(Records history) override { history_ = std::move(history); }
    [[nodiscard]] Records& CurrentPanels() override { return currentPanels_; }
    void SetCurrentPanels(Records panels) override { currentPanels_ = std::move(panels); }
    [[nodiscard]] bool HasScreenOpened(const std::string& key) const override;
    // Every history name followed by a comma, oldest first.
    [[nodiscard]] std::string GetHistoryData() const;

private:
    Records currentPanels_;
    Records history_;
};

} // namespace framework
