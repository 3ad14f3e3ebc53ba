/*
 * Holds shape meshes to the size asked of them: vertices multiplied by the shape's scale must span
 * the expected box, and the triangles must wind outward. A parameterised test runs both checks
 * over a table of shapes and sizes, while a plain test covers how capsules share meshes and scale.
 * ShapeMesh and ShapeScale are called directly, so no world or renderer is needed.
 */
#include "platform/render/shape.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

struct ShapeCase {
    Shape shape;
    Vec3 size;
    ShapeDetail detail = ShapeDetail::Fine;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// Every shape fills the box of its size exactly, and every triangle faces outward, which the
// renderer relies on to cull the hidden side.
TEST_P(Shapes, FillTheirBoxAndFaceOutward) {
    const auto [shape, size, detail] = GetParam();
    const Mesh& mesh = ShapeMesh(shape, size, detail);
    const Vec3 scale = ShapeScale(shape, size);
    ASSERT_GT(mesh.triangleCount(), 0u);
    // The bounds start inside out, so the first vertex replaces both.
    Vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
        low = glm::min(low, v.position * scale);
        high = glm::max(high, v.position * scale);
    }
    // Shapes are centred on the origin: the {9, 4, 56} box must reach (4.5, 2, 28) and its
    // negative. A plane is flat, so its height is 0 whatever size.y says.
    const Vec3 expectedHigh = shape == Shape::Plane ? Vec3(size.x / 2, 0, size.z / 2) : size / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(high[axis], expectedHigh[axis], 1e-3) << NameOf(shape, kShapeNames);
        EXPECT_NEAR(low[axis], -expectedHigh[axis], 1e-3) << NameOf(shape, kShapeNames);
    }
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        const Vec3 a = mesh.vertices[mesh.indices[t * 3]].position;
        const Vec3 b = mesh.vertices[mesh.indices[t * 3 + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[t * 3 + 2]].position;
        const Vec3 normal = glm::cross(b - a, c - a);
        // The triangle's centre, seen from the origin, points outward when the origin is inside
        // the solid. A plane passes through the origin, where that product would be 0, so it is
        // tested against straight up.
        const Vec3 outward = shape == Shape::Plane ? Vec3(0, 1, 0) : (a + b + c) / 3.0f;
        EXPECT_GT(glm::dot(normal, outward), 0) << NameOf(shape, kShapeNames) << " triangle " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryShape, Shapes,
    ::testing::Values(ShapeCase{Shape::Box, {9, 4, 56}}, ShapeCase{Shape::Sphere, {1, 1, 1}},
                      ShapeCase{Shape::Cylinder, {0.4f, 14, 0.4f}},
                      ShapeCase{Shape::Cone, {7, 2.5f, 7}},
                      ShapeCase{Shape::Capsule, {1.3f, 8.6f, 1.3f}},
                      ShapeCase{Shape::Capsule, {2, 1, 2}}, ShapeCase{Shape::Plane, {10, 1, 4}},
                      ShapeCase{Shape::Wedge, {9, 4, 16}}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) {
        // The index keeps the names of the two capsule cases apart, since test names must be
        // unique.
        return std::string(NameOf(param.param.shape, kShapeNames)) + std::to_string(param.index);
    });

TEST(Shapes, CapsulesKeepRoundEndsWhenStretched) {
    // A long capsule is not a stretched sphere: its scale stays uniform across and along.
    const Vec3 size{1.3f, 8.6f, 1.3f};
    const Vec3 scale = ShapeScale(Shape::Capsule, size);
    EXPECT_NEAR(scale.y, scale.x, 0.02f);
    // The addresses are compared: doubling a size keeps its proportions, so both sizes must share
    // one mesh and differ only in scale.
    EXPECT_EQ(&ShapeMesh(Shape::Capsule, size), &ShapeMesh(Shape::Capsule, size * 2.0f));
    EXPECT_LT(ShapeMesh(Shape::Capsule, size, ShapeDetail::Coarse).triangleCount(),
              ShapeMesh(Shape::Capsule, size).triangleCount());
}

}  // namespace
