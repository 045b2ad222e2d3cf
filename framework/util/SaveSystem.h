#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace framework {

// The untyped half of SaveSystem: where the files go and how they are written and read.
class SaveFiles {
public:
    // The application's persistent storage folder ($XDG_DATA_HOME/sawdust, else ~/.local/share/sawdust).
    [[nodiscard]] static std::filesystem::path PersistentDataPath();
    // Points the files elsewhere (tests).
    static void SetPersistentDataPath(std::filesystem::path folder);
    // persistent path + "/" + name + ".mvc".
    [[nodiscard]] static std::filesystem::path PathOf(const std::string& name);
    // Writes a whole file through a temporary one; false (logged) on failure.
    static bool Write(const std::string& name, const nlohmann::json& content);
    // The file's content when it exists and is JSON of the given type; logs "SaveFileDidntFound" when missing.
    [[nodiscard]] static std::optional<nlohmann::json> Read(const std::string& name, const std::string& type);
    // The type name a file is tagged with.
    [[nodiscard]] static std::string TypeTag(const std::type_info& type);
};

// One object of T per file, in a typed format (T's to_json/from_json, tagged with T's name):
// a wrong or damaged file loads as nothing.
template <class T>
class SaveSystem {
public:
    // Writes the whole record; false when it could not be written.
    static bool Save(const T& data, const std::string& name)
    {
        nlohmann::json content;
        try {
            content = data;
        } catch (const std::exception&) {
            return false;
        }
        return SaveFiles::Write(name, nlohmann::json{{"type", SaveFiles::TypeTag(typeid(T))}, {"data", std::move(content)}});
    }
    // The record, or nothing when there is none, it is not a T, or it cannot be read.
    [[nodiscard]] static std::optional<T> Load(const std::string& name)
    {
        const auto data = SaveFiles::Read(name, SaveFiles::TypeTag(typeid(T)));
        if (!data)
            return std::nullopt;
        try {
            return data->template get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

} // namespace framework
