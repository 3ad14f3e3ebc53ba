#pragma once

// Keeps an enemy fighter on its patrol route, searching, until it finds the ship, its release
// time comes or the attack thins out; then it stops the route and turns the fighter's pilot on
// the ship. The ship is found when it comes within `sightRange`; a release time holds a wave
// back until that many seconds of the level have passed; `releaseBelowAttackers` sends it in
// as soon as fewer enemy aircraft than that are attacking (not searching). Zero switches a
// condition off.
// It belongs after the pilot on the aircraft, so the pilot has made its set-up by the time
// the search takes over.

#include "platform/base/ref.h"
#include "platform/core/behaviour.h"

namespace game {

class AI_Fligther;
class PatrolMoveController;

class PatrolSearch : public engine::Behaviour {
public:
    float sightRange = 600;
    float releaseTime = 0;
    int releaseBelowAttackers = 0;

    bool searching() const { return searching_; }

    void Describe(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool ShipFound();
    bool AttackThinnedOut();
    void TurnOnShip();

    engine::Ref<AI_Fligther> pilot;
    engine::Ref<PatrolMoveController> mover;
    engine::Ref<engine::Transform> ship_;  // looked up once it is needed, again if it goes
    float startTime_ = 0;
    bool searching_ = false;
};

}  // namespace game
