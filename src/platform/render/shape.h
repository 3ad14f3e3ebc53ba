#pragma once

// The primitive shapes every model of the game is put together from. Each fits a box of the
// given size centred on its object; round shapes (cylinder, cone, capsule) stand along +y,
// the wedge's sharp edge points along +z and the plane faces +y.

#include "platform/base/math.h"
#include "platform/render/enum_names.h"
#include "platform/render/mesh.h"

namespace engine {

enum class Shape { Box, Sphere, Cylinder, Cone, Capsule, Plane, Wedge };

inline constexpr EnumNames<Shape, 7> kShapeNames{{{Shape::Box, "box"},
                                                  {Shape::Sphere, "sphere"},
                                                  {Shape::Cylinder, "cylinder"},
                                                  {Shape::Cone, "cone"},
                                                  {Shape::Capsule, "capsule"},
                                                  {Shape::Plane, "plane"},
                                                  {Shape::Wedge, "wedge"}}};

// How finely round shapes are made: Coarse for shapes far away.
enum class ShapeDetail { Fine, Coarse };

// A shared mesh of the shape that, scaled by ShapeScale(shape, size), fills `size`. Meshes
// live for the whole process; only a capsule's mesh depends on its proportions.
const Mesh& ShapeMesh(Shape shape, Vec3 size, ShapeDetail detail = ShapeDetail::Fine);
Vec3 ShapeScale(Shape shape, Vec3 size);

}  // namespace engine
