#pragma once
#include <string>

#include "engine/Component.h"
#include "framework/pool/IPoolable.h"

namespace framework {

// A plain pooled-object component: keeps its key and does nothing on the way in or out.
class BasePoolObject : public engine::Component, public IPoolable {
public:
    void OnGetFromPool() override {}
    void OnReturnFromPool() override {}
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey_; }
    void SetPoolKey(const std::string& key) override { poolKey_ = key; }

private:
    std::string poolKey_;
};

} // namespace framework
