#pragma once
#include <string>

#include "framework/screen/IPanelVo.h"
#include "framework/screen/PanelCallback.h"

namespace framework {

// The confirm dialog's record. Unlike a plain panel record it neither clears its layer nor
// replaces same-key panels unless asked to.
class ConfirmPanelVo : public IPanelVo {
public:
    ConfirmPanelVo()
    {
        RemoveLayer = false;
        RemoveSamePanels = false;
    }

    std::string Title;
    std::string Description;
    std::string ButtonLabel;
    std::string CancelButtonLabel;
    std::string Icon;
    PanelCallback OnConfirm;
    PanelCallback OnCancel;
};

} // namespace framework
