#pragma once

// The gun sight of the rig's view, on the object of the view's camera. It narrows the camera's
// field of view by the rig's magnification (against the field the camera had at start), so
// what is seen grows exactly that many times, and while the view is enlarged it draws the ring
// sight over everything: `picture` (square, clear inside its ring, dimmed outside, so the HUD
// still reads) centred and as tall as the screen, with the screen's sides beyond it filled with
// `sideColor`.

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"

namespace engine {

class Camera;
class RigCamera;

class GunSight : public Behaviour {
public:
    AssetRef<Texture> picture;
    Color sideColor{0.02f, 0.025f, 0.03f, 0.62f};
    // The magnification from which the ring shows.
    float showFrom = 1.5f;

    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

private:
    float Magnification();

    Ref<Camera> camera_;
    Ref<RigCamera> rig_;
    float baseFieldOfView_ = 60;
};

}  // namespace engine
