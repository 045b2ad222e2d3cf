/*
 * Sets, clears and tests flags with bit arithmetic, going through int because a scoped enum has no
 * built-in bit operators.
 */
#include "game/data/RD_GameStatus.h"

namespace game {

void RD_GameStatus::Reset() { Value = GameStatus::None; }

void RD_GameStatus::Block() { Value = static_cast<GameStatus>(static_cast<int>(Value) | static_cast<int>(GameStatus::Blocking)); }

// Masks out Blocking alone: 3 (Main and Blocking) becomes 1 (Main).
void RD_GameStatus::UnBlock() { Value = static_cast<GameStatus>(static_cast<int>(Value) & ~static_cast<int>(GameStatus::Blocking)); }

bool RD_GameStatus::IsBlocking() const { return (static_cast<int>(Value) & static_cast<int>(GameStatus::Blocking)) != 0; }

} // namespace game
