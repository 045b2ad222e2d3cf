/*
 * Renders small scenes through a real OpenGL renderer and checks colours at chosen points of the
 * picture that is read back. The fixture registers the engine, UI and graphics types before a
 * scene is loaded, then creates the renderer. Each test loads a scene, runs one world frame,
 * draws, and samples the pixels with At, mostly comparing them through Near.
 */
#include "render/Renderer.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "graphics/RegisterTypes.h"
#include "ui/RegisterTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

struct Pixel {
    int r, g, b;
};

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        RegisterEngineTypes();
        ui::RegisterTypes();
        graphics::RegisterTypes();
        Resources::SetRoot(RENDER_TEST_ASSETS);
        renderer = render::Renderer::Create(false, 270, 480);
        // Skipping here also keeps the test body from running, so the tests can use the renderer
        // without a null check.
        if (!renderer) GTEST_SKIP() << "no OpenGL context on this machine";
    }
    // The colour at a point given as fractions of the picture, y up from the bottom.
    Pixel At(const std::vector<unsigned char>& p, float fx, float fy) const {
        // The buffer holds four bytes per pixel with the top row first, so fy is flipped. At 270
        // by 480, the point (0.5, 0.1) gives x = 134 and y = 431, so i = (431 * 270 + 134) * 4 =
        // 466016. Fractions must stay within 0 to 1, since the index is not checked.
        const int x = static_cast<int>(fx * static_cast<float>(renderer->width() - 1));
        const int y = static_cast<int>((1.0f - fy) * static_cast<float>(renderer->height() - 1));
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(renderer->width()) + static_cast<size_t>(x)) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }
    World world;
    std::unique_ptr<render::Renderer> renderer;
};

// The tolerance is strict and per channel: a difference of 39 passes and 40 fails.
bool Near(const Pixel& p, int r, int g, int b) { return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40; }

} // namespace

TEST_F(Drawing, PanelsAreDrawnOverTheCameraBackgroundByRegion) {
    ASSERT_TRUE(SceneManager::LoadScene("Picture"));
    world.RunFrames(1);
    renderer->DrawFrame();
    if (const char* shot = std::getenv("SAWDUST_TEST_SCREENSHOT")) renderer->Screenshot(shot);
    const auto pixels = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(pixels, 0.5f, 0.1f), 255, 0, 0)) << "the bar across the bottom quarter";
    EXPECT_TRUE(Near(At(pixels, 0.25f, 0.55f), 0, 255, 0)) << "the left half of a half-filled image";
    EXPECT_TRUE(Near(At(pixels, 0.75f, 0.55f), 0x33, 0x66, 0xCC)) << "its unfilled half shows the background";
    EXPECT_TRUE(Near(At(pixels, 0.5f, 0.85f), 0x33, 0x66, 0xCC)) << "a group at alpha 0 hides its image";
    int bright = 0;
    // Letter shapes depend on font rasterising, so the strip is sampled on a grid of roughly 60 by
    // 9 points and only a minimum of near-white hits is required.
    for (float x = 0.2f; x < 0.8f; x += 0.01f)
        for (float y = 0.33f; y < 0.42f; y += 0.01f)
            if (const Pixel p = At(pixels, x, y); p.r > 200 && p.g > 200 && p.b > 200) ++bright;
    EXPECT_GT(bright, 20) << "the caption's letters";
}

TEST_F(Drawing, MeshesAreDrawnWhereTheCameraLooksAndNowhereElse) {
    ASSERT_TRUE(SceneManager::LoadScene("Cube"));
    world.RunFrames(1);
    renderer->DrawFrame();
    if (const char* shot = std::getenv("SAWDUST_TEST_SCREENSHOT")) renderer->Screenshot(shot);
    const auto pixels = renderer->ReadPixels();
    const Pixel centre = At(pixels, 0.5f, 0.5f);
    EXPECT_GT(centre.r, 100) << "the lit red cube in the middle";
    EXPECT_LT(centre.g, 60);
    EXPECT_TRUE(Near(At(pixels, 0.5f, 0.95f), 0x20, 0x20, 0x20)) << "background above it";
    EXPECT_TRUE(Near(At(pixels, 0.02f, 0.5f), 0x20, 0x20, 0x20)) << "the sphere at x = -3 lies outside a 40 degree view";

    // Moving the camera brings the sphere into the middle of the picture.
    GameObject::Find("Main Camera")->transform()->SetPosition({-3, 0, -5});
    // No world frame runs after the move, so the draw itself has to pick up the new camera
    // position.
    renderer->DrawFrame();
    EXPECT_GT(At(renderer->ReadPixels(), 0.5f, 0.5f).r, 100);
}
