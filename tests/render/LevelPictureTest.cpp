/*
 * Boots the game, waits for the first level to start, draws one frame and judges the pixels read
 * back. It looks for a spread of colours, for expected hues at two points of the scene and for the
 * white letters of the tutorial hint. The colour ranges are loose, so small differences in shading
 * do not matter. The test is skipped when no renderer can be created.
 */
#include "GameHarness.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "render/Renderer.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>

using testsupport::GameHarness;

namespace {

using Rgb = std::array<int, 3>;

struct Picture {
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    // The colour at a screen point, origin bottom-left.
    [[nodiscard]] Rgb At(float x, float y) const {
        // Clamping makes a point outside the picture read the nearest edge pixel instead of
        // running past the buffer.
        const int px = std::clamp(static_cast<int>(x), 0, width - 1);
        // Rows are stored from the top while y counts from the bottom: at a height of 960, y = 0
        // reads row 959.
        const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
        // A pixel takes four bytes, of which the first three are returned.
        const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    [[nodiscard]] Rgb AtWorld(const engine::Vector3& world) const {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return At(p.x, p.y);
    }
};

// The channels must lie close together, and the limit on red keeps white out.
bool Greyish(const Rgb& c) { return std::abs(c[0] - c[1]) < 25 && std::abs(c[1] - c[2]) < 30 && c[0] < 170; }
// Red and green must stand well above blue: (200, 160, 60) passes, since 200 > 120 and 160 > 90.
bool Yellowish(const Rgb& c) { return c[0] > c[2] + 60 && c[1] > c[2] + 30; }

} // namespace

TEST(Pictures, TheFirstLevelIsDrawnWithItsMachineAndItsPanels) {
    GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.CountSignal("Level_Signals.Started") >= 1; }));
    game.RunSeconds(1.5);
    // Using the screen's size lets screen points serve directly as picture coordinates.
    auto renderer = render::Renderer::Create(false, engine::Screen::width(), engine::Screen::height());
    if (!renderer) GTEST_SKIP() << "no OpenGL context on this machine";
    renderer->DrawFrame();
    if (const char* shot = std::getenv("SAWDUST_TEST_SCREENSHOT")) renderer->Screenshot(shot);
    const Picture picture{renderer->ReadPixels(), renderer->width(), renderer->height()};

    std::set<int> colours;
    for (int y = 0; y < picture.height; y += 16)
        for (int x = 0; x < picture.width; x += 16) {
            const Rgb c = picture.At(static_cast<float>(x), static_cast<float>(y));
            // Each channel is cut to 16 steps so that near shades count once: (200, 160, 60)
            // becomes 12 * 256 + 10 * 16 + 3 = 3235.
            colours.insert((c[0] / 16) * 256 + (c[1] / 16) * 16 + c[2] / 16);
        }
    EXPECT_GT(colours.size(), 12u) << "a picture, not a blank screen";

    // Where the camera looks: the machine's yellow base and the grey desk of its controls.
    engine::GameObject* base = engine::GameObject::Find("Level01/Machine/Base");
    engine::GameObject* desk = engine::GameObject::Find("Level01/ControlPanel/Desk");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(desk, nullptr);
    // The offset moves the sample from the object's origin to a chosen spot on the base.
    EXPECT_TRUE(Yellowish(picture.AtWorld(base->transform()->position() + engine::Vector3(0.9f, 0.25f, -1.0f)))) << "the machine's base";
    EXPECT_TRUE(Greyish(picture.AtWorld(desk->transform()->position() + engine::Vector3(0, -0.3f, -0.36f)))) << "the desk's front";

    // The tutorial panel's hint, white letters over the scene.
    int white = 0;
    // If no text mentions the joystick, the count stays 0 and the last check fails.
    for (ui::Text* text : game.World().FindObjectsOfType<ui::Text>()) {
        if (text->text.find("joystick") == std::string::npos) continue;
        const ui::Rect r = text->rectTransform()->ScreenRect();
        for (float y = r.y; y < r.y + r.height; y += 2)
            for (float x = r.x; x < r.x + r.width; x += 2)
                if (const Rgb c = picture.At(x, y); c[0] > 220 && c[1] > 220 && c[2] > 220) ++white;
    }
    EXPECT_GT(white, 20) << "the tutorial hint";
}
