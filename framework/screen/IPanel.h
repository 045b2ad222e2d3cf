#pragma once
#include <memory>

#include "framework/screen/IPanelVo.h"

namespace framework {

// A view the panel manager puts on a layer: it holds the record it was opened with.
class IPanel {
public:
    virtual ~IPanel() = default;

    [[nodiscard]] virtual std::shared_ptr<IPanelVo> GetVo() const = 0;
    // Set by the panel manager before the view registers.
    virtual void SetVo(std::shared_ptr<IPanelVo> vo) = 0;
};

} // namespace framework
