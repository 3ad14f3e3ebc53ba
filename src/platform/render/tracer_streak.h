#pragma once

// Draws a round's tracer as a short glowing streak along the path the round has flown. Its
// object hangs under the round with its shape's long (y) axis turned to point backward along
// the round's path; it takes the shape (a cylinder or box: their meshes stretch freely) of the
// renderer on the same object and sizes it every frame:
// - nothing shows until the round is `showAfter` units from where it was fired, so no streak
//   sweeps across the gunner's own view;
// - then the streak trails the round, growing with the path flown up to its length;
// - far off it keeps about the same size on the screen: at least `widthPerUnit` and
//   `lengthPerUnit` units per unit of distance from the main camera.

#include "platform/core/behaviour.h"

namespace engine {

class Camera;
class MeshRenderer;

class TracerStreak : public Behaviour {
public:
    float showAfter = 15;
    float length = 5;
    float width = 0.1f;
    float widthPerUnit = 0.003f;
    float lengthPerUnit = 0.035f;

    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Stretch();

    Vec3 origin_{0};
    Ref<MeshRenderer> renderer_;
    Ref<Camera> camera_;
};

}  // namespace engine
