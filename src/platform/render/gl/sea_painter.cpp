/*
 * Draws the sea as a flat grid that the vertex shader stretches around the camera and lifts with
 * four moving swells. BuildGrid makes the grid on the CPU, and Paint rebuilds it only when the
 * cell count changes, then sends the swells, colours and time as uniforms. Both shaders compute
 * the same swells: the vertex shader for height and coarse colour, the fragment shader for the
 * fine slopes behind reflections and glitter.
 */
#include "platform/render/gl/sea_painter.h"

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/vertex_layout.h"
#include "platform/render/sea_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace engine::gl {

namespace {

constexpr int kGridCells = 48;

const char* const kSwells = R"(
uniform vec4 uSwell[4];  // direction x, direction z, amplitude, wave number
uniform float uSwellOmega[4];
uniform float uTime;
uniform float uLevel;
// Far off the swells flatten out rather than alias.
float SwellFade(float distance) {
    return clamp(1.0 - (distance - 600.0) / 1200.0, 0.0, 1.0);
}
)";

// aGrid runs from -1 to 1 on both axes and is squared with its sign kept. With an extent of 2000,
// 0.5 lands 500 units from the centre and 1 lands at 2000, so the cells are densest near the
// camera.
const char* const kVertexHead = R"(#version 330 core
layout(location = 0) in vec2 aGrid;
uniform vec2 uCentre;
uniform float uExtent;
uniform mat4 uViewProjection;
uniform vec3 uDeep;
uniform vec3 uShallow;
out vec3 vWorld;
out vec3 vBody;
out vec3 vReflection;
out vec4 vFog;
)";

// Heights, colours and the fog are worked out on the coarse grid; the waves' slopes, which
// need to be fine, per pixel.
const char* const kVertexBody = R"(
void main() {
    // Cells grow with the square of the distance from the camera.
    vec2 xz = uCentre + sign(aGrid) * aGrid * aGrid * uExtent;
    float fade = SwellFade(length(xz - uCameraPos.xz));
    float h = 0.0;
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 4; ++i) {
        float phase = uSwell[i].w * dot(uSwell[i].xy, xz) - uSwellOmega[i] * uTime;
        h += uSwell[i].z * sin(phase);
        slope += uSwell[i].z * uSwell[i].w * cos(phase) * uSwell[i].xy;
    }
    vWorld = vec3(xz.x, uLevel + h * fade, xz.y);
    vec3 n = normalize(vec3(-slope.x * fade, 1.0, -slope.y * fade));
    float crest = clamp(h * 0.8 + 0.5, 0.0, 1.0);
    vBody = mix(uDeep, uShallow, crest * 0.6) * (uAmbient * 0.9 + uSunColor * 0.25 * max(dot(n, uToSun), 0.0));
    vec3 r = reflect(normalize(vWorld - uCameraPos), n);
    vReflection = SkyColor(normalize(vec3(r.x, abs(r.y), r.z)));
    vFog = FogAt(vWorld);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const char* const kFragmentHead = R"(#version 330 core
in vec3 vWorld;
in vec3 vBody;
in vec3 vReflection;
in vec4 vFog;
out vec4 outColor;
)";

// The reflection's share rises from 0.02 looking straight along the normal to 1 at a grazing
// angle. Ripples fade out by a distance of 160. Sparkle starts as sheen squared and is multiplied
// by its own square and by sheen, giving sheen^7, that is s^210.
const char* const kFragmentBody = R"(
void main() {
    vec3 toPixel = vWorld - uCameraPos;
    float dist = length(toPixel);
    vec2 xz = vWorld.xz;
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 4; ++i) {
        float phase = uSwell[i].w * dot(uSwell[i].xy, xz) - uSwellOmega[i] * uTime;
        slope += uSwell[i].z * uSwell[i].w * cos(phase) * uSwell[i].xy;
    }
    slope *= SwellFade(dist);
    // Small ripples that only show up close.
    float detail = clamp(1.0 - dist / 160.0, 0.0, 1.0);
    if (detail > 0.0) {
        vec2 r1 = vec2(0.83, 0.55);
        vec2 r2 = vec2(-0.37, 0.93);
        slope += detail * 0.05 * cos(dot(r1, xz) * 2.1 - uTime * 2.6) * r1;
        slope += detail * 0.035 * cos(dot(r2, xz) * 3.7 - uTime * 3.4) * r2;
    }
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 view = toPixel / max(dist, 1e-4);
    if (view.y > 0.0) {
        n = -n;  // seen from below
    }
    vec3 r = reflect(view, n);
    float grazing = 1.0 - max(dot(-view, n), 0.0);
    float fresnel = 0.02 + 0.98 * grazing * grazing * grazing * grazing * grazing;
    vec3 color = mix(vBody, vReflection, fresnel);
    // The sun's glitter: a wide sheen and sharp sparkles (s^30 and about s^210).
    float s = max(dot(r, uToSun), 0.0);
    float sheen = pow(s, 30.0);
    float sparkle = sheen * sheen;
    sparkle *= sparkle * sparkle * sheen;
    color += uSunGlow * sparkle * 3.0 + uSunColor * sheen * 0.12;
    outColor = vec4(mix(color, vFog.rgb, vFog.a), 1.0);
}
)";

}  // namespace

