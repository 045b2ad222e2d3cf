/*
 * Turns an object around the up axis at a steady speed and logs a running count of its full turns.
 */
#include "DemoSpinner.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

void DemoSpinner::Update() {
    const float step = degreesPerSecond * engine::Time::deltaTime();
    transform()->Rotate(engine::Vec3::up, step);
    turned_ += step;
    // The overshoot carries over: 361.5 leaves 1.5 for the next turn.
    if (turned_ >= 360.0f) {
        turned_ -= 360.0f;
        engine::Log::Info(gameObject()->name + " turned " + std::to_string(++turns_) + " times");
    }
}

void DemoSpinner::Register() { engine::TypeRegistry::Instance().Register<DemoSpinner>("DemoSpinner"); }
