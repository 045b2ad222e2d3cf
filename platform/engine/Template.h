#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

// A template object description (a panel, a pooled object, an island) that
// Instantiate builds into the world.
class Template {
public:
    Template(std::string path, nlohmann::json description) : path_(std::move(path)), description_(std::move(description)) {}
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] const nlohmann::json& description() const { return description_; }
    // The name of the template's root object.
    [[nodiscard]] std::string name() const;

private:
    std::string path_;
    nlohmann::json description_;
};

} // namespace engine
