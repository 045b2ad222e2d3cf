#pragma once
#include "Gl.h"

#include <string>
#include <vector>

namespace render {

// Printable ASCII baked once from a TrueType font into one texture.
class FontAtlas {
public:
    ~FontAtlas();
    // Loads the game's font; false (logged) when the file is missing.
    bool Load(const std::string& ttfPath, float pixelHeight);
    [[nodiscard]] bool loaded() const { return texture_ != 0; }
    [[nodiscard]] GLuint texture() const { return texture_; }
    [[nodiscard]] float pixelHeight() const { return pixelHeight_; }

    struct Quad {
        float x0, y0, x1, y1; // pixels, y down from the pen's baseline
        float u0, v0, u1, v1;
    };
    // The glyph quads of a line at the atlas's size, pen starting at 0; returns the advance.
    float Layout(const std::string& text, std::vector<Quad>& out) const;
    [[nodiscard]] float Measure(const std::string& text) const;
    [[nodiscard]] float ascent() const { return ascent_; }

private:
    GLuint texture_ = 0;
    float pixelHeight_ = 0;
    float ascent_ = 0;
    int atlasSize_ = 512;
    std::vector<unsigned char> glyphs_; // stbtt_bakedchar records
};

} // namespace render
