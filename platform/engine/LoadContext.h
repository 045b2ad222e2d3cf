#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Object;

// State of one file being read: where we are (for error messages) and the
// references to resolve once every object of the file exists.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    [[nodiscard]] const std::string& file() const { return file_; }
    std::string objectPath;     // of the object being read
    std::string fieldPrefix;    // "list[2]." while reading nested values
    bool lenient = false;       // records read from saves ignore unknown keys

    // Records an error: file, object path, field and what was expected. The
    // object being read is dropped; later errors of the same object are not logged.
    void Fail(const std::string& field, const std::string& expected, const nlohmann::json* got = nullptr);
    [[nodiscard]] bool objectFailed() const { return objectFailed_; }
    void BeginObject(const std::string& path);
    [[nodiscard]] int errorCount() const { return errorCount_; }

    // Deferred resolution of references to objects of the same file.
    void Defer(std::function<void(LoadContext&)> resolve);
    void ResolveDeferred();
    // Objects of the file, by path from a root ("Root/Child") or, in a template, from its root.
    void SetRoots(std::vector<GameObject*> roots) { roots_ = std::move(roots); }
    [[nodiscard]] GameObject* FindObject(const std::string& path) const;
    // Remapping table for copies of live objects: original id -> copy.
    std::unordered_map<uint64_t, Object*> remap;

private:
    std::string file_;
    bool objectFailed_ = false;
    int errorCount_ = 0;
    struct Deferred {
        std::string objectPath;
        std::function<void(LoadContext&)> resolve;
    };
    std::vector<Deferred> deferred_;
    std::vector<GameObject*> roots_;
};

} // namespace engine
