#include "platform/render/gl/sky_painter.h"

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/full_screen.h"

#include <string>

namespace engine::gl {

namespace {

const char* const kFragmentHead = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform float uCloudiness;
uniform float uTime;
out vec4 outColor;
)";

const char* const kFragmentBody = R"(
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), f.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), f.x), f.y);
}
float Streaks(vec2 p) {
    float n = Noise(p) * 0.55 + Noise(p * 2.1 + 17.0) * 0.3 + Noise(p * 4.3 + 41.0) * 0.15;
    return n;
}
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    vec3 color = SkyColor(dir);
    if (dir.y > 0.0 && uCloudiness > 0.0) {
        // Clouds on a flat layer, stretched along the horizon.
        vec2 onLayer = dir.xz / (dir.y + 0.06);
        float n = Streaks(vec2(onLayer.x * 0.35, onLayer.y * 1.4) + vec2(uTime * 0.004, 0.0));
        float cover = smoothstep(0.62 - 0.25 * uCloudiness, 0.95, n) * uCloudiness;
        cover *= smoothstep(0.0, 0.08, dir.y);
        float toward = pow(max(dot(dir, uToSun), 0.0), 3.0);
        vec3 cloud = mix(uHorizon * vec3(0.45, 0.32, 0.45), uSunGlow * 1.25, 0.25 + 0.75 * toward);
        color = mix(color, cloud, cover * 0.85);
    }
    color += SunDisc(dir);
    outColor = vec4(color, 1.0);
}
)";

}  // namespace

SkyPainter::SkyPainter()
    : program_("sky", kFullScreenVertex,
               std::string(kFragmentHead) + kAtmosphereGlsl + kFragmentBody),
      vertexArray_(GlKind::VertexArray) {}

void SkyPainter::Paint(const FrameView& view) {
    program_.Use();
    view.Apply(program_);
    // The sky is at infinity: only the camera's turn matters.
    Mat4 rotationOnly = view.view;
    rotationOnly[3] = Vec4(0, 0, 0, 1);
    program_.Set("uInverseViewProjection", glm::inverse(view.projection * rotationOnly));
    program_.Set("uCloudiness", view.cloudiness);
    program_.Set("uTime", view.time);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vertexArray_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace engine::gl
