#pragma once

// A linked vertex and fragment shader pair with its uniforms looked up by name.

#include "platform/base/math.h"

#include "platform/render/gl/gl_api.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

class ShaderProgram {
public:
    // Compiles and links; on failure the program is empty and `error` says why.
    ShaderProgram(std::string_view name, const std::string& vertexSource,
                  const std::string& fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    void Use() const;

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Mat4& value);

private:
    GLint Location(const char* name);

    GLuint program_ = 0;
    std::string error_;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
