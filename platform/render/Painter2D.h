#pragma once
#include "FontAtlas.h"
#include "Gl.h"
#include "ShaderProgram.h"

#include "engine/Math.h"

#include <string>
#include <vector>

namespace render {

// Coloured and textured rectangles and text in screen pixels (origin
// bottom-left), drawn in the order given.
class Painter2D {
public:
    ~Painter2D();
    bool Init();
    void Begin(int width, int height);
    // A rectangle; fill < 1 cuts it from the left (a horizontal fill bar).
    void Rect(float x, float y, float w, float h, const engine::Color& color, GLuint texture, float fill = 1);
    // Text inside a rectangle, centred or left-aligned, at a pixel size.
    void Text(const std::string& text, float x, float y, float w, float h, float size, const engine::Color& color, bool centred);
    void End();
    FontAtlas& font() { return font_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void Flush();
    void Push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const engine::Color& c);
    ShaderProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    bool fontBatch_ = false;
    int width_ = 1, height_ = 1;
    FontAtlas font_;
};

} // namespace render
