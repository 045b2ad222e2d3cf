#pragma once
#include <memory>

#include "framework/pool/IObjectPoolModel.h"
#include "framework/view/MVCView.h"

namespace framework {

// A view that receives the object pool: injected itself when its mediator is made.
class MvcPoolView : public MVCView {
public:
    [[nodiscard]] bool IsInjectable() const override { return true; }
    void InjectMembers(inject::Injector& injector) override;

    std::shared_ptr<IObjectPoolModel> Pool;
};

} // namespace framework
