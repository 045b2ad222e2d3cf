#pragma once
#include "framework/context/MVCContextRoot.h"
#include "game/boot/UIContext.h"

namespace game {

// The boot scene's root of the user-interface context; it survives every scene load.
class UIRoot : public framework::MVCContextRoot<UIContext> {
protected:
    void BeforeCreateContext() override;
};

} // namespace game
