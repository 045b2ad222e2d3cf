/*
 * Keeps each record as indented JSON in its own file and replaces it in one step. Save writes to a
 * temporary sibling, syncs it, renames it over the record and then syncs the folder, so the old
 * record stands until the new one is complete. Load clears a leftover temporary, then parses;
 * anything but a JSON object goes to MoveAside, as does a record the typed Load cannot convert.
 * The object holds only the folder path, so each call works from what is on disk.
 */
#include "SaveStore.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace services {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecordExtension = ".json";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Must be called before anything else that could overwrite errno.
std::string ErrnoText() { return std::strerror(errno); }

// Appends to the whole name, so "slot.json" gives "slot.json.tmp". Staying in the same folder
// keeps the later rename within one filesystem, and the ".tmp" ending keeps Exists from counting
// it.
fs::path TemporaryPathOf(const fs::path& record) {
    auto path = record;
    path += std::string(kTemporarySuffix);
    return path;
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// write may take only part of the text: if 6 of 10 bytes go out, the loop continues with the
// remaining 4. An interrupted call is repeated; on other errors errno is left for the caller to
// read.
bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// So that the rename itself survives a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The rename is already done by now, so a folder that cannot be opened does not turn the save
    // into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SaveStore::SaveStore(fs::path folder) : _folder(std::move(folder)) {}

fs::path SaveStore::DefaultFolder() {
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for HOME below.
    if (dataHome != nullptr && *dataHome != '\0' && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "sawdust";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "sawdust";
    // With neither variable usable, the folder is relative to the working directory.
    return fs::path("sawdust");
}

bool SaveStore::IsValidKey(std::string_view key) {
    // Two dots are refused anywhere, so "a..b" is invalid although it would not leave the folder.
    if (key.empty() || key.find("..") != std::string_view::npos) return false;
    for (const char c : key) {
        // A NUL would cut the path short in the C calls that Save makes.
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

fs::path SaveStore::PathOf(std::string_view key) const {
    // The extension is added as text because replacing it would turn "level.1" into "level.json"
    // and let different keys share a file.
    return _folder / (std::string(key) + std::string(kRecordExtension));
}

bool SaveStore::Exists() const {
    std::error_code error;
    // A missing folder sets the error, which ends the loop before its first pass, so a store that
    // was never saved to reports false. Files moved aside have a different extension and do not
    // count.
    for (fs::directory_iterator it(_folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == kRecordExtension && it->is_regular_file(error)) return true;
    }
    return false;
}

std::optional<nlohmann::json> SaveStore::Load(std::string_view key) const {
    if (!IsValidKey(key)) {
        engine::Log::Error("Save store: refused to load the invalid key " + Quoted(key));
        return std::nullopt;
    }
    const fs::path path = PathOf(key);
    std::error_code error;
    // A temporary file is only ever a save that did not finish; the record beside it still holds.
    const fs::path temporary = TemporaryPathOf(path);
    if (fs::exists(temporary, error)) {
        fs::remove(temporary, error);
        engine::Log::Warning("Save store: removed an unfinished save " + temporary.string());
    }
    const auto status = fs::status(path, error);
    // Absence is the normal state before a first save, so it is not logged.
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) {
        engine::Log::Error("Save store: " + path.string() + " is not a file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty file passes this test and is moved aside
    // by the parse step.
    if (!in.good() && !in.eof()) {
        engine::Log::Error("Save store: cannot read " + path.string());
        return std::nullopt;
    }
    // The false turns exceptions off; bad text comes back as a discarded value instead.
    auto record = nlohmann::json::parse(text.str(), nullptr, false);
    if (record.is_discarded()) {
        MoveAside(key, "not valid JSON");
        return std::nullopt;
    }
    // Valid JSON such as 3 or [] is refused as well, so callers can rely on getting an object.
    if (!record.is_object()) {
        MoveAside(key, "not a JSON object");
        return std::nullopt;
    }
    return record;
}

bool SaveStore::Save(std::string_view key, const nlohmann::json& record) const {
    if (!IsValidKey(key)) {
        engine::Log::Error("Save store: refused to save the invalid key " + Quoted(key));
        return false;
    }
    const fs::path path = PathOf(key);
    const fs::path temporary = TemporaryPathOf(path);
    // Shared exit for failures: logs, removes the temporary and returns false. It may run before
    // the temporary exists, since removing a missing file is not an error.
    const auto fail = [&](const std::string& why) {
        engine::Log::Error("Save store: could not save " + Quoted(key) + " to " + path.string() + ": " + why);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    };

    std::string text;
    try {
        // The whole text is built before the disk is touched, so a record that cannot be written
        // as JSON leaves the files as they were.
        text = record.dump(2);
    } catch (const nlohmann::json::exception& error) {
        return fail(error.what());  // invalid UTF-8 in a string
    }
    text += '\n';

    std::error_code error;
    fs::create_directories(_folder, error);
    if (error) return fail(error.message());

    // Truncation discards the remains of an earlier unfinished save. Mode 0600 limits a new file
    // to its owner, and the rename carries that mode over to the record.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(ErrnoText());
    // The content must reach the disk before the rename; otherwise a power cut could leave the
    // record's name pointing at incomplete data.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may change errno.
    const std::string writeError = written ? std::string() : ErrnoText();
    if (::close(fd) != 0 && written) return fail(ErrnoText());
    if (!written) return fail(writeError);

    // rename replaces an existing record atomically, so a reader finds either the old record or
    // the new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(ErrnoText());
    SyncFolder(_folder);
    return true;
}

// Gives the typed Save its logged false when converting the value to JSON throws; no file has been
// touched at that point.
bool SaveStore::Refuse(std::string_view key, std::string_view reason) const {
    engine::Log::Error("Save store: could not save " + Quoted(key) + ": " + std::string(reason));
    return false;
}

void SaveStore::MoveAside(std::string_view key, std::string_view reason) const {
    const fs::path path = PathOf(key);
    // For the key "slot" the name starts with "slot.json.unreadable-" and ends in the local time
    // to the second; if that is taken, "-1", "-2" and so on are tried.
    const std::string base = path.string() + ".unreadable-" + Timestamp();
    fs::path aside = base;
    std::error_code error;
    // Never overwrite an earlier copy: two bad loads in one second get distinct names.
    for (int n = 1; fs::exists(aside, error) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    // Renaming keeps the bytes for inspection and frees the key, so the next Load finds no record
    // and the next Save starts afresh.
    fs::rename(path, aside, error);
    // The file stays in place here, so a later Load meets it again.
    if (error) {
        engine::Log::Error("Save store: the record " + Quoted(key) + " cannot be read (" + std::string(reason) +
                           ") and could not be moved aside: " + error.message());
        return;
    }
    engine::Log::Error("Save store: the record " + Quoted(key) + " cannot be read (" + std::string(reason) +
                       "); moved aside to " + aside.string());
}

} // namespace services
