/*
 * Latches the first outcome: the flag is set once and is not cleared here, so a success shuts out
 * a later failure and the reverse.
 */
#include "game/flow/LevelOutcome.h"

#include "engine/Log.h"

#include <string>

namespace game {

bool LevelOutcome::Accept(const char* outcome) {
    if (_reported) {
        engine::Log::Warning(std::string("Level outcome already reported; ") + outcome + " ignored");
        return false;
    }
    _reported = true;
    return true;
}

} // namespace game
