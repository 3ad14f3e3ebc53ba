/*
 * Moves its object along a list of points at a fixed speed, looping or going back and forth, and
 * can turn it to face its way. OnFrame spends the frame's distance leg by leg, calling Advance at
 * each point reached, and sets the position once at the end.
 */
#include "platform/path/path_mover.h"

#include "platform/core/world.h"

namespace engine {

Vec3 PathMover::PointAt(int index) const {
    return relative ? origin_ + points.at(index) : points.at(index);
}

void PathMover::OnStart() {
    // Relative points are offsets from this starting place, not from where the object has moved
    // since.
    origin_ = transform().position();
}

void PathMover::OnFrame() {
    const float dt = deltaTime();
    if (stopped_ || points.empty() || dt <= 0) {
        return;
    }
    Vec3 pos = transform().position();
    float budget = speed * dt;
    Vec3 heading(0);
    // Every point may be passed once a frame, however short the legs.
    for (std::size_t legs = 0; legs <= points.size() * 2 && budget > 0; ++legs) {
        const Vec3 to = PointAt(target_) - pos;
        const float gap = glm::length(to);
        // A leg of almost no length keeps the previous heading and avoids a division by zero.
        if (gap > 1e-6f) {
            heading = to / gap;
        }
        if (gap > budget) {
            pos += heading * budget;
            budget = 0;
        } else {
            pos += to;
            // What is left carries into the next leg: with a budget of 5 and a point 2 away, 3
            // remain.
            budget -= gap;
            Advance();
        }
    }
    transform().SetPosition(pos);
    if (faceMovement && heading != Vec3(0)) {
        Face(heading, dt);
    }
}

void PathMover::Advance() {
    const int n = static_cast<int>(points.size());
    if (n < 2) {
        return;
    }
    if (!pingPong) {
        target_ = (target_ + 1) % n;
        return;
    }
    // Turns round before stepping past either end, so three points are visited as 0, 1, 2, 1, 0.
    if (target_ + direction_ < 0 || target_ + direction_ >= n) {
        direction_ = -direction_;
    }
    target_ += direction_;
}

void PathMover::Face(Vec3 direction, float dt) {
    const Quat wanted = LookRotation(direction);
    const Quat now = transform().rotation();
    // A turnRate of 0 or less snaps to the heading at once.
    transform().SetRotation(turnRate > 0 ? RotateTowards(now, wanted, turnRate * dt) : wanted);
}

void PathMover::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, points);
    GUNNER_FIELD(f, speed);
    GUNNER_FIELD(f, pingPong);
    GUNNER_FIELD(f, relative);
    GUNNER_FIELD(f, faceMovement);
    GUNNER_FIELD(f, turnRate);
}

void PathMover::DescribeMethods(MethodTable& m) {
    Behaviour::DescribeMethods(m);
    m.Add("Stop", &PathMover::Stop);
    m.Add("Resume", &PathMover::Resume);
}

}  // namespace engine
