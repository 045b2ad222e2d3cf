#pragma once
#include <string>

namespace framework {

// A request to open a panel by key on a layer.
struct OpenNormalPanelArgs {
    // Layer 0.
    OpenNormalPanelArgs(std::string panelKey, bool ignoreHistory)
        : PanelKey(std::move(panelKey)), IgnoreHistory(ignoreHistory)
    {
    }
    OpenNormalPanelArgs(std::string panelKey, int layerIndex, bool ignoreHistory)
        : PanelKey(std::move(panelKey)), LayerIndex(layerIndex), IgnoreHistory(ignoreHistory)
    {
    }

    std::string PanelKey;
    int LayerIndex = 0;
    bool IgnoreHistory = false;
};

} // namespace framework
