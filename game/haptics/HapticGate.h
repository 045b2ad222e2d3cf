#pragma once

namespace game {

class IPlayerModel;

// Whether haptics may play now: the player's setting, and for typed haptics the device's support.
class HapticGate {
public:
    // The player's setting; on when no player model is reachable.
    [[nodiscard]] static bool PlayerAllows(const IPlayerModel* player);
    // The player model of the running contexts, or null.
    [[nodiscard]] static IPlayerModel* RunningPlayer();
};

} // namespace game
