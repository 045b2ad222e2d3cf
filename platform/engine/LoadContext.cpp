/*
 * Tracks which object of a file is being read, turns bad values into log errors and resolves
 * references between objects once they exist. A loader calls BeginObject before each object,
 * queues references with Defer, then calls SetRoots and finally ResolveDeferred, since FindObject
 * searches only the roots it was given.
 */
#include "LoadContext.h"

#include "GameObject.h"
#include "Log.h"

namespace engine {

std::string DescribeJson(const nlohmann::json& j) {
    std::string text = j.dump();
    // Longer text is cut to 57 characters plus three dots, 60 in all; text of exactly 60 stays
    // whole.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

void LoadContext::BeginObject(const std::string& path) {
    objectPath = path;
    objectFailed_ = false;
    fieldPrefix.clear();
}

void LoadContext::Fail(const std::string& field, const std::string& expected, const nlohmann::json* got) {
    // Because of this return, errorCount_ counts failed BeginObject rounds and not single bad
    // fields.
    if (objectFailed_) return;
    objectFailed_ = true;
    ++errorCount_;
    std::string text = file_ + ": object '" + (objectPath.empty() ? std::string("(root)") : objectPath) + "'";
    if (!field.empty()) text += ": field '" + field + "'";
    text += ": expected " + expected;
    if (got != nullptr) text += ", got " + DescribeJson(*got);
    Log::Error(text);
}

void LoadContext::Defer(std::function<void(LoadContext&)> resolve) { deferred_.push_back({objectPath, std::move(resolve)}); }

void LoadContext::ResolveDeferred() {
    // The list is moved out first, so a callback may call Defer without disturbing the loop; what
    // it adds waits for the next ResolveDeferred.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& d : pending) {
        // Restores the path for error messages and clears the failed flag, so each deferred
        // reference can report its own error.
        BeginObject(d.objectPath);
        d.resolve(*this);
    }
}

GameObject* LoadContext::FindObject(const std::string& path) const {
    for (GameObject* root : roots_) {
        if (root == nullptr) continue;
        // "." stands for the first root that is not null.
        if (path == "." || path == root->name) return root;
        const std::string prefix = root->name + "/";
        if (path.rfind(prefix, 0) == 0)
            if (Transform* t = root->transform()->Find(path.substr(prefix.size()))) return t->gameObject();
    }
    // Inside a template, paths may start below its root.
    if (roots_.size() == 1 && roots_[0] != nullptr)
        if (Transform* t = roots_[0]->transform()->Find(path)) return t->gameObject();
    return nullptr;
}

bool IsObjectRef(const nlohmann::json& j) { return j.is_string() || (j.is_object() && j.contains("ref") && j["ref"].is_string()); }

GameObject* ResolveObjectRef(const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    // Call this only once IsObjectRef has accepted j, as the shape is not checked again.
    const std::string path = j.is_string() ? j.get<std::string>() : j["ref"].get<std::string>();
    GameObject* go = ctx.FindObject(path);
    if (go == nullptr) ctx.Fail(field, "the path of an object in " + ctx.file() + ", no object at '" + path + "'");
    return go;
}

} // namespace engine
