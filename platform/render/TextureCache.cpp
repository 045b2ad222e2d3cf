/*
 * Loads PNG files into GL textures on first request and hands out the same texture name
 * afterwards. Get goes from the map to the disk to the upload, while White builds its single pixel
 * on first use. The cache owns the names it returns, so callers must not delete them, and the
 * destructor needs the GL context.
 */
#include "TextureCache.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <stb/stb_image.h>

namespace render {

TextureCache::~TextureCache() {
    for (auto& [path, id] : textures_)
        if (id != 0) glDeleteTextures(1, &id);
    if (white_ != 0) glDeleteTextures(1, &white_);
}

GLuint TextureCache::White() {
    if (white_ == 0) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture
        // would be incomplete without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

GLuint TextureCache::Get(const std::string& path) {
    if (path.empty()) return 0;
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    GLuint id = 0;
    const std::string file = engine::Resources::Root() + "/" + path + ".png";
    int w = 0, h = 0, channels = 0;
    // The final 4 forces RGBA whatever the file holds, matching the upload format below.
    if (unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4)) {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        stbi_image_free(data);
    }
    // A failed load is stored as 0 too, so a missing picture costs one disk attempt, not one per
    // request.
    textures_[path] = id;
    return id;
}

} // namespace render
