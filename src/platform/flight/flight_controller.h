#pragma once

// Flies an aircraft at a steady `speed` along its nose, turning at most `turnRate` degrees a
// second and banking into its turns. With `autopilot` on it flies itself: it picks goal points
// around a centre, by turns one right over the centre (within `passRadius`) and one out around
// it (up to `roamRadius` away), each at a height inside [minHeight, maxHeight], so it passes
// over and around the centre again and again. The centre is `centerObject`, else the object
// of a BattleAreaMarker in the scene, else the point `center`. With the autopilot off it
// follows the controls given by SetControls.

#include "platform/core/behaviour.h"

namespace engine {

class FlightController : public Behaviour {
public:
    bool autopilot = false;
    float speed = 60;
    float turnRate = 25;   // degrees per second
    float maxBank = 35;    // degrees of roll in a full turn
    float bankRate = 45;   // degrees per second
    float maxClimb = 15;   // degrees of nose up or down
    float climbRate = 20;  // degrees per second
    float minHeight = 60;  // world heights of the autopilot's band
    float maxHeight = 160;
    float passRadius = 80;
    float roamRadius = 600;
    float goalReach = 60;    // a goal this close (horizontally) counts as reached
    float goalTimeout = 40;  // seconds before an unreached goal is given up
    Vec3 center{0};
    Ref<Transform> centerObject;

    // Manual flight: `pitch` and `turn` in [-1, 1] (nose up, turn right).
    void SetControls(float pitch, float turn);

    Vec3 goal() const { return goal_; }
    Vec3 CurrentCenter();
    float heading() const { return heading_; }
    float climb() const { return climb_; }
    float bank() const { return bank_; }

    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void PickGoal();
    void Steer(float dt);
    float ReachRadius() const;

    float heading_ = 0;  // degrees, 0 along +z, 90 along +x
    float climb_ = 0;    // degrees, positive nose up
    float bank_ = 0;     // degrees, positive right wing down
    float pitchControl_ = 0;
    float turnControl_ = 0;
    Vec3 goal_{0};
    bool hasGoal_ = false;
    bool nextGoalOver_ = true;
    float goalSetAt_ = 0;
};

}  // namespace engine
