#pragma once

// An offscreen picture to draw into: a colour texture and, when asked, a depth buffer.

#include "platform/render/gl/gl_name.h"

namespace engine::gl {

class RenderTarget {
public:
    explicit RenderTarget(bool withDepth) : withDepth_(withDepth) {}

    // Makes the buffers at this size if they are not already; false (and logged) when the
    // driver cannot make a complete picture of them.
    bool Resize(int width, int height);
    // Draw into it, over its whole area.
    void Bind() const;

    GLuint colorTexture() const { return color_.get(); }
    GLuint framebuffer() const { return framebuffer_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    bool withDepth_;
    int width_ = 0;
    int height_ = 0;
    bool complete_ = false;
    GlName framebuffer_;
    GlName color_;
    GlName depth_;
};

}  // namespace engine::gl
