/*
 * Turns a canvas's quads into one list of triangles in pixel coordinates, uploads them together
 * and draws them over whatever the bound framebuffer holds. The constructor fixes the vertex
 * layout once; each paint then rebuilds the batch, sets its own blend and depth state, and walks
 * the quads a second time to draw them. Both walks rely on quad i owning the six vertices from
 * index 6 * i.
 */
#include "platform/render/gl/canvas_painter.h"

#include "platform/render/canvas.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/vertex_layout.h"

#include <algorithm>

namespace engine::gl {

namespace {

// Positions count pixels from the top left, so y is flipped on the way to clip space: on a 1280 x
// 720 screen (320, 180) becomes (-0.5, 0.5).
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    // A tint above 1 brightens (a hovered button); the framebuffer keeps the colour in range.
    outColor = vec4(max(vColor.rgb, 0.0), clamp(vColor.a, 0.0, 1.0)) * texture(uTexture, vUv);
}
)";

}  // namespace

CanvasPainter::CanvasPainter()
    : program_("canvas", kVertex, kFragment),
      vertexArray_(GlKind::VertexArray),
      vertices_(GlKind::Buffer) {
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    FloatAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    FloatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void CanvasPainter::Paint(const Canvas& canvas, int width, int height, TextureCache& textures) {
    const auto& quads = canvas.quads();
    if (quads.empty()) {
        return;
    }
    batch_.clear();
    for (const CanvasQuad& q : quads) {
        const Vec2 uv[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order) {
            batch_.push_back({{q.corners[k].x, q.corners[k].y},
                              {uv[k].x, uv[k].y},
                              {q.color.r, q.color.g, q.color.b, q.color.a}});
        }
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque picture stays opaque: a half-transparent
    // quad over alpha 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures.clampSampler());
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                 batch_.data(), GL_STREAM_DRAW);
    std::size_t first = 0;
    // Only neighbours with the same texture are merged, since reordering would change which quad
    // covers which. Textures A, A, B, A take three calls, starting at vertices 0, 12 and 18.
    while (first < quads.size()) {
        std::size_t last = first + 1;
        while (last < quads.size() && quads[last].texture == quads[first].texture) {
            ++last;
        }
        glBindTexture(GL_TEXTURE_2D, textures.Get(quads[first].texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6),
                     static_cast<GLsizei>((last - first) * 6));
        first = last;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine::gl
