#pragma once

// Moves its object along a list of points at `speed`, turning to face the way it goes: round
// and round, or back and forth with `pingPong`. With `relative` the points are offsets from
// where the mover stood at start-up. Stop halts it where it is until Resume.

#include "platform/core/behaviour.h"

#include <vector>

namespace engine {

class PathMover : public Behaviour {
public:
    std::vector<Vec3> points;
    float speed = 20;
    bool pingPong = false;
    bool relative = false;
    bool faceMovement = true;
    float turnRate = 90;  // degrees per second; 0 faces the way at once

    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    bool stopped() const { return stopped_; }
    // Index of the point being moved to.
    int targetIndex() const { return target_; }
    Vec3 PointAt(int index) const;

    void Describe(Fields& f) override;
    static void DescribeMethods(MethodTable& m);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Advance();
    void Face(Vec3 direction, float dt);

    Vec3 origin_{0};
    int target_ = 0;
    int direction_ = 1;
    bool stopped_ = false;
};

}  // namespace engine
