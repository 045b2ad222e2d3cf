#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace render {

// An OpenGL 3.3 core context: in a window (mouse and touch feed the engine's
// pointer) or offscreen, without any display.
class GlContext {
public:
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // A portrait window; nullptr (logged) when no display can be opened.
    [[nodiscard]] static std::unique_ptr<GlContext> CreateWindowed(int width, int height, const std::string& title);
    // A context with no surface at all; draw into a framebuffer object.
    [[nodiscard]] static std::unique_ptr<GlContext> CreateOffscreen();
    // True when a display is there to open a window on.
    [[nodiscard]] static bool DisplayAvailable();

    [[nodiscard]] bool windowed() const { return window_ != nullptr; }
    // The drawable size in pixels (the window's, or the last requested offscreen size).
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    void SetOffscreenSize(int width, int height);

    // Feeds window events to the engine's input; false once the window is closed.
    bool PumpEvents();
    // Shows the drawn frame in the window.
    void Present();

private:
    GlContext() = default;
    SDL_Window* window_ = nullptr;
    void* sdlContext_ = nullptr;
    void* eglDisplay_ = nullptr;
    void* eglContext_ = nullptr;
    int width_ = 540;
    int height_ = 960;
    bool pointerDown_ = false;
};

} // namespace render
