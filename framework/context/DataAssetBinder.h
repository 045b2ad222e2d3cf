#pragma once
#include <memory>

#include "framework/context/IDataAssetBinder.h"
#include "inject/Injectable.h"
#include "inject/InjectionBinder.h"

namespace framework {

// Injects an asset's members (no constructor injection) and marks it registered.
class DataAssetBinder : public IDataAssetBinder, public inject::Injectable {
public:
    void InjectMembers(inject::Injector& injector) override;
    void Inject(const std::shared_ptr<IInjectableDataAsset>& asset) override;

    std::shared_ptr<inject::InjectionBinder> injectionBinder;

private:
    void InjectRequired(IInjectableDataAsset& asset);
};

} // namespace framework
