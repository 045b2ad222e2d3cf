#pragma once
#include "FrameTarget.h"
#include "GlContext.h"
#include "MeshDrawer.h"
#include "Painter2D.h"
#include "TextureCache.h"

#include <memory>
#include <string>
#include <vector>

namespace render {

// Draws what the world holds: the main camera's view of the meshes and
// particles, then the canvases on top in their order.
class Renderer {
public:
    // In a window when asked and a display exists, else offscreen; nullptr
    // (logged) when no OpenGL context can be had at all.
    [[nodiscard]] static std::unique_ptr<Renderer> Create(bool wantWindow, int width, int height);

    [[nodiscard]] bool windowed() const { return context_->windowed(); }
    // Feeds window events to the engine; false once the window is closed.
    bool PumpEvents() { return context_->PumpEvents(); }
    // Draws the current state of the world and shows it in the window.
    void DrawFrame();
    // The last drawn frame, RGBA, top row first.
    [[nodiscard]] std::vector<unsigned char> ReadPixels() const { return target_.ReadPixels(); }
    bool Screenshot(const std::string& path) const { return target_.WritePng(path); }
    [[nodiscard]] int width() const { return target_.width(); }
    [[nodiscard]] int height() const { return target_.height(); }

private:
    Renderer() = default;
    bool Init();
    void DrawScene();
    void DrawCanvases();
    std::unique_ptr<GlContext> context_;
    FrameTarget target_;
    MeshDrawer meshes_;
    Painter2D painter_;
    TextureCache textures_;
};

} // namespace render
