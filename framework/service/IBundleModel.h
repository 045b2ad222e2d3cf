#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/service/BundleDataVo.h"
#include "framework/service/BundleLoadData.h"
#include "framework/service/Promise.h"

namespace framework {

// Downloads bundles one at a time, keeps them by name and address, and hands out their templates.
class IBundleModel {
public:
    using LoadPromise = Promise<std::shared_ptr<BundleLoadData>>;
    using ChapterLevels = std::map<int, std::string>;

    virtual ~IBundleModel() = default;

    // Adds a catalogue entry when the key is new.
    virtual void AddBundleData(const std::string& key, const BundleDataVo& data) = 0;
    [[nodiscard]] virtual std::map<std::string, BundleDataVo>& GetBundleDatas() = 0;
    // Loads the bundle at an address under a name, checked against its catalogue entry.
    virtual LoadPromise::Pointer LoadBundle(const std::string& name, const std::string& address, bool load) = 0;
    virtual LoadPromise::Pointer LoadBundle(const std::shared_ptr<BundleLoadData>& data) = 0;
    // Unloads the bundle under a name, with the templates loaded from it when clearAll is set.
    virtual void Clear(const std::string& name, bool clearAll) = 0;
    virtual void ClearLayers(const std::vector<std::string>& names) = 0;
    [[nodiscard]] virtual std::shared_ptr<BundleLoadData> GetBundleByName(const std::string& name) = 0;
    // A new instance of a bundle's template at the origin; null (logged) on any failure.
    virtual engine::GameObject* GetTemplateByAssetName(const std::string& bundleKey, const std::string& assetKey) = 0;
    virtual void SetBundleData(std::map<std::string, BundleDataVo> data) = 0;
    // Adds a chapter's levels when the key is new.
    virtual void AddAssetBundleData(const std::string& key, const ChapterLevels& levels) = 0;
    [[nodiscard]] virtual std::map<std::string, ChapterLevels>& GetChaptersAndLevels() = 0;
    virtual void SetAssetBundleData(std::map<std::string, ChapterLevels> data) = 0;
};

} // namespace framework
