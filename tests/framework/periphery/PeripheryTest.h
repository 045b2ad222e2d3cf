#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "framework/context/RegisterPeripheryTypes.h"
#include "framework/context/RegisterTypes.h"
#include "inject/Context.h"

namespace periphery {

// A behaviour for routines to run on.
class Runner : public engine::Component {};

// A fresh world with the test assets, quiet logs and no first context.
class WorldTest {
public:
    WorldTest()
    {
        engine::Log::SetQuiet(true);
        engine::Log::ClearCaptured();
        inject::Context::SetFirstContext(nullptr);
        framework::RegisterTypes();
        framework::RegisterPeripheryTypes();
        engine::Resources::SetRoot(PERIPHERY_TEST_ASSETS);
        engine::Resources::ClearCache();
    }
    // Frames until the condition holds, with short real pauses for a transfer thread; a few seconds at most.
    bool RunUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < 2500 && !condition(); ++frame) {
            world.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    engine::World world;
};

} // namespace periphery
