#pragma once

// A falling bomb: it speeds up along its nose, drifts forward and sinks every frame, and slowly
// turns its nose toward the ship. Its Damage component makes it burst.

#include "platform/core/behaviour.h"

namespace game {

class BombScript : public engine::Behaviour {
public:
    bool doBomb = true;
    float velocity = 1;
    engine::Ref<engine::Transform> target;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    // The start of a fall: at rest when `doBomb`, aimed at the "Player" unless told otherwise.
    static void StartFalling(engine::Transform& bomb, bool doBomb,
                             engine::Ref<engine::Transform>& target);
    // One frame of the fall, `sink` units a second down at velocity 1; torpedoes fall the
    // same way, only more steeply.
    static void Fall(engine::Transform& bomb, float velocity, const engine::Transform* target,
                     float sink, float dt);

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
