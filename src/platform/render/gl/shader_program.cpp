/*
 * Compiles and links a shader pair once, in the constructor, and then sets uniforms by name
 * through a cache of locations. A failure at any stage leaves program_ at zero, with the stage and
 * the driver's log in error_. The Set overloads write to whichever program is current, so Use has
 * to be called first.
 */
#include "platform/render/gl/shader_program.h"

#include "platform/base/log.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <vector>

namespace engine::gl {

namespace {

// The info log of a shader or a program.
template <class GetLength, class GetLog>
std::string InfoLog(GLuint name, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(name, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    getLog(name, length, nullptr, log.data());
    return log.data();
}

// Returns 0 on failure, with the reason in `error` and the shader already deleted; otherwise the
// caller owns the shader.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    const std::string translated = ForContext(source);
    const char* text = translated.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") +
                InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, const std::string& vertexSource,
                             const std::string& fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error_);
    // Skipped after a vertex failure, so error_ keeps that first message.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error_) : 0;
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            error_ = "link: " + InfoLog(program_, glGetProgramiv, glGetProgramInfoLog);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A linked program keeps its attached shaders until it is deleted itself; this only gives up
    // our hold on them, after success and failure alike.
    if (vertex) {
        glDeleteShader(vertex);
    }
    if (fragment) {
        glDeleteShader(fragment);
    }
    if (!program_) {
        Log::Error("Shader '" + std::string(name) + "' failed: " + error_);
    }
}

ShaderProgram::~ShaderProgram() {
    if (program_) {
        glDeleteProgram(program_);
    }
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

// Locations are fixed once the program is linked, so each name is looked up once. A name that is
// no active uniform caches -1, which the glUniform calls silently ignore.
GLint ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it == locations_.end()) {
        it = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    }
    return it->second;
}

void ShaderProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void ShaderProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
void ShaderProgram::Set(const char* name, Vec2 value) {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, Vec3 value) {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, Vec4 value) {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const Mat4& value) {
    // GL_FALSE means no transposing: glm already stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::gl
