#pragma once
#include "framework/context/MVCContextRoot.h"
#include "levels/level01/Level01Context.h"

namespace levels {

// Level 1's scene root.
class Level01Root : public framework::MVCContextRoot<Level01Context> {
public:
    template <class F> static void Fields(F&) {}
};

} // namespace levels
