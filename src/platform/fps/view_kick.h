#pragma once

// Kicks the view a little, on the object of the rig's eye (under the aimed view, so neither the
// guns nor the aim move): up by `fireKick` degrees for each round the rig's guns fire and by
// `hitKick` degrees for each 10 points of health the rig loses, with a sideways jolt of a
// third of that either way, never more than `maxKick` in all; it springs back, losing
// `recovery` of what is left each second. It counts on game time, so it rests while the game is
// paused. With `reduced` on (the player's choice of less motion) the view never moves.

#include "platform/core/behaviour.h"

#include <vector>

namespace engine {

class PlayerEventHub;
class Shooter;

class ViewKick : public Behaviour {
public:
    float fireKick = 0.1f;
    float hitKick = 1.2f;
    float maxKick = 2.5f;
    float recovery = 0.9995f;
    bool reduced = false;

    // Adds a kick of that many degrees up.
    void Kick(float degrees);
    // The view's turn now: degrees up (x) and to the right (y).
    Vec2 offset() const { return offset_; }

    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Apply();

    std::vector<Ref<Shooter>> shooters_;
    std::vector<int> shotsSeen_;
    Ref<PlayerEventHub> hub_;
    float healthSeen_ = 0;
    Vec2 offset_{0};
    float side_ = 1;
};

}  // namespace engine
