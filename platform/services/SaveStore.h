#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// The player's records: one JSON file per key in one folder. A save never leaves half a
// record, and a record that cannot be read is moved aside and reported as absent.
class SaveStore {
public:
    // A store over a folder, made on the first save.
    explicit SaveStore(std::filesystem::path folder);

    // $XDG_DATA_HOME/sawdust, else ~/.local/share/sawdust.
    [[nodiscard]] static std::filesystem::path DefaultFolder();
    // True when the key can name a record: not empty, no path separator, no "..".
    [[nodiscard]] static bool IsValidKey(std::string_view key);

    // The folder that holds the records.
    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }
    // The file that holds the record of a key (the key must be valid).
    [[nodiscard]] std::filesystem::path PathOf(std::string_view key) const;
    // True when the store holds any record at all.
    [[nodiscard]] bool Exists() const;
    // The record of the key, or none when there is none or it cannot be read.
    [[nodiscard]] std::optional<nlohmann::json> Load(std::string_view key) const;
    // Writes the record of the key whole; false (logged) when it could not be written.
    bool Save(std::string_view key, const nlohmann::json& record) const;

    // The record read as T through its from_json; a record T cannot take is moved aside.
    template <class T>
    [[nodiscard]] std::optional<T> Load(std::string_view key) const {
        auto record = Load(key);
        if (!record) return std::nullopt;
        try {
            return record->template get<T>();
        } catch (const std::exception& error) {
            MoveAside(key, error.what());
            return std::nullopt;
        }
    }

    // Writes T through its to_json; false (logged) when T cannot be written as JSON.
    template <class T>
    bool Save(std::string_view key, const T& record) const {
        nlohmann::json json;
        try {
            json = record;
        } catch (const std::exception& error) {
            return Refuse(key, error.what());
        }
        return Save(key, json);
    }

    // Moves the key's file aside under a timestamped name, logging why.
    void MoveAside(std::string_view key, std::string_view reason) const;

private:
    bool Refuse(std::string_view key, std::string_view reason) const;

    std::filesystem::path _folder;
};

} // namespace services
