#pragma once
#include <memory>

#include "engine/Template.h"
#include "framework/screen/IPanelVo.h"
#include "framework/screen/OpenNormalPanelArgs.h"
#include "inject/Signal.h"

namespace framework {

// The panel system's signals.
class ScreenSignals {
public:
    // Game code asks for a panel by key.
    inject::Signal<OpenNormalPanelArgs> OpenPanel;
    // A record to show; the panel manager checks it and retrieves its template.
    inject::Signal<std::shared_ptr<IPanelVo>> DisplayPanel;
    // Load the record's template, at once when the flag is set.
    inject::Signal<std::shared_ptr<IPanelVo>, bool> RetrievePanel;
    // Destroy every panel on a layer.
    inject::Signal<int> ClearLayerPanel;
    // A loaded template for a record; the panel manager creates the panel.
    inject::Signal<std::shared_ptr<IPanelVo>, std::shared_ptr<const engine::Template>> AfterRetrievedPanel;
    // Show the history record before the last one again.
    inject::Signal<> GoBackScreen;
};

} // namespace framework
