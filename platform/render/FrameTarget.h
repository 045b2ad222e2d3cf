#pragma once
#include "Gl.h"

#include <string>
#include <vector>

namespace render {

// The framebuffer every frame is drawn into; shown in the window by a blit
// and read back for screenshots.
class FrameTarget {
public:
    ~FrameTarget();
    // Makes sure the target has this size; true when ready.
    bool Resize(int width, int height);
    void Bind() const;
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // RGBA pixels, top row first.
    [[nodiscard]] std::vector<unsigned char> ReadPixels() const;
    // Writes the target as a PNG; logs and returns false on failure.
    bool WritePng(const std::string& path) const;
    // Copies the target to the window's framebuffer.
    void BlitToWindow(int windowWidth, int windowHeight) const;

private:
    void Release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace render
