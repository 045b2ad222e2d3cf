#pragma once
#include "engine/DataAsset.h"
#include "game/data/GameStatus.h"

namespace game {

// The one shared game-status asset ("Data/GameStatus"); input views ignore input while it blocks.
class RD_GameStatus : public engine::DataAsset {
public:
    GameStatus Value = GameStatus::None;

    // Clears every flag.
    void Reset();
    // Sets Blocking.
    void Block();
    // Clears Blocking.
    void UnBlock();
    // True while Blocking is set.
    [[nodiscard]] bool IsBlocking() const;

    template <class F> static void Fields(F& f) { f.Field("Value", &RD_GameStatus::Value); }
};

} // namespace game
