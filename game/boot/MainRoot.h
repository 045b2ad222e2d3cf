#pragma once
#include "framework/context/MVCContextRoot.h"
#include "game/boot/MainContext.h"

namespace game {

// The boot scene's root of the main context; it survives every scene load.
class MainRoot : public framework::MVCContextRoot<MainContext> {
protected:
    void BeforeCreateContext() override;
};

} // namespace game
