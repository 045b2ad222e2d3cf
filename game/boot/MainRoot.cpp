/*
 * Marks the root's object as persistent before its context is created.
 */
#include "game/boot/MainRoot.h"

#include "engine/Instantiate.h"

namespace game {

void MainRoot::BeforeCreateContext() {
    MVCContextRoot::BeforeCreateContext();
    engine::DontDestroyOnLoad(gameObject());
}

} // namespace game
