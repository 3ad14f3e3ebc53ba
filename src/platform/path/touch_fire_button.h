#pragma once

// The fire button of touch screens: a round button on the screen that holds the rig's fire
// control while a touch that began on it is held. It sits at `center` (fractions of the screen
// from the bottom left, moved in as far as it takes to be whole on the screen) with a radius of
// `radius` times the screen's shorter side, and its square is reserved on
// the rig's input as a fire zone, so touches there neither aim nor belong to anything else. It
// shows only while the player plays by touch (or always, with `alwaysShown`), and not while the
// rig takes no gameplay input. With `sight` on it holds the gun sight instead of the fire
// control (its zone is reserved as a sight zone).

#include "platform/core/behaviour.h"
#include "platform/files/texture.h"

#include <string>

namespace engine {

class RigInput;

class TouchFireButton : public Behaviour {
public:
    Vec2 center{0.88f, 0.3f};
    float radius = 0.12f;
    std::string caption = "FIRE";
    AssetRef<Texture> picture;     // none: a plain square
    Vec4 picturePart{0, 0, 1, 1};  // the part of the picture, fractions from its top left
    bool alwaysShown = false;
    bool sight = false;

    // The reserved square in screen pixels, origin bottom left (x, y, width, height).
    Vec4 ZoneInPixels() const;
    // Whether the button is drawn this frame.
    bool shown();

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGui() override;

private:
    RigInput* Bind();
    void Reserve(RigInput& in);

    Ref<RigInput> rigInput_;
    std::uint64_t nextSearchTick_ = 0;
};

}  // namespace engine
