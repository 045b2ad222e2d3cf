/*
 * Walks the level list in order and returns the first problem as text; SceneMeta is not examined.
 */
#include "game/data/CD_SceneList.h"

namespace game {

std::string CD_SceneList::Problem() const {
    if (List.empty()) return "the level list is empty";
    for (size_t i = 0; i < List.size(); ++i) {
        // Entries count from 0, so the second one is reported as "level entry 1".
        if (List[i].SceneName.empty()) return "level entry " + std::to_string(i) + " has no scene name";
        if (List[i].CurrencyRewardAmount < 0) return "level entry " + std::to_string(i) + " has a negative reward";
    }
    return {};
}

} // namespace game
