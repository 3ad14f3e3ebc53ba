/*
 * Bakes the sky into a cube map and draws it behind the scene with a single triangle. Prepare
 * renders the six faces again only when SameSky says the view's sky differs from the last baked
 * one. Paint looks the cube up along each pixel's view ray and adds the sun's disc there, at
 * screen resolution rather than the cube's. Prepare has to run before Paint, and it leaves the
 * viewport at the face size with depth test and blending off, so the viewport must be set again in
 * between.
 */
#include "platform/render/gl/sky_painter.h"

#include "platform/render/gl/full_screen.h"

#include <string>

namespace engine::gl {

namespace {

// Texels along a face's edge. The texture storage and the bake's viewport both use it and must
// agree.
constexpr int kFaceSize = 256;

const char* const kBakeHead = R"(#version 330 core
in vec2 vNdc;
uniform int uFace;
uniform float uCloudiness;
out vec4 outColor;
)";

// The weights in Streaks add up to 1, so the noise stays between 0 and 1. More cloudiness lowers
// the level where clouds begin: 0.62 - 0.25 * 1 = 0.37 at full, 0.57 at 0.2. The 0.06 keeps the
// division finite at the horizon, and the fade up to dir.y 0.08 hides the layer's edge there.
const char* const kBakeBody = R"(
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
    return Noise(p) * 0.55 + Noise(p * 2.1 + 17.0) * 0.3 + Noise(p * 4.3 + 41.0) * 0.15;
}
// The direction of a texel of a cube face, as cube lookups read them.
vec3 FaceDirection(int face, vec2 st) {
    if (face == 0) return vec3(1.0, -st.y, -st.x);
    if (face == 1) return vec3(-1.0, -st.y, st.x);
    if (face == 2) return vec3(st.x, 1.0, st.y);
    if (face == 3) return vec3(st.x, -1.0, -st.y);
    if (face == 4) return vec3(st.x, -st.y, 1.0);
    return vec3(-st.x, -st.y, -1.0);
}
void main() {
    vec3 dir = normalize(FaceDirection(uFace, vNdc));
    vec3 color = SkyColor(dir);
    if (dir.y > 0.0 && uCloudiness > 0.0) {
        // Clouds on a flat layer, stretched along the horizon.
        vec2 onLayer = dir.xz / (dir.y + 0.06);
        float n = Streaks(vec2(onLayer.x * 0.35, onLayer.y * 1.4));
        float cover = smoothstep(0.62 - 0.25 * uCloudiness, 0.95, n) * uCloudiness;
        cover *= smoothstep(0.0, 0.08, dir.y);
        float toward = pow(max(dot(dir, uToSun), 0.0), 3.0);
        vec3 cloud = mix(uHorizon * vec3(0.45, 0.32, 0.45), uSunGlow * 1.25, 0.25 + 0.75 * toward);
        color = mix(color, cloud, cover * 0.85);
    }
    outColor = vec4(color, 1.0);
}
)";

// The view ray of a pixel is linear across the screen, so it is worked out at the corners.
const char* const kPaintVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
noperspective out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kPaintHead = R"(#version 330 core
noperspective in vec3 vRay;
uniform samplerCube uSky;
out vec4 outColor;
)";

// The cube lookup needs only a direction of any length, while SunDisc is given a unit vector.
const char* const kPaintBody = R"(
void main() {
    outColor = vec4(texture(uSky, vRay).rgb + SunDisc(normalize(vRay)), 1.0);
}
)";

}  // namespace

// The atmosphere text must stand between head and body: the head holds the #version line, which
// has to come first, and the bodies call functions and read uniforms that GLSL wants declared
// above their use.
SkyPainter::SkyPainter()
    : bake_("sky bake", kFullScreenVertex, std::string(kBakeHead) + kAtmosphereGlsl + kBakeBody),
      program_("sky", kPaintVertex, std::string(kPaintHead) + kAtmosphereGlsl + kPaintBody),
      vertexArray_(GlKind::VertexArray),
      cube_(GlKind::Texture),
      framebuffer_(GlKind::Framebuffer) {
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_.get());
    for (int face = 0; face < 6; ++face) {
        // The six face targets are numbered in a row from POSITIVE_X. The null pointer reserves
        // storage without filling it; Prepare draws the contents.
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, kFaceSize, kFaceSize, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // There is only one level, so the default mipmapped filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    }
#ifdef GL_TEXTURE_CUBE_MAP_SEAMLESS
    // Lets filtering blend across the edges between faces, which could otherwise show as lines in
    // the sky.
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);  // always on in GL ES
#endif
}

void SkyPainter::Prepare(const FrameView& view) {
    if (baked_ && baked_->SameSky(view)) {
        return;
    }
    baked_ = view;
    bake_.Use();
    view.Apply(bake_);
    bake_.Set("uCloudiness", view.cloudiness);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glViewport(0, 0, kFaceSize, kFaceSize);
    // Every texel must be overwritten, whatever depth or blend state the last drawing left behind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(vertexArray_.get());
    for (int face = 0; face < 6; ++face) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, cube_.get(), 0);
        bake_.Set("uFace", face);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SkyPainter::Paint(const FrameView& view) {
    program_.Use();
    view.Apply(program_);
    // The sky is at infinity: only the camera's turn matters.
    Mat4 rotationOnly = view.view;
    // The last column holds the camera's position part of the matrix; resetting it leaves the
    // rotation alone.
    rotationOnly[3] = Vec4(0, 0, 0, 1);
    program_.Set("uInverseViewProjection", glm::inverse(view.projection * rotationOnly));
    program_.Set("uSky", 0);
    glActiveTexture(GL_TEXTURE0);
    // A sampler object left on this unit would override the cube's own filter and wrap settings.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_.get());
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, the value of a depth buffer cleared to the far end. GL_LESS
    // would reject it there; GL_LEQUAL passes it just where nothing nearer was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The corners come from gl_VertexID, so there are no attributes, but the core profile still
    // wants a vertex array bound.
    glBindVertexArray(vertexArray_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth clears obey this mask as well, so leaving it off would stop the next clear from
    // working.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace engine::gl
