#pragma once
#include <string>

namespace framework {

// The contract of a component on every pooled object.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    // Runs when the pool hands the object out (after it is activated).
    virtual void OnGetFromPool() = 0;
    // Runs when the object comes back (before it is deactivated).
    virtual void OnReturnFromPool() = 0;
    // The key of the pool the object belongs to.
    [[nodiscard]] virtual const std::string& PoolKey() const = 0;
    virtual void SetPoolKey(const std::string& key) = 0;
};

} // namespace framework
