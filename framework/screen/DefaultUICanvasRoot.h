#pragma once
#include "framework/context/MVCContextRoot.h"
#include "framework/screen/BaseUIContext.h"

namespace framework {

// A root that makes a plain user-interface context for a screen canvas and launches it at once.
class DefaultUICanvasRoot : public MVCContextRoot<BaseUIContext> {
protected:
    void InitializeContext() override;
};

} // namespace framework
