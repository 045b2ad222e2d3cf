#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Verified bundle downloads kept in memory by address, one version an address, so that a
// bundle unloaded and asked for again at the same version is not fetched twice.
class BundleCache {
public:
    // Always ready: the cache lives in memory.
    [[nodiscard]] static bool ready() { return true; }
    // The bytes stored for the address at this version and checksum, if any.
    [[nodiscard]] static std::optional<std::string> Find(const std::string& address, uint32_t version, const std::string& sha256);
    // Stores bytes whose checksum was checked; replaces any other version of the address.
    static void Store(const std::string& address, uint32_t version, const std::string& sha256, std::string bytes);
    // Forgets every download.
    static void ClearCache();
    [[nodiscard]] static std::size_t Count();
};

} // namespace engine
