/*
 * Builds a bundle of templates from JSON text and hands them out by name. FromBytes checks the
 * whole document first and returns either a complete bundle or null with a reason in error.
 * Templates are made on first request from the stored descriptions and cached, so repeated loads
 * share one object.
 */
#include "AssetBundle.h"

#include "World.h"

#include <set>

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes, std::string& error) {
    // Exceptions are switched off, so bad text yields a discarded value, tested next.
    const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    const auto manifest = document.find("manifest");
    const auto templates = document.find("templates");
    if (manifest == document.end() || !manifest->is_object() || templates == document.end() || !templates->is_object()) {
        error = "no manifest or no templates";
        return nullptr;
    }
    const auto name = manifest->find("name");
    const auto assets = manifest->find("assets");
    if (name == manifest->end() || !name->is_string() || assets == manifest->end() || !assets->is_array()) {
        error = "the manifest needs a name and a list of assets";
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = name->get<std::string>();
    std::set<std::string> seen;
    for (const auto& asset : *assets) {
        if (!asset.is_string()) {
            error = "an asset name is not text";
            return nullptr;
        }
        const std::string assetName = asset.get<std::string>();
        const auto description = templates->find(assetName);
        if (description == templates->end() || !description->is_object()) {
            error = "no template for " + assetName;
            return nullptr;
        }
        // A repeated name is skipped, so the name list holds it once, at its first place.
        if (!seen.insert(assetName).second) continue;
        bundle->assetNames_.push_back(assetName);
        bundle->descriptions_.emplace(assetName, *description);
    }
    return bundle;
}

std::shared_ptr<const Template> AssetBundle::LoadAsset(const std::string& assetName) {
    if (unloaded_) return nullptr;
    if (auto it = loaded_.find(assetName); it != loaded_.end()) return it->second;
    const auto description = descriptions_.find(assetName);
    if (description == descriptions_.end()) return nullptr;
    auto loaded = std::make_shared<const Template>(name_ + "/" + assetName, description->second);
    loaded_.emplace(assetName, loaded);
    return loaded;
}

std::shared_ptr<AsyncOperation> AssetBundle::LoadAllAssetsAsync() {
    // The loading itself happens right here; only the completion is put off to the next frame, so
    // callers can wait on it like a real asynchronous load.
    for (const auto& assetName : assetNames_) (void)LoadAsset(assetName);
    auto operation = std::make_shared<AsyncOperation>();
    World::Current().CompleteNextFrame(operation);
    return operation;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // From now on LoadAsset returns null even for cached names. Clearing the cache drops only the
    // bundle's own references; a template someone still holds lives on.
    unloaded_ = true;
    descriptions_.clear();
    if (unloadAllLoadedObjects) loaded_.clear();
}

} // namespace engine
