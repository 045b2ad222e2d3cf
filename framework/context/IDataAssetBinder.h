#pragma once
#include <memory>

namespace framework {

class IInjectableDataAsset;

// Fills injectable data assets from a context's bindings.
class IDataAssetBinder {
public:
    virtual ~IDataAssetBinder() = default;
    virtual void Inject(const std::shared_ptr<IInjectableDataAsset>& asset) = 0;
};

} // namespace framework
