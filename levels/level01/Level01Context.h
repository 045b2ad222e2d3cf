#pragma once
#include "game/flow/LevelBaseContext.h"
#include "levels/common/DestroyerMachineSignals.h"
#include "levels/level01/ILevel01Model.h"

#include <memory>

namespace levels {

// Level 1: the arm, its control desk and the standing trees.
class Level01Context : public game::LevelBaseContext {
public:
    void mapBindings() override;
    // The final progression from the trees that registered, then the level start.
    void Launch() override;

    std::shared_ptr<levels::DestroyerMachineSignals> DestroyerMachineSignals;
    std::shared_ptr<ILevel01Model> Model;
};

} // namespace levels
