#pragma once
#include "levels/common/CuttableTreeVo.h"

#include <memory>

namespace levels {

// Level 1's model as its views and commands see it: the standing trees, the held tree and progress.
class ILevel01Model {
public:
    virtual ~ILevel01Model() = default;
    // The trees still standing; the tree mediators add to it, the cut command removes from it.
    [[nodiscard]] virtual const std::shared_ptr<CuttableTreeList>& CuttableTrees() const = 0;
    // The tree held by the arm, or none.
    [[nodiscard]] virtual const std::shared_ptr<CuttableTreeVo>& SelectedCuttableTree() const = 0;
    virtual void SetSelectedCuttableTree(std::shared_ptr<CuttableTreeVo> tree) = 0;
    // The final progression becomes the number of trees standing now.
    virtual void InitFinalProgression() = 0;
    // One felled tree: Progressed, and Success with the last.
    virtual void IncreaseProgression() = 0;
};

} // namespace levels
