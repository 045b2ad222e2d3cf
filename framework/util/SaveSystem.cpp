/*
 * Stores each record as a JSON object with a type tag and its data, in one file per name under a
 * shared folder. Write fills a temporary file and renames it into place; Read hands back the data
 * only if the tag matches the type asked for. Both find the file through PathOf, so changing the
 * folder affects later saves and loads alike.
 */
#include "framework/util/SaveSystem.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/Log.h"
#include "inject/TypeName.h"

namespace framework {

namespace {

// The environment is read once, on first use; later changes to it have no effect. The reference
// lets SetPersistentDataPath replace the stored folder.
std::filesystem::path& Folder()
{
    static std::filesystem::path folder = [] {
        if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0')
            return std::filesystem::path(data) / "sawdust";
        const char* home = std::getenv("HOME");
        return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "sawdust";
    }();
    return folder;
}

} // namespace

std::filesystem::path SaveFiles::PersistentDataPath()
{
    return Folder();
}

void SaveFiles::SetPersistentDataPath(std::filesystem::path folder)
{
    Folder() = std::move(folder);
}

std::filesystem::path SaveFiles::PathOf(const std::string& name)
{
    return std::filesystem::path(Folder().string() + "/" + name + ".mvc");
}

std::string SaveFiles::TypeTag(const std::type_info& type)
{
    return inject::TypeName(type);
}

bool SaveFiles::Write(const std::string& name, const nlohmann::json& content)
{
    const std::filesystem::path path = PathOf(name);
    std::error_code error;
    // The result is not checked here, because a missing folder makes the open below fail, and that
    // is reported.
    std::filesystem::create_directories(path.parent_path(), error);
    // A whole new file replaces the old one: no trailing bytes, no half-written record.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content.dump();
        out.flush();
        if (!out) {
            engine::Log::Error("Could not write " + temporary.string());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Logged before the removal, which overwrites the error code.
        engine::Log::Error("Could not write " + path.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<nlohmann::json> SaveFiles::Read(const std::string& name, const std::string& type)
{
    const std::filesystem::path path = PathOf(name);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        engine::Log::Info("SaveFileDidntFound");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // With exceptions off, damaged text gives a discarded value, which the next test catches.
    const nlohmann::json content = nlohmann::json::parse(in, nullptr, false);
    // The order matters: value() throws on anything but an object, and the lookup of "data" below
    // needs the key to exist.
    if (content.is_discarded() || !content.is_object() || !content.contains("data") || content.value("type", std::string()) != type) {
        engine::Log::Warning("The save file " + path.string() + " does not hold a " + type);
        return std::nullopt;
    }
    return content["data"];
}

} // namespace framework
