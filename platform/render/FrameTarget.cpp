/*
 * Owns an offscreen framebuffer with a colour and a depth renderbuffer, and gets its picture out
 * as pixels, a PNG or a blit to the window. Resize has to succeed before the other calls have
 * anything to work on, and all of them need the OpenGL context current. The methods leave their
 * framebuffer bindings changed, so call Bind again before drawing.
 */
#include "FrameTarget.h"

#include "engine/Log.h"

#include <stb/stb_image_write.h>

#include <algorithm>

namespace render {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
    if (fbo_ != 0) glDeleteFramebuffers(1, &fbo_);
    if (color_ != 0) glDeleteRenderbuffers(1, &color_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release harmless and tell Resize to build anew.
    fbo_ = color_ = depth_ = 0;
}

bool FrameTarget::Resize(int width, int height) {
    if (fbo_ != 0 && width == width_ && height == height_) return true;
    Release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::Error("The frame target could not be made");
        return false;
    }
    return true;
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

std::vector<unsigned char> FrameTarget::ReadPixels() const {
    // Widening before the multiplication keeps large sizes from overflowing int; the 4 is the
    // bytes per RGBA pixel.
    std::vector<unsigned char> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // Only the read binding changes, so the current draw target stays.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; images start at the top.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<unsigned char> flipped(pixels.size());
    // With height 3, image row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height_; ++y)
        std::copy_n(pixels.begin() + static_cast<long>(static_cast<size_t>(height_ - 1 - y) * row), row, flipped.begin() + static_cast<long>(static_cast<size_t>(y) * row));
    return flipped;
}

bool FrameTarget::WritePng(const std::string& path) const {
    const auto pixels = ReadPixels();
    if (stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), width_ * 4) == 0) {
        engine::Log::Error("Could not write the screenshot " + path);
        return false;
    }
    engine::Log::Info("Screenshot written to " + path);
    return true;
}

void FrameTarget::BlitToWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The picture is stretched if the sizes differ. Linear filtering is allowed because only
    // colour is copied; a blit that includes depth requires GL_NEAREST.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

} // namespace render
