/*
 * Runs the registration of the engine and then of the layers above it, behind a guard that makes
 * repeated calls harmless.
 */
#include "RegisterAllTypes.h"

#include "camera/RegisterTypes.h"
#include "engine/TypeRegistry.h"
#include "framework/context/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "graphics/RegisterTypes.h"
#include "levels/RegisterTypes.h"
#include "meta/RegisterTypes.h"
#include "physics/RegisterTypes.h"
#include "ui/RegisterTypes.h"

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so even a call made from inside one of them returns at once.
    done = true;
    engine::RegisterEngineTypes();
    physics::RegisterTypes();
    ui::RegisterTypes();
    graphics::RegisterTypes();
    camera::RegisterTypes();
    framework::RegisterTypes();
    game::RegisterTypes();
    meta::RegisterTypes();
    levels::RegisterTypes();
}
