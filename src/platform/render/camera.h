#pragma once

// The eye the scene is drawn from: a perspective view along the object's local +z.
// Projection is plain math, so it works with or without a window.

#include "platform/base/math.h"
#include "platform/core/component.h"

namespace engine {

class World;

// A half line from the camera into the scene.
struct ViewRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    // Vertical field of view, degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 5000;
    // Drawing order when several cameras are enabled: lower first (only the main one is drawn).
    float depth = 0;

    void Describe(Fields& fields) override;

    // The enabled camera on an active object tagged "MainCamera", else the first enabled
    // camera of the world; none when there is no camera.
    static Camera* Main(World& world);

    // Pixels with the origin at the bottom left of the screen; z is the distance in front of
    // the camera along its view axis (negative behind it, where x and y come out mirrored).
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    // The same in fractions of the screen (0..1).
    Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
    // The ray through a pixel (origin bottom left), starting on the near plane.
    ViewRay ScreenPointToRay(Vec2 screenPoint) const;

    // Screen width over height.
    float aspect() const;
    // World to view space of the renderer (right-handed, looking down -z).
    Mat4 viewMatrix() const;
    // The view of an eye at that placement.
    static Mat4 ViewMatrix(Vec3 position, Quat rotation);
    // View space to clip space, depth -1..1.
    Mat4 projectionMatrix() const;
};

}  // namespace engine
