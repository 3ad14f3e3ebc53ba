/*
 * Name 0 means that nothing is held, which is the state of a default or moved-from object. Copying
 * is barred and moves empty their source, so two owners never delete the same name.
 */
#pragma once

// Owns one OpenGL object name and deletes it when it goes.

#include "platform/render/gl/gl_api.h"

#include <utility>

namespace engine::gl {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Sampler };

class GlName {
public:
    GlName() = default;
    explicit GlName(GlKind kind);
    ~GlName() { Release(); }
    // Zeroing the source keeps its destructor from deleting the object just handed over.
    GlName(GlName&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept;
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

private:
    void Release();

    GlKind kind_ = GlKind::Buffer;
    GLuint name_ = 0;
};

}  // namespace engine::gl
