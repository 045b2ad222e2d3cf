#pragma once
#include "Object.h"

#include <string>

namespace engine {

// A data asset loaded by path from assets/. One instance per path, shared by
// every reference to it.
class DataAsset : public Object {
public:
    std::string path;
    // Runs once after the fields are read.
    virtual void OnLoaded() {}
};

} // namespace engine
