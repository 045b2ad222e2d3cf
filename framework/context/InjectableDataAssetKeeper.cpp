/*
 * Picks the injectable assets out of a mixed list and passes them to a data asset root.
 */
#include "framework/context/InjectableDataAssetKeeper.h"

#include "engine/Log.h"
#include "framework/context/IInjectableDataAsset.h"

namespace framework {

void InjectableDataAssetKeeper::Start()
{
    engine::Log::Info("Filtering injectable data assets...");
    // A list that already has entries is used as it stands. Null assets and those that fail the
    // cast are left out: three assets with one injectable give a list of one.
    if (_injectableDataAssets.empty())
        for (const auto& asset : _dataAssets)
            if (auto injectable = std::dynamic_pointer_cast<IInjectableDataAsset>(asset))
                _injectableDataAssets.push_back(std::move(injectable));
    engine::Log::Info("Requesting injection from the context...");
    InjectableDataAssetRoot* dataAssetRoot = _dataAssetRoot.Get();
    if (dataAssetRoot == nullptr) {
        engine::Log::Warning("No data asset root on " + gameObject()->name);
        return;
    }
    for (const auto& asset : _injectableDataAssets)
        dataAssetRoot->Inject(asset);
}

} // namespace framework
