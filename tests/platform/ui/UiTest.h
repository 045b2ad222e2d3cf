/*
 * Shared fixture for the UI tests: it sets the screen and the log, puts an event system in a new
 * world and offers helpers that build canvases, rects and buttons and tap on them. The world is a
 * member, so it exists before SetUp creates the first object.
 */
#pragma once
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A world at the reference resolution, so canvas units are pixels.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1242, 2688);
        engine::Log::SetQuiet(true);
        engine::Log::ClearCaptured();
        system = engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    }
    // The screen size is static and would otherwise carry over into later tests in the process.
    void TearDown() override { engine::Screen::SetSize(540, 960); }

    engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position = {0, 0},
                                 engine::Vector2 size = {100, 100}) {
        // The transform is made first and handed over at creation, which is why tests can cast
        // transform() to RectTransform.
        auto rect = std::make_shared<ui::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return world.CreateObject(name, rect, parent);
    }
    engine::GameObject* MakeCanvas(const std::string& name, int order = 0) {
        engine::GameObject* go = MakeRect(name, nullptr);
        go->AddComponent<ui::Canvas>()->sortingOrder = order;
        return go;
    }
    ui::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 position = {0, 0},
                           engine::Vector2 size = {200, 100}) {
        engine::GameObject* go = MakeRect(name, parent, position, size);
        // Gives the button a graphic on its own object, which is the one that shows its tint.
        go->AddComponent<ui::Image>();
        return go->AddComponent<ui::Button>();
    }
    // Presses and releases at a point in pixels, one frame each.
    void Tap(engine::Vector2 at) {
        engine::Input::QueuePointerDown(at);
        world.RunFrames(1);
        engine::Input::QueuePointerUp(at);
        world.RunFrames(1);
    }
    // Half of 1242 by 2688, the spot where a rect with default anchors and no offset sits.
    static constexpr engine::Vector2 kCenter{621, 1344};

    engine::World world;
    ui::EventSystem* system = nullptr;
};
