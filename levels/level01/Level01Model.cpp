/*
 * Sets the level's goal to the number of cuttable trees in the list at that moment.
 */
#include "levels/level01/Level01Model.h"

namespace levels {

void Level01Model::InitFinalProgression() { SetFinalProgression(static_cast<float>(_cuttableTrees->size())); }

} // namespace levels
