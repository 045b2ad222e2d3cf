#pragma once
#include <memory>

#include "engine/Component.h"
#include "framework/context/InjectableDataAssetContext.h"

namespace framework {

class IInjectableDataAsset;

// Owns the data-asset context, made on the first request.
class InjectableDataAssetRoot : public engine::Component {
public:
    InjectableDataAssetRoot() = default;
    // A copy is a new root without a context.
    InjectableDataAssetRoot(const InjectableDataAssetRoot& other) : engine::Component(other) {}

    void Inject(const std::shared_ptr<IInjectableDataAsset>& asset);
    [[nodiscard]] const std::shared_ptr<InjectableDataAssetContext>& context() const { return _context; }

    bool _isInitialized = false;
    std::shared_ptr<InjectableDataAssetContext> _context;
};

} // namespace framework
