/*
 * Gathers rectangles and glyphs as triangles in one vertex list and sends them to OpenGL in
 * batches. A batch shares one texture and one shader mode, so Rect and Text flush the pending
 * vertices before changing either, which keeps the drawing order intact. Calls go between Begin,
 * which empties the list and sets the blend state, and End, which sends the last batch.
 */
#include "Painter2D.h"

namespace render {
namespace {

// Maps pixels to clip space: on a 540 by 960 screen (0, 0) becomes (-1, -1), the lower left
// corner, and (270, 480) becomes the centre.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// For text the texture's red channel acts as coverage and scales only alpha; pictures are
// multiplied by the colour in all four channels.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
uniform int isFont;
out vec4 fragment;
void main() {
    vec4 t = texture(picture, vUv);
    fragment = isFont == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
})";

} // namespace

Painter2D::~Painter2D() {
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool Painter2D::Init() {
    if (!program_.Build(kVertex, kFragment, "panels")) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    // Offsets follow the field order of Vertex: position at byte 0, texture coordinate at 8,
    // colour at 16. Reordering its fields means changing these too.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // The result does not affect Init: without a loaded font, Text returns early while rectangles
    // still draw.
    font_.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 48);
    return true;
}

void Painter2D::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    texture_ = 0;
    // The mesh pass turns depth testing on; here later shapes must cover earlier ones whatever
    // depth the scene left behind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter2D::Push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const engine::Color& c) {
    const Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a};
    const Vertex d{x1, y1, u1, v1, c.r, c.g, c.b, c.a}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void Painter2D::Rect(float x, float y, float w, float h, const engine::Color& color, GLuint texture, float fill) {
    if (color.a <= 0.001f || w <= 0 || h <= 0) return;
    if (texture != texture_ || fontBatch_) Flush();
    texture_ = texture;
    fontBatch_ = false;
    // Width and u are cut by the same fraction, so the picture is cropped, not squeezed: fill 0.25
    // on a 200 pixel bar draws 50 pixels showing u from 0 to 0.25.
    fill = engine::Mathf::Clamp01(fill);
    // Pictures are stored top row first: v = 0 at the top.
    Push(x, y, x + w * fill, y + h, 0, 1, fill, 0, color);
}

void Painter2D::Text(const std::string& text, float x, float y, float w, float h, float size, const engine::Color& color, bool centred) {
    if (!font_.loaded() || text.empty() || color.a <= 0.001f) return;
    if (texture_ != font_.texture() || !fontBatch_) Flush();
    texture_ = font_.texture();
    fontBatch_ = true;
    std::vector<FontAtlas::Quad> quads;
    // Layout works at the font's loaded pixel height, so its advance and quads are scaled to the
    // requested size.
    const float scale = size / font_.pixelHeight();
    const float advance = font_.Layout(text, quads) * scale;
    const float left = centred ? x + (w - advance) * 0.5f : x;
    // For y = 0, h = 100 and size = 40 the baseline lands at 50 - 14 = 36.
    const float baseline = y + h * 0.5f - size * 0.35f; // about the middle of capitals
    // Quad y values are subtracted because they grow downwards while the screen's grow upwards; y1
    // therefore gives the bottom edge and is paired with v1.
    for (const auto& q : quads)
        Push(left + q.x0 * scale, baseline - q.y1 * scale, left + q.x1 * scale, baseline - q.y0 * scale, q.u0, q.v1, q.u1, q.v0, color);
}

void Painter2D::Flush() {
    if (vertices_.empty()) return;
    program_.Use();
    glUniform2f(program_.Uniform("screen"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(program_.Uniform("isFont"), fontBatch_ ? 1 : 0);
    glUniform1i(program_.Uniform("picture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    // Emptied after drawing so that the next batch does not repeat these vertices.
    vertices_.clear();
}

void Painter2D::End() { Flush(); }

} // namespace render
