/*
 * Bakes a fixed range of characters into a one-channel texture with stb_truetype and later turns
 * text into quads from the same glyph records. Load needs a current OpenGL context, and so does
 * the destructor once a texture exists. Before Load, Layout adds no quads and returns 0.
 */
#include "FontAtlas.h"

#include "engine/Log.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace render {
namespace {
constexpr int kFirst = 32;
// Codes 32 to 126, from space to tilde.
constexpr int kCount = 95;
} // namespace

FontAtlas::~FontAtlas() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
}

bool FontAtlas::Load(const std::string& path, float pixelHeight) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("No font at " + path + ": texts are not drawn");
        return false;
    }
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> bitmap(static_cast<size_t>(atlasSize_ * atlasSize_));
    glyphs_.assign(sizeof(stbtt_bakedchar) * kCount, 0);
    auto* baked = reinterpret_cast<stbtt_bakedchar*>(glyphs_.data());
    if (stbtt_BakeFontBitmap(ttf.data(), 0, pixelHeight, bitmap.data(), atlasSize_, atlasSize_, kFirst, kCount, baked) == 0) {
        engine::Log::Warning("The font " + path + " could not be baked");
        return false;
    }
    stbtt_fontinfo info;
    if (stbtt_InitFont(&info, ttf.data(), 0) != 0) {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        // Font units become pixels: ascent 1600 and descent -400 at height 20 give a scale of 20 /
        // 2000 = 0.01 and an ascent of 16.
        ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, pixelHeight);
    }
    pixelHeight_ = pixelHeight;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are packed at one byte per pixel; the default alignment of 4 would fit only widths
    // divisible by four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

float FontAtlas::Layout(const std::string& text, std::vector<Quad>& out) const {
    if (glyphs_.empty()) return 0;
    const auto* baked = reinterpret_cast<const stbtt_bakedchar*>(glyphs_.data());
    float x = 0, y = 0;
    for (unsigned char c : text) {
        // Text is read byte by byte, so a two-byte UTF-8 letter comes out as two question marks.
        if (c < kFirst || c >= kFirst + kCount) c = '?';
        stbtt_aligned_quad q;
        // This call also moves x on by the glyph's advance, which is how the pen travels.
        stbtt_GetBakedQuad(baked, atlasSize_, atlasSize_, c - kFirst, &x, &y, &q, 1);
        out.push_back({q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1});
    }
    return x;
}

float FontAtlas::Measure(const std::string& text) const {
    // Running the real layout and dropping its quads keeps measured and drawn widths equal.
    std::vector<Quad> quads;
    return Layout(text, quads);
}

} // namespace render
