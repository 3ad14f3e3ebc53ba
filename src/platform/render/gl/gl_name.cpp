/*
 * Pairs each kind of OpenGL object with its own generate and delete calls. The kind chosen at
 * construction travels with the name on a move, so Release always picks the matching call. A new
 * kind needs a case in both switches.
 */
#include "platform/render/gl/gl_name.h"

namespace engine::gl {

// Needs a current OpenGL context, as does any release of a non-zero name.
GlName::GlName(GlKind kind) : kind_(kind) {
    switch (kind_) {
        case GlKind::Buffer:
            glGenBuffers(1, &name_);
            break;
        case GlKind::VertexArray:
            glGenVertexArrays(1, &name_);
            break;
        case GlKind::Texture:
            glGenTextures(1, &name_);
            break;
        case GlKind::Framebuffer:
            glGenFramebuffers(1, &name_);
            break;
        case GlKind::Renderbuffer:
            glGenRenderbuffers(1, &name_);
            break;
        case GlKind::Sampler:
            glGenSamplers(1, &name_);
            break;
    }
}

GlName& GlName::operator=(GlName&& other) noexcept {
    if (this != &other) {
        // The old object must go before kind_ is overwritten, or its name would be passed to the
        // wrong delete call.
        Release();
        kind_ = other.kind_;
        name_ = std::exchange(other.name_, 0);
    }
    return *this;
}

void GlName::Release() {
    if (!name_) {
        return;
    }
    switch (kind_) {
        case GlKind::Buffer:
            glDeleteBuffers(1, &name_);
            break;
        case GlKind::VertexArray:
            glDeleteVertexArrays(1, &name_);
            break;
        case GlKind::Texture:
            glDeleteTextures(1, &name_);
            break;
        case GlKind::Framebuffer:
            glDeleteFramebuffers(1, &name_);
            break;
        case GlKind::Renderbuffer:
            glDeleteRenderbuffers(1, &name_);
            break;
        case GlKind::Sampler:
            glDeleteSamplers(1, &name_);
            break;
    }
    // Makes a second call do nothing.
    name_ = 0;
}

}  // namespace engine::gl
