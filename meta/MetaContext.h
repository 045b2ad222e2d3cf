#pragma once
#include "framework/context/MVCContext.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/GameSignals.h"
#include "meta/MetaSignals.h"
#include "meta/SwipeSignals.h"

#include <memory>

namespace meta {

// The island scene's context: the meta game's views, mediators and command chains.
class MetaContext : public framework::MVCContext {
public:
    void mapBindings() override;
    void Launch() override;

private:
    std::shared_ptr<game::GameSignals> _gameSignals;
    std::shared_ptr<MetaSignals> _metaSignals;
    std::shared_ptr<SwipeSignals> _swipeSignals;
    std::shared_ptr<game::AdsSignals> _adSignals;
};

} // namespace meta
