#pragma once
#include <string>

#include "inject/Injectable.h"

namespace framework {

// A data asset whose members a data-asset context fills.
class IInjectableDataAsset : public inject::Injectable {
public:
    [[nodiscard]] virtual const std::string& AssetName() const = 0;
    [[nodiscard]] virtual bool requiresContext() const = 0;
    virtual void SetRequiresContext(bool value) = 0;
    [[nodiscard]] virtual bool registeredWithContext() const = 0;
    virtual void SetRegisteredWithContext(bool value) = 0;
    // Injected once only, when set.
    [[nodiscard]] virtual bool autoRegisterWithContext() const = 0;
    [[nodiscard]] virtual bool shouldRegister() const = 0;
};

} // namespace framework
