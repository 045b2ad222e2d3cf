#pragma once
#include "Gl.h"

#include <string>

namespace render {

// A linked vertex + fragment program.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; logs the compiler's message and returns false on failure.
    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& name);
    void Use() const { glUseProgram(id_); }
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    [[nodiscard]] GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

} // namespace render
