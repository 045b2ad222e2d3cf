/*
 * Runs the base hook, then marks the root's game object persistent.
 */
#include "game/boot/UIRoot.h"

#include "engine/Instantiate.h"

namespace game {

void UIRoot::BeforeCreateContext() {
    MVCContextRoot::BeforeCreateContext();
    engine::DontDestroyOnLoad(gameObject());
}

} // namespace game
