#pragma once

// A vertex shader for passes over the whole picture: three vertices without buffers make one
// triangle that covers the screen, with vNdc in -1..1 and vUv in 0..1.

namespace engine::gl {

inline constexpr const char* kFullScreenVertex = R"(#version 330 core
out vec2 vNdc;
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

}  // namespace engine::gl
