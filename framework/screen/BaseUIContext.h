#pragma once
#include <memory>

#include "framework/context/MVCContext.h"
#include "framework/screen/ScreenSignals.h"

namespace framework {

// The user-interface context base: binds the panel system's signals, model, mediator and commands.
class BaseUIContext : public MVCContext {
public:
    BaseUIContext() = default;
    // Logs "UI Canvas Context Created" after the base construction.
    explicit BaseUIContext(engine::GameObject& root);

    // A derived context calls it before its own bindings.
    void mapBindings() override;

    std::shared_ptr<framework::ScreenSignals> ScreenSignals;
};

} // namespace framework
