#pragma once

namespace framework {

// Marks the object that turns listened commands into context events.
class IBackendServiceListener {
public:
    virtual ~IBackendServiceListener() = default;
};

} // namespace framework
