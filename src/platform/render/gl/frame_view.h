#pragma once

// What every painter of a frame shares: the camera, the sun, the sky and the fog.

#include "platform/base/math.h"

namespace engine {
class World;
class Camera;
}  // namespace engine

namespace engine::gl {

class ShaderProgram;

struct FrameView {
    int width = 1;
    int height = 1;
    Mat4 view{1};
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 cameraPosition{0};
    Vec3 cameraRight{1, 0, 0};
    Vec3 cameraUp{0, 1, 0};
    Vec3 cameraForward{0, 0, 1};
    // Tangent of half the vertical field of view.
    float tanHalfFov = 0.57735f;
    float nearClip = 0.3f;
    float farClip = 5000;

    Vec3 toSun{0, 0.2f, 1};
    Vec3 sunColor{1};
    Vec3 ambient{0.4f};
    Vec3 zenith{0};
    Vec3 horizon{0};
    Vec3 ground{0};
    Vec3 sunGlow{0};
    float sunSize = 1;
    float cloudiness = 0;
    float fogDensity = 0;
    float time = 0;

    // The view of `camera` (a default view when none) under the world's sky, sun and fog.
    static FrameView Of(World& world, const Camera* camera, int width, int height);
    // Whether the sky looks the same under both views (sun, colours, clouds).
    bool SameSky(const FrameView& other) const;
    // Sets uViewProjection and the shared uniforms that the atmosphere shader code reads.
    void Apply(ShaderProgram& program) const;
};

// Shader code shared by every painter that fogs or shows the sky: SkyColor(dir), SunDisc(dir)
// and FogAt(worldPosition) (colour and amount), over the uniforms FrameView::Apply sets.
extern const char* const kAtmosphereGlsl;

}  // namespace engine::gl
