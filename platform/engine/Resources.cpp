/*
 * Loads JSON files below one root folder and shares the results through two caches keyed by
 * relative path. A data asset is created through the type registry and filled field by field; a
 * template is kept as parsed JSON, from which ObjectBuilder makes objects later. Failed loads are
 * not cached, so a later call tries the file again. The ForField functions at the end turn a
 * failed load into an error on the field that named the path.
 */
#include "Resources.h"

#include "Fields.h"
#include "Log.h"
#include "TypeRegistry.h"
#include "World.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {
namespace {

struct Cache {
    std::string root;
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> assets;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates;
    Cache() {
        const char* env = std::getenv("SAWDUST_ASSETS");
        // An environment variable that is set and not empty overrides the built-in folder.
        root = env != nullptr && *env != 0 ? env : SAWDUST_ASSET_DIR;
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

} // namespace

void Resources::SetRoot(const std::string& folder) {
    cache().root = folder;
    // Cache keys are relative to the root, so entries from the old folder would otherwise answer
    // for files in the new one.
    ClearCache();
}

const std::string& Resources::Root() { return cache().root; }
std::string Resources::FileOf(const std::string& path) { return cache().root + "/" + path + ".json"; }

void Resources::ClearCache() {
    cache().assets.clear();
    cache().templates.clear();
}

bool Resources::Exists(const std::string& path) { return std::ifstream(FileOf(path)).good(); }

// out is assigned only on success. logMissing silences just the missing file; a syntax error is
// logged either way.
bool Resources::ReadJson(const std::string& path, nlohmann::json& out, bool logMissing) {
    std::ifstream in(FileOf(path));
    if (!in) {
        if (logMissing) Log::Error("Asset not found: '" + path + "' (no file " + FileOf(path) + ")");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("assets/" + path + ".json: expected valid JSON: " + e.what());
        return false;
    }
    return true;
}

std::shared_ptr<DataAsset> Resources::LoadAsset(const std::string& path, bool logMissing) {
    auto& c = cache();
    if (auto it = c.assets.find(path); it != c.assets.end()) return it->second;
    nlohmann::json j;
    if (!ReadJson(path, j, logMissing)) return nullptr;
    LoadContext ctx("assets/" + path + ".json");
    ctx.BeginObject(path);
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.Fail("type", "a data asset with a \"type\"");
        return nullptr;
    }
    const std::string typeName = j["type"].get<std::string>();
    const RegisteredType* type = TypeRegistry::Instance().Find(typeName);
    if (type == nullptr) {
        ctx.Fail("type", "a registered data asset type, not '" + typeName + "'");
        return nullptr;
    }
    auto asset = std::dynamic_pointer_cast<DataAsset>(type->create());
    if (!asset) {
        ctx.Fail("type", "a data asset type, not the component type '" + typeName + "'");
        return nullptr;
    }
    asset->path = path;
    // The part after the last slash: Data/CD_SceneList becomes CD_SceneList, and a path without a
    // slash is used whole.
    asset->name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    // Cache before reading: an asset may refer back to itself.
    c.assets[path] = asset;
    // Reading a field may load other assets through this same function; one that refers back
    // receives this asset while it is still incomplete.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type" || it.key() == "comment") continue;
        const auto* f = type->FindField(it.key());
        if (f == nullptr) {
            ctx.Fail(it.key(), "a field of " + typeName);
            break;
        }
        if (!f->read(*asset, it.value(), ctx)) ctx.Fail(it.key(), f->expected, &it.value());
        if (ctx.objectFailed()) break;
    }
    if (ctx.objectFailed()) {
        // Takes the half-read asset out again so that later calls do not get it. Erasing by key
        // matters, as nested loads may have rehashed the map and invalidated iterators.
        c.assets.erase(path);
        return nullptr;
    }
    // Deferred references go first, so that OnLoaded runs after they have been resolved.
    ctx.ResolveDeferred();
    asset->OnLoaded();
    return asset;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    auto& c = cache();
    if (auto it = c.templates.find(path); it != c.templates.end()) return it->second;
    nlohmann::json j;
    if (!ReadJson(path, j, false)) {
        if (Exists(path)) return nullptr; // unreadable: ReadJson said why
        return nullptr;
    }
    auto t = std::make_shared<const Template>(path, std::move(j));
    c.templates[path] = t;
    return t;
}

// The file is read right here, in this call; just the completion is left to the world's next
// frame. A missing template leaves asset null, and the request is queued all the same.
std::shared_ptr<TemplateRequest> Resources::LoadTemplateAsync(const std::string& path) {
    auto request = std::make_shared<TemplateRequest>();
    request->asset = LoadTemplate(path);
    request->SetProgress(0.5f);
    World::Current().CompleteNextFrame(request);
    return request;
}

std::shared_ptr<DataAsset> LoadAssetForField(const std::string& path, LoadContext& ctx, const std::string& field) {
    // LoadAsset is told not to log a missing file, since the Fail below reports it together with
    // the field.
    auto asset = Resources::LoadAsset(path, false);
    if (!asset) ctx.Fail(field, "an existing data asset, not '" + path + "'");
    return asset;
}

std::shared_ptr<const Template> LoadTemplateForField(const std::string& path, LoadContext& ctx, const std::string& field) {
    auto t = Resources::LoadTemplate(path);
    if (!t) ctx.Fail(field, "an existing template, not '" + path + "'");
    return t;
}

} // namespace engine
