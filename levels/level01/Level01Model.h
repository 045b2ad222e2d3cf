/*
 * Holds the shared tree list and the current selection, and counts progress through LevelBase
 * towards a goal taken from the list size. The list has to be filled before InitFinalProgression()
 * reads it.
 */
#pragma once
#include "game/flow/LevelBase.h"
#include "levels/level01/ILevel01Model.h"

namespace levels {

// Level 1's progress: one step per felled tree.
class Level01Model : public game::LevelBase, public ILevel01Model {
public:
    [[nodiscard]] const std::shared_ptr<CuttableTreeList>& CuttableTrees() const override { return _cuttableTrees; }
    [[nodiscard]] const std::shared_ptr<CuttableTreeVo>& SelectedCuttableTree() const override { return _selectedCuttableTree; }
    void SetSelectedCuttableTree(std::shared_ptr<CuttableTreeVo> tree) override { _selectedCuttableTree = std::move(tree); }
    void InitFinalProgression() override;
    using game::LevelBase::IncreaseProgression;
    // The explicit LevelBase:: keeps this from calling itself.
    void IncreaseProgression() override { LevelBase::IncreaseProgression(); }

private:
    // Created with the model, so CuttableTrees() has a list to return before any tree exists.
    std::shared_ptr<CuttableTreeList> _cuttableTrees = std::make_shared<CuttableTreeList>();
    std::shared_ptr<CuttableTreeVo> _selectedCuttableTree;
};

} // namespace levels
