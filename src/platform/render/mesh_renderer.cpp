/*
 * Describes a shape's settings and builds the matrix that places it.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void MeshRenderer::Describe(Fields& fields) {
    Component::Describe(fields);
    DescribeEnum(fields, "shape", shape, kShapeNames);
    fields("size", size);
    fields("center", center);
    fields("color", color);
    fields("texture", texture);
    fields("tiling", tiling);
    fields("unlit", unlit);
}

Mat4 MeshRenderer::localToWorld() const {
    // Applies right to left: scale, then centre, then object, so `size` does not stretch `center`.
    return glm::scale(glm::translate(transform().localToWorld(), center), ShapeScale(shape, size));
}

}  // namespace engine
