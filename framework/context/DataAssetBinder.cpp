/*
 * Fills data assets from the context's injection binder. The asset's own flags decide whether it
 * is injected at all and whether a second time; a null asset is ignored.
 */
#include "framework/context/DataAssetBinder.h"

#include "engine/Log.h"
#include "framework/context/IInjectableDataAsset.h"
#include "inject/Injector.h"

namespace framework {

void DataAssetBinder::InjectMembers(inject::Injector& injector)
{
    inject::Injectable::InjectMembers(injector);
    injector(injectionBinder);
}

void DataAssetBinder::Inject(const std::shared_ptr<IInjectableDataAsset>& asset)
{
    if (asset)
        InjectRequired(*asset);
}

void DataAssetBinder::InjectRequired(IInjectableDataAsset& asset)
{
    if (!asset.shouldRegister())
        return;
    // Both flags are needed to skip: an asset without autoRegisterWithContext is injected again on
    // every call.
    if (asset.autoRegisterWithContext() && asset.registeredWithContext()) {
        engine::Log::Info("[" + asset.AssetName() + "] is already registered with the context");
        return;
    }
    engine::Log::Info("Injecting [" + asset.AssetName() + "]");
    injectionBinder->InjectInto(asset);
    // Marked last, so an injection that throws leaves the asset unmarked.
    asset.SetRegisteredWithContext(true);
}

} // namespace framework
