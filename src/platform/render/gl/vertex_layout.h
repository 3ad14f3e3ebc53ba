#pragma once

// Describing vertex buffers to the bound vertex array.

#include "platform/render/gl/gl_api.h"

#include <cstddef>

namespace engine::gl {

// Attribute `index` reads `count` floats per vertex (or per instance, with a divisor) at
// `offset` bytes into each `stride`-byte record of the bound array buffer.
inline void FloatAttribute(GLuint index, GLint count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace engine::gl
