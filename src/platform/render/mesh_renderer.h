#pragma once

// Draws one primitive shape on its object, flat-shaded in a colour or with a texture.
// Switching the component off hides the shape.

#include "platform/core/component.h"
#include "platform/files/texture.h"
#include "platform/render/shape.h"

namespace engine {

class MeshRenderer : public Component {
public:
    Shape shape = Shape::Box;
    // Size in the object's own units (before the placement's scale).
    Vec3 size{1, 1, 1};
    // Where the shape's centre sits on the object, in its own units.
    Vec3 center{0};
    Color color{0.8f, 0.8f, 0.8f, 1};
    // Multiplied by the colour; repeated `tiling` times across each face.
    AssetRef<Texture> texture;
    Vec2 tiling{1, 1};
    // Glows in its own colour, untouched by light and fog (tracers, lamps, flames).
    bool unlit = false;

    void Describe(Fields& fields) override;

    const Mesh& mesh(ShapeDetail detail = ShapeDetail::Fine) const {
        return ShapeMesh(shape, size, detail);
    }
    // The shape's placement in the world: object placement, then centre and size.
    Mat4 localToWorld() const;
    // The same, placed where the drawing between the last two ticks has it (Transform::drawn).
    Mat4 drawnLocalToWorld(std::uint64_t tick, float fraction) const;
};

}  // namespace engine
