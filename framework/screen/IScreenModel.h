#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/IPanelVo.h"

namespace framework {

// The open panels and the opening history; only the panel manager writes them.
class IScreenModel {
public:
    using Records = std::vector<std::shared_ptr<IPanelVo>>;

    virtual ~IScreenModel() = default;

    // Records opened without IgnoreHistory, oldest first.
    [[nodiscard]] virtual Records& History() = 0;
    virtual void SetHistory(Records history) = 0;
    // Records of the panels on screen, in creation order.
    [[nodiscard]] virtual Records& CurrentPanels() = 0;
    virtual void SetCurrentPanels(Records panels) = 0;
    // Whether a panel of that key is on screen.
    [[nodiscard]] virtual bool HasScreenOpened(const std::string& key) const = 0;
};

} // namespace framework
