/*
 * Describes the shape's fields and builds its world matrix, either at its current placement or at
 * one drawn between ticks.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void MeshRenderer::Describe(Fields& fields) {
    Component::Describe(fields);
    DescribeEnum(fields, "shape", shape, kShapeNames);
    GUNNER_FIELD(fields, size);
    GUNNER_FIELD(fields, center);
    GUNNER_FIELD(fields, color);
    GUNNER_FIELD(fields, texture);
    GUNNER_FIELD(fields, tiling);
    GUNNER_FIELD(fields, unlit);
}

Mat4 MeshRenderer::localToWorld() const {
    // Applied to a vertex from right to left: shape scale, then centre, then object. The centre is
    // therefore not stretched by `size`.
    return glm::scale(glm::translate(transform().localToWorld(), center), ShapeScale(shape, size));
}

Mat4 MeshRenderer::drawnLocalToWorld(std::uint64_t tick, float fraction) const {
    const Transform::Drawn at = transform().drawn(tick, fraction);
    // Without an in-between placement, the current one is used.
    return at.between ? glm::scale(glm::translate(at.matrix, center), ShapeScale(shape, size))
                      : localToWorld();
}

}  // namespace engine
