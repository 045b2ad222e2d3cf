#pragma once
#include <cstdint>
#include <string>

namespace framework {

// A catalogue entry: one bundle a caller may load.
struct BundleDataVo {
    std::string Key;
    float Version = 0;
    std::string Path;
    // Bytes of the bundle; 0 when the catalogue does not say.
    int64_t Size = 0;
    int Priority = 0;
    // SHA-256 of the bundle's bytes, hexadecimal; a bundle without one is refused.
    std::string Hash;
};

} // namespace framework
