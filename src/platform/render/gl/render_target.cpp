/*
 * Builds a framebuffer around a colour texture and an optional depth renderbuffer, and rebuilds
 * them only when the size changes. Resize has to come before Bind, which also sets the viewport
 * that Resize leaves alone.
 */
#include "platform/render/gl/render_target.h"

#include "platform/base/log.h"

#include <algorithm>

namespace engine::gl {

bool RenderTarget::Resize(int width, int height) {
    // A zero-sized attachment would make the framebuffer incomplete, so each side is at least one
    // pixel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The earlier result is returned as it was, so a size that failed is neither retried nor
    // logged again.
    if (framebuffer_ && width == width_ && height == height_) {
        return complete_;
    }
    width_ = width;
    height_ = height;
    framebuffer_ = GlName(GlKind::Framebuffer);
    color_ = GlName(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, color_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 here, the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.get(), 0);
    if (withDepth_) {
        depth_ = GlName(GlKind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_.get());
    }
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete_) {
        Log::Error("Offscreen picture could not be made");
    }
    return complete_;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glViewport(0, 0, width_, height_);
}

}  // namespace engine::gl
