#pragma once
#include "AsyncOperation.h"
#include "Template.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A package of templates fetched at run time. On the wire it is one JSON document:
//   {"manifest": {"name": "Forest", "assets": ["Tree", "Rock"]},
//    "templates": {"Tree": {...object...}, "Rock": {...object...}}}
// Every asset the manifest lists must have its template, and nothing else is kept.
class AssetBundle {
public:
    // Reads a bundle; null with the reason in `error` when the bytes are not one.
    [[nodiscard]] static std::shared_ptr<AssetBundle> FromBytes(std::string_view bytes, std::string& error);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<std::string>& GetAllAssetNames() const { return assetNames_; }
    // The template of an asset, or null when the bundle has none of that name or is unloaded.
    [[nodiscard]] std::shared_ptr<const Template> LoadAsset(const std::string& assetName);
    // Loads every asset; done at the start of the next frame.
    [[nodiscard]] std::shared_ptr<AsyncOperation> LoadAllAssetsAsync();
    // Stops serving assets; with `unloadAllLoadedObjects` it also forgets the templates loaded.
    void Unload(bool unloadAllLoadedObjects);
    [[nodiscard]] bool isUnloaded() const { return unloaded_; }
    // Templates loaded so far.
    [[nodiscard]] std::size_t LoadedCount() const { return loaded_.size(); }

private:
    std::string name_;
    std::vector<std::string> assetNames_;
    std::map<std::string, nlohmann::json> descriptions_;
    std::map<std::string, std::shared_ptr<const Template>> loaded_;
    bool unloaded_ = false;
};

} // namespace engine