SeaPainter::SeaPainter()
    : program_("sea", std::string(kVertexHead) + kSwells + kAtmosphereGlsl + kVertexBody,
               std::string(kFragmentHead) + kSwells + kAtmosphereGlsl + kFragmentBody),
      vertexArray_(GlKind::VertexArray),
      vertices_(GlKind::Buffer),
      indices_(GlKind::Buffer) {
    BuildGrid(kGridCells);
}

// Makes (cells + 1) squared vertices and six indices per cell: 48 cells a side give 2401 vertices
// and 13824 indices. A later call refills the same buffers, so indexCount_ must change along with
// them.
void SeaPainter::BuildGrid(int cells) {
    cells_ = cells;
    std::vector<float> grid;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            // Maps 0..cells to -1..1: with 48 cells, x = 24 gives 0 and x = 36 gives 0.5.
            grid.push_back(static_cast<float>(x) / cells * 2 - 1);
            grid.push_back(static_cast<float>(z) / cells * 2 - 1);
        }
    }
    std::vector<std::uint32_t> index;
    const auto at = [cells](int x, int z) {
        // Vertices lie row by row with cells + 1 in each, so with 48 cells at(1, 1) is 50.
        return static_cast<std::uint32_t>(z * (cells + 1) + x);
    };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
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

void SeaPainter::Paint(const SeaSurface& sea, const FrameView& view, int cells) {
    // Clamping before the comparison matters: a request for 100 becomes 48 and matches the
    // existing grid, where the raw value would force a rebuild every frame.
    cells = std::clamp(cells, 8, kGridCells);
    if (cells != cells_) {
        BuildGrid(cells);
    }
    program_.Use();
    view.Apply(program_);
    const auto swells = sea.swells();
    for (int i = 0; i < 4; ++i) {
        const Swell& s = swells[static_cast<std::size_t>(i)];
        // The wavelength must not be zero, and it holds true only for a direction of length one. A
        // wavelength of 20 gives k of about 0.314; with speed 5 the omega is about 1.57, so a
        // crest passes every 4 seconds.
        const float k = 2 * std::numbers::pi_v<float> / s.wavelength;
        const std::string name = "uSwell[" + std::to_string(i) + "]";
        // The direction's y is the world's z, since the sea lies in the xz plane.
        program_.Set(name.c_str(), Vec4(s.direction.x, s.direction.y, s.amplitude, k));
        const std::string omega = "uSwellOmega[" + std::to_string(i) + "]";
        program_.Set(omega.c_str(), k * s.speed);
    }
    // The grid moves in steps so its vertices do not swim across the waves.
    const float step = 8;
    // Rounds to the nearest multiple of 8: a camera at x = 13 gives 16, at x = 11 gives 8. The
    // grid's centre is thus at most 4 units from the camera on each axis.
    const Vec2 centre{std::round(view.cameraPosition.x / step) * step,
                      std::round(view.cameraPosition.z / step) * step};
    program_.Set("uCentre", centre);
    program_.Set("uExtent", sea.extent);
    program_.Set("uLevel", sea.level());
    program_.Set("uTime", view.time);
    program_.Set("uDeep", Vec3(sea.deepColor.r, sea.deepColor.g, sea.deepColor.b));
    program_.Set("uShallow", Vec3(sea.shallowColor.r, sea.shallowColor.g, sea.shallowColor.b));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The surface can also be seen from below, where the fragment shader flips the normal, so
    // neither side may be culled.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_.get());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace engine::gl
