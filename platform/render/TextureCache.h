#pragma once
#include "Gl.h"

#include <string>
#include <unordered_map>

namespace render {

// Pictures by asset path ("GUI/Sprites/Coin" is assets/GUI/Sprites/Coin.png),
// uploaded once. A missing picture is drawn as plain colour.
class TextureCache {
public:
    ~TextureCache();
    // The texture, or 0 when there is no such picture.
    GLuint Get(const std::string& path);
    // A 1x1 white texture for plain colour.
    GLuint White();

private:
    std::unordered_map<std::string, GLuint> textures_;
    GLuint white_ = 0;
};

} // namespace render
