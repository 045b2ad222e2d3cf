#pragma once
#include "framework/screen/IPanelVo.h"
#include "framework/screen/PanelCallback.h"

namespace framework {

// The plain panel record, with a cancel hook nothing in the framework calls.
class PanelVo : public IPanelVo {
public:
    PanelCallback OnCancel;
};

} // namespace framework
