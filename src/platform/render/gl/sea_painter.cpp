#include "platform/render/gl/sea_painter.h"

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/vertex_layout.h"
#include "platform/render/sea_surface.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace engine::gl {

namespace {

constexpr int kGridCells = 160;

const char* const kSwells = R"(
uniform vec4 uSwell[4];  // direction x, direction z, amplitude, wave number
uniform float uSwellOmega[4];
uniform float uTime;
uniform float uLevel;
)";

const char* const kVertexHead = R"(#version 330 core
layout(location = 0) in vec2 aGrid;
uniform vec2 uCentre;
uniform float uExtent;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec3 vWorld;
)";

const char* const kVertexBody = R"(
void main() {
    // Cells grow with the square of the distance from the camera.
    vec2 xz = uCentre + sign(aGrid) * aGrid * aGrid * uExtent;
    // Far off the swells flatten out rather than alias.
    float fade = clamp(1.0 - (length(xz - uEye.xz) - 600.0) / 1200.0, 0.0, 1.0);
    float h = 0.0;
    for (int i = 0; i < 4; ++i) {
        float phase = uSwell[i].w * dot(uSwell[i].xy, xz) - uSwellOmega[i] * uTime;
        h += uSwell[i].z * sin(phase);
    }
    vWorld = vec3(xz.x, uLevel + h * fade, xz.y);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const char* const kFragmentHead = R"(#version 330 core
in vec3 vWorld;
uniform vec3 uDeep;
uniform vec3 uShallow;
out vec4 outColor;
)";

const char* const kFragmentBody = R"(
void main() {
    vec2 xz = vWorld.xz;
    float dist = length(vWorld - uCameraPos);
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 4; ++i) {
        float phase = uSwell[i].w * dot(uSwell[i].xy, xz) - uSwellOmega[i] * uTime;
        slope += uSwell[i].z * uSwell[i].w * cos(phase) * uSwell[i].xy;
    }
    // Small ripples that only show up close.
    float detail = clamp(1.0 - dist / 160.0, 0.0, 1.0);
    vec2 r1 = vec2(0.83, 0.55);
    vec2 r2 = vec2(-0.37, 0.93);
    vec2 r3 = vec2(0.96, -0.28);
    slope += detail * 0.05 * cos(dot(r1, xz) * 2.1 - uTime * 2.6) * r1;
    slope += detail * 0.035 * cos(dot(r2, xz) * 3.7 - uTime * 3.4) * r2;
    slope += detail * 0.03 * cos(dot(r3, xz) * 5.3 - uTime * 4.1) * r3;
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 view = normalize(vWorld - uCameraPos);
    if (view.y > 0.0) {
        n = -n;  // seen from below
    }
    vec3 r = reflect(view, n);
    r.y = abs(r.y);
    float fresnel = 0.02 + 0.98 * pow(1.0 - max(dot(-view, n), 0.0), 5.0);
    vec3 sky = SkyColor(normalize(r));
    float crest = clamp((vWorld.y - uLevel) * 0.8 + 0.5, 0.0, 1.0);
    vec3 body = mix(uDeep, uShallow, crest * 0.6) * (uAmbient * 0.9 + uSunColor * 0.25 * max(dot(n, uToSun), 0.0));
    vec3 color = mix(body, sky, fresnel);
    float glint = pow(max(dot(r, uToSun), 0.0), 220.0);
    color += uSunGlow * glint * 3.0 + uSunColor * pow(max(dot(r, uToSun), 0.0), 30.0) * 0.12;
    outColor = vec4(ApplyFog(color, vWorld), 1.0);
}
)";

}  // namespace

SeaPainter::SeaPainter()
    : program_("sea", std::string(kVertexHead) + kSwells + kVertexBody,
               std::string(kFragmentHead) + kSwells + kAtmosphereGlsl + kFragmentBody),
      vertexArray_(GlKind::VertexArray),
      vertices_(GlKind::Buffer),
      indices_(GlKind::Buffer) {
    std::vector<float> grid;
    for (int z = 0; z <= kGridCells; ++z) {
        for (int x = 0; x <= kGridCells; ++x) {
            grid.push_back(static_cast<float>(x) / kGridCells * 2 - 1);
            grid.push_back(static_cast<float>(z) / kGridCells * 2 - 1);
        }
    }
    std::vector<std::uint32_t> index;
    const auto at = [](int x, int z) {
        return static_cast<std::uint32_t>(z * (kGridCells + 1) + x);
    };
    for (int z = 0; z < kGridCells; ++z) {
        for (int x = 0; x < kGridCells; ++x) {
            index.insert(index.end(), {at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z),
                                       at(x + 1, z + 1), at(x, z + 1)});
        }
    }
    indexCount_ = static_cast<GLsizei>(index.size());
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(float)), grid.data(),
                 GL_STATIC_DRAW);
    FloatAttribute(0, 2, 2 * sizeof(float), 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(index.size() * sizeof(std::uint32_t)), index.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void SeaPainter::Paint(const SeaSurface& sea, const FrameView& view) {
    program_.Use();
    view.Apply(program_);
    const auto swells = sea.swells();
    for (int i = 0; i < 4; ++i) {
        const Swell& s = swells[static_cast<std::size_t>(i)];
        const float k = 2 * std::numbers::pi_v<float> / s.wavelength;
        const std::string name = "uSwell[" + std::to_string(i) + "]";
        program_.Set(name.c_str(), Vec4(s.direction.x, s.direction.y, s.amplitude, k));
        const std::string omega = "uSwellOmega[" + std::to_string(i) + "]";
        program_.Set(omega.c_str(), k * s.speed);
    }
    // The grid moves in steps so its vertices do not swim across the waves.
    const float step = 8;
    const Vec2 centre{std::round(view.cameraPosition.x / step) * step,
                      std::round(view.cameraPosition.z / step) * step};
    program_.Set("uCentre", centre);
    program_.Set("uExtent", sea.extent);
    program_.Set("uEye", view.cameraPosition);
    program_.Set("uLevel", sea.level());
    program_.Set("uTime", view.time);
    program_.Set("uDeep", Vec3(sea.deepColor.r, sea.deepColor.g, sea.deepColor.b));
    program_.Set("uShallow", Vec3(sea.shallowColor.r, sea.shallowColor.g, sea.shallowColor.b));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_.get());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace engine::gl
