#pragma once
#include "AsyncOperation.h"
#include "DataAsset.h"
#include "Template.h"

#include <memory>
#include <string>

namespace engine {

// A template requested asynchronously; done no earlier than the next frame.
class TemplateRequest : public AsyncOperation {
public:
    std::shared_ptr<const Template> asset;
};

// Assets by path under the asset folder: "Data/CD_SceneList" is
// assets/Data/CD_SceneList.json. One instance per path.
class Resources {
public:
    // A data asset of the type, or nullptr (logged) when missing or of another type.
    template <class T> [[nodiscard]] static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, true));
    }
    [[nodiscard]] static std::shared_ptr<DataAsset> LoadAsset(const std::string& path, bool logMissing = true);
    // A template, or nullptr when missing (not logged: callers decide).
    [[nodiscard]] static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    [[nodiscard]] static std::shared_ptr<TemplateRequest> LoadTemplateAsync(const std::string& path);
    [[nodiscard]] static bool Exists(const std::string& path);
    // Reads a JSON file of the asset folder; logs and gives null on failure.
    [[nodiscard]] static bool ReadJson(const std::string& path, nlohmann::json& out, bool logMissing = true);

    static void SetRoot(const std::string& folder);
    [[nodiscard]] static const std::string& Root();
    [[nodiscard]] static std::string FileOf(const std::string& path);
    // Forgets every loaded asset (a fresh start in tests).
    static void ClearCache();
};

} // namespace engine
