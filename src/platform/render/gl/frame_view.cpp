/*
 * Collects the camera, sun, sky and fog of a world into one plain value, so that the painters of a
 * frame work from the same numbers. Of() fills it from the world, with fallbacks for a missing
 * camera, atmosphere or sun, and Apply() hands the shared part to a shader program. The GLSL text
 * at the end declares the uniforms that Apply() sets, apart from uViewProjection, so the two lists
 * have to change together.
 */
#include "platform/render/gl/frame_view.h"

#include "platform/core/world.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/light.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {
Vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}
}  // namespace

// The comparison is exact. Camera, ambient light, fog density and time are left out because
// SkyColor and SunDisc read none of them, so a camera that merely moves still has the same sky.
bool FrameView::SameSky(const FrameView& o) const {
    return toSun == o.toSun && sunColor == o.sunColor && zenith == o.zenith &&
           horizon == o.horizon && ground == o.ground && sunGlow == o.sunGlow &&
           sunSize == o.sunSize && cloudiness == o.cloudiness;
}

FrameView FrameView::Of(World& world, const Camera* camera, int width, int height) {
    FrameView v;
    v.width = width;
    v.height = height;
    // Game time of the moment drawn: between the last two ticks, as the placements are.
    const Clock& clock = world.clock();
    // With time 10.0, a tick of 0.02 and interpolation 0.25, the moment drawn is 10.0 - 0.75 *
    // 0.02 = 9.985.
    v.time = clock.time() - (1 - clock.interpolation()) * clock.deltaTime();
    if (camera) {
        // The eye where the drawing between the last two ticks has it, like all it sees.
        const Transform::Drawn eye =
            camera->transform().drawn(world.clock().tickCount(), world.clock().interpolation());
        v.view = Camera::ViewMatrix(eye.position(), eye.rotation);
        v.projection = camera->projectionMatrix();
        v.cameraPosition = eye.position();
        v.cameraRight = eye.rotation * kRight;
        v.cameraUp = eye.rotation * kUp;
        v.cameraForward = eye.rotation * kForward;
        v.tanHalfFov = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        v.nearClip = camera->nearClipPlane;
        v.farClip = camera->farClipPlane;
    } else {
        // Without a camera the view matrix stays the identity. The 60 degrees and the clip
        // distances repeat the member defaults (tan 30° is 0.57735), so the fields left untouched
        // still agree with this projection. The max avoids dividing by a zero height.
        v.projection = glm::perspective(
            glm::radians(60.0f), static_cast<float>(width) / std::max(height, 1), 0.3f, 5000.0f);
    }
    v.viewProjection = v.projection * v.view;

    const Atmosphere defaults;
    const Atmosphere* air = Atmosphere::Of(world);
    const Atmosphere& a = air ? *air : defaults;
    v.zenith = Rgb(a.zenithColor);
    v.horizon = Rgb(a.horizonColor);
    v.ground = Rgb(a.groundColor);
    v.sunGlow = Rgb(a.sunGlowColor);
    v.sunSize = a.sunSize;
    v.cloudiness = a.cloudiness;
    // Density 0 switches the fog off without a separate flag: FogAt then yields 1 - exp(0) = 0
    // coverage.
    v.fogDensity = a.fog ? a.fogDensity : 0;
    v.ambient = Rgb(a.ambientColor);
    if (const Light* sun = Light::Sun(world)) {
        // The shaders take the dot product of normals with a unit vector towards the sun, hence
        // the negation and the normalizing.
        v.toSun = -Normalized(sun->direction());
        v.sunColor = Rgb(sun->color) * sun->intensity;
    } else {
        v.toSun = glm::normalize(Vec3(0.3f, 0.25f, 1));
        v.sunColor = Vec3(0.9f);
    }
    return v;
}

// Sets only what the shared GLSL and the vertex transform need; a painter sets its other uniforms
// itself. MeshPainter makes the program current before calling this.
void FrameView::Apply(ShaderProgram& p) const {
    p.Set("uViewProjection", viewProjection);
    p.Set("uCameraPos", cameraPosition);
    p.Set("uToSun", toSun);
    p.Set("uSunColor", sunColor);
    p.Set("uAmbient", ambient);
    p.Set("uZenith", zenith);
    p.Set("uHorizon", horizon);
    p.Set("uGround", ground);
    p.Set("uSunGlow", sunGlow);
    p.Set("uSunSize", sunSize);
    p.Set("uFogDensity", fogDensity);
}

// Has no version line, so it must be joined in after a shader head that has one. The 1e-5 offsets
// keep normalize from getting a zero vector when looking straight up. Below the horizon the ground
// colour is reached in full at dir.y = -1/6, where the square root becomes 1. Fog grows with the
// square of distance: density 0.001 at 1000 units covers 1 - exp(-1), about 63%.
const char* const kAtmosphereGlsl = R"(
uniform vec3 uCameraPos;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunGlow;
uniform float uSunSize;
uniform float uFogDensity;

vec3 SkyColor(vec3 dir) {
    vec2 sunFlat = normalize(uToSun.xz + vec2(1e-5));
    vec2 dirFlat = normalize(dir.xz + vec2(1e-5));
    float sunSide = dot(dirFlat, sunFlat) * 0.5 + 0.5;
    // Away from the sun the horizon cools to violet.
    vec3 horizon = mix(uHorizon * vec3(0.58, 0.50, 0.80), uHorizon, sunSide * sunSide);
    vec3 sky;
    if (dir.y >= 0.0) {
        sky = mix(horizon, uZenith, clamp(pow(dir.y, 0.45), 0.0, 1.0));
    } else {
        sky = mix(horizon, uGround, clamp(sqrt(-dir.y * 6.0), 0.0, 1.0));
    }
    float s = max(dot(dir, uToSun), 0.0);
    sky += uSunGlow * (0.45 * pow(s, 5.0) + 0.5 * pow(s, 60.0));
    return sky;
}

vec3 SunDisc(vec3 dir) {
    float s = dot(dir, uToSun);
    float edge = cos(radians(0.8 * uSunSize));
    float disc = smoothstep(edge - 0.00004, edge + 0.00004, s);
    return vec3(1.0, 0.92, 0.75) * disc * 2.0;
}

// The fog's colour and how much of it covers a point; painters work it out per vertex.
vec4 FogAt(vec3 worldPos) {
    vec3 d = worldPos - uCameraPos;
    float dist = length(d);
    float f = 1.0 - exp(-pow(uFogDensity * dist, 2.0));
    vec3 dir = d / max(dist, 1e-4);
    // Fog below the horizon takes the horizon's colour so the sea meets the sky seamlessly.
    dir = normalize(vec3(dir.x, max(dir.y, 0.0), dir.z) + vec3(0.0, 1e-4, 0.0));
    return vec4(SkyColor(dir), f);
}
)";

}  // namespace engine::gl
