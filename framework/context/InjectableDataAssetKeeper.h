#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/DataAsset.h"
#include "engine/Handle.h"
#include "framework/context/InjectableDataAssetRoot.h"

namespace framework {

class IInjectableDataAsset;

// Hands its injectable data assets to a data-asset root just before its first frame.
class InjectableDataAssetKeeper : public engine::Component {
public:
    void Start() override;

    template <class F>
    static void Fields(F& f)
    {
        f.Field("_dataAssetRoot", &InjectableDataAssetKeeper::_dataAssetRoot);
        f.Field("_dataAssets", &InjectableDataAssetKeeper::_dataAssets);
    }

    engine::Handle<InjectableDataAssetRoot> _dataAssetRoot;
    std::vector<std::shared_ptr<engine::DataAsset>> _dataAssets;
    std::vector<std::shared_ptr<IInjectableDataAsset>> _injectableDataAssets;
};

} // namespace framework
