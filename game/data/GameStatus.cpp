/*
 * Pairs each single GameStatus flag with its name; a combination such as Main with Blocking (3)
 * has no entry.
 */
#include "game/data/GameStatus.h"

namespace game {

std::span<const engine::EnumEntry<GameStatus>> EnumEntries(GameStatus) {
    static constexpr engine::EnumEntry<GameStatus> entries[] = {
        {GameStatus::None, "None"}, {GameStatus::Main, "Main"}, {GameStatus::Blocking, "Blocking"}, {GameStatus::All, "All"}};
    return entries;
}

} // namespace game
