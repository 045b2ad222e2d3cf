/*
 * Keeps one entry per address in a process-wide map that is built on first use; a lookup hits only
 * when version and checksum both match what was stored.
 */
#include "BundleCache.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    uint32_t version = 0;
    std::string sha256;
    std::string bytes;
};

std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

} // namespace

std::optional<std::string> BundleCache::Find(const std::string& address, uint32_t version, const std::string& sha256) {
    const auto it = Entries().find(address);
    if (it == Entries().end() || it->second.version != version || it->second.sha256 != sha256) return std::nullopt;
    return it->second.bytes;
}

// The checksum is recorded as given, not computed here, so the caller must verify the bytes first.
void BundleCache::Store(const std::string& address, uint32_t version, const std::string& sha256, std::string bytes) {
    Entries()[address] = Entry{version, sha256, std::move(bytes)};
}

void BundleCache::ClearCache() { Entries().clear(); }

std::size_t BundleCache::Count() { return Entries().size(); }

} // namespace engine
