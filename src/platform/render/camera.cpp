/*
 * Maps between world space and the screen for a perspective camera, and picks the camera to use.
 * World points are turned into the camera's local frame, divided by depth and scaled to 0..1, then
 * to pixels; ScreenPointToRay runs the same steps backwards. Screen size is read from the world on
 * each call, so results follow a resize.
 */
#include "platform/render/camera.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    GUNNER_FIELD(fields, fieldOfView);
    GUNNER_FIELD(fields, nearClipPlane);
    GUNNER_FIELD(fields, farClipPlane);
    GUNNER_FIELD(fields, depth);
}

Camera* Camera::Main(World& world) {
    for (GameObject* tagged : world.FindAllWithTag("MainCamera")) {
        for (Camera* camera : tagged->GetComponents<Camera>()) {
            if (camera->enabled()) {
                return camera;
            }
        }
    }
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->enabled()) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::aspect() const {
    const Screen& screen = object().world()->screen();
    // A screen without height counts as square rather than dividing by zero.
    return screen.height > 0 ? static_cast<float>(screen.width) / screen.height : 1.0f;
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
    const Vec3 local = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point on the camera's own plane has no direction on screen; keep it finite.
    const float z = std::abs(local.z) < 1e-6f ? (local.z < 0 ? -1e-6f : 1e-6f) : local.z;
    // Dividing by z and the half-angle tangent puts the view's edges at -1 and 1: with a 60 degree
    // field, a point 10 ahead and 5.77 up gives y = 1, the top edge.
    const float x = local.x / (z * tanHalf * aspect());
    const float y = local.y / (z * tanHalf);
    // The depth returned is the true one, not the value nudged away from zero.
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Screen& screen = object().world()->screen();
    const Vec3 v = WorldToViewportPoint(worldPoint);
    return {v.x * screen.width, v.y * screen.height, v.z};
}

ViewRay Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Screen& screen = object().world()->screen();
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Undoes the viewport mapping: on a screen 800 pixels wide, x = 600 becomes 0.5 before
    // scaling.
    const float x = (screenPoint.x / std::max(screen.width, 1) * 2 - 1) * tanHalf * aspect();
    const float y = (screenPoint.y / std::max(screen.height, 1) * 2 - 1) * tanHalf;
    const Vec3 direction = transform().rotation() * glm::normalize(Vec3(x, y, 1));
    const Vec3 origin = transform().position() + direction * nearClipPlane;
    return {origin, direction};
}

Mat4 Camera::viewMatrix() const {
    return ViewMatrix(transform().position(), transform().rotation());
}

Mat4 Camera::ViewMatrix(Vec3 position, Quat rotation) {
    // Our view axis is +z; the renderer's is -z, hence the mirror.
    const Mat4 eye = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(eye);
}

Mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

}  // namespace engine
