/*
 * Creates the context on first use, then forwards assets to its binder.
 */
#include "framework/context/InjectableDataAssetRoot.h"

#include "engine/Log.h"

namespace framework {

void InjectableDataAssetRoot::Inject(const std::shared_ptr<IInjectableDataAsset>& asset)
{
    if (!_isInitialized) {
        engine::Log::Info("Initializing the data asset context...");
        _context = std::make_shared<InjectableDataAssetContext>();
        // Set after make_shared, so a constructor that throws leaves the next call free to try
        // again.
        _isInitialized = true;
    }
    _context->dataAssetBinder->Inject(asset);
}

} // namespace framework
