/*
 * Compiles two GLSL sources, links them into one GL program and owns that program until
 * destruction. Compile reports failure as 0, which GL does not use as a shader name, and Build
 * turns that into false before it creates a program. A current GL context is needed for Build and
 * for the destructor, and Build must succeed before Use or Uniform has a linked program to work
 * on.
 */
#include "ShaderProgram.h"

#include "engine/Log.h"

#include <vector>

namespace render {
namespace {

GLuint Compile(GLenum kind, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed byte keeps the text terminated even when the driver reports a length of
        // 0.
        std::vector<char> text(static_cast<size_t>(length) + 1, 0);
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        engine::Log::Error("Shader " + name + " did not compile: " + text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

ShaderProgram::~ShaderProgram() {
    if (id_ != 0) glDeleteProgram(id_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, const std::string& name) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (vs == 0 || fs == 0) return false;
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Deleting an attached shader only marks it; GL frees it when the program goes, so the linked
    // program is unaffected.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char text[1024] = {0};
        glGetProgramInfoLog(id_, sizeof(text) - 1, nullptr, text);
        engine::Log::Error("Shader " + name + " did not link: " + text);
        return false;
    }
    return true;
}

} // namespace render
