#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/AssetBundle.h"

namespace framework {

// One bundle request, and the bundle once loaded.
class BundleLoadData {
public:
    // Forgets the bundle without unloading it.
    void Dispose() { Bundle.reset(); }

    std::string Name;
    // The bundle's address.
    std::string Path;
    // The version it is cached under.
    uint32_t Vers = 0;
    std::shared_ptr<engine::AssetBundle> Bundle;
    // Load every asset once downloaded.
    bool Load = false;
    // The expected SHA-256 and size (0: not checked), from the catalogue.
    std::string Hash;
    int64_t Size = 0;
};

} // namespace framework
