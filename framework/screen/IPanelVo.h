#pragma once
#include <string>

namespace framework {

// The record of one panel on screen; the same object sits in the panel's view, in the open
// panels and in the history.
class IPanelVo {
public:
    virtual ~IPanelVo() = default;

    // Going back and same-key replacement remove history records by this name.
    std::string Name;
    // Index into the panel manager's layers.
    int LayerIndex = 0;
    // Before the panel is made: destroy every tracked panel.
    bool RemoveAll = false;
    // Carried for the caller.
    bool NotCancellable = false;
    // Before the panel is made: destroy every panel on its layer.
    bool RemoveLayer = true;
    // Before the panel is made: destroy the panels of the same key on its layer.
    bool RemoveSamePanels = true;
    // Not appended to the history.
    bool IgnoreHistory = false;
    // The template's name under "Screens/"; empty means unset.
    std::string Key;
};

} // namespace framework
