/*
 * Applies one timed cut step to the selected tree and, when its health runs out, takes it off the
 * standing list, announces the cut and advances the level.
 */
#include "levels/level01/CutV1Command.h"

#include "engine/Time.h"
#include "inject/Injector.h"

#include <algorithm>

namespace levels {

void CutV1Command::InjectMembers(inject::Injector& in) { in(DestroyerMachineSignals, Model); }

void CutV1Command::Execute() {
    const std::shared_ptr<CuttableTreeVo> tree = Model->SelectedCuttableTree();
    // Also keeps a step that arrives after the felling from counting the tree twice.
    if (!tree || tree->IsDead) return;
    // Damage is per second: 20 over a 0.05 s frame takes off 1.
    tree->CurrentHealth -= Damage * engine::Time::deltaTime();
    if (tree->CurrentHealth > 0) return;
    tree->IsDead = true;
    tree->CurrentHealth = 0;
    auto& trees = *Model->CuttableTrees();
    trees.erase(std::remove(trees.begin(), trees.end(), tree), trees.end());
    // The selection is cleared last, so the trees still recognise the felled one.
    DestroyerMachineSignals->CutCompleted.Dispatch();
    Model->IncreaseProgression();
    Model->SetSelectedCuttableTree(nullptr);
}

} // namespace levels
