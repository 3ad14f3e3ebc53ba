/*
 * Checks how a mover follows a list of points, as a loop or back and forth, and how it stops,
 * resumes and treats relative points. The fixture creates movers at the origin with a speed of 30,
 * which is half a unit a frame. Tests step the world and read either the order of target points or
 * the resulting position and facing.
 */
#include "platform/path/path_mover.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Paths : public ::testing::Test {
protected:
    PathMover& MakeMover(std::vector<Vec3> points, bool pingPong) {
        // The object starts at the origin, so the first leg runs from there to point 0 and counts
        // towards the distance.
        GameObject& plane = world.CreateObject("Plane");
        auto& mover = plane.AddComponent<PathMover>();
        mover.points = std::move(points);
        mover.pingPong = pingPong;
        mover.speed = 30;
        return mover;
    }
    // The points the mover heads for, in order, over `frames` frames.
    std::vector<int> Visits(PathMover& mover, int frames) {
        std::vector<int> visits{mover.targetIndex()};
        for (int i = 0; i < frames; ++i) {
            world.StepFrame(kDt);
            // Only changes are recorded, after the target held at the start. One look a frame is
            // enough, since a leg of ten units takes about twenty frames.
            if (mover.targetIndex() != visits.back()) {
                visits.push_back(mover.targetIndex());
            }
        }
        return visits;
    }

    World world;
};

const std::vector<Vec3> kTriangle{{0, 0, 10}, {10, 0, 10}, {10, 0, 0}};

TEST_F(Paths, ALoopComesRoundToTheFirstPointAgain) {
    PathMover& mover = MakeMover(kTriangle, false);
    // Legs of 10, 10, 10, 14.1 and 10 units: 52.5 units at 30 units a second.
    EXPECT_EQ(Visits(mover, 105), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(Paths, PingPongTurnsBackAtBothEnds) {
    PathMover& mover = MakeMover(kTriangle, true);
    // Five legs of 10 units bring it back to point 0 after 50 of the 52.5 units, and it then heads
    // for point 1 again.
    EXPECT_EQ(Visits(mover, 105), (std::vector<int>{0, 1, 2, 1, 0, 1}));
}

TEST_F(Paths, ItMovesAtItsSpeedAndFacesTheWayItGoes) {
    // The point is 100 units away, so the mover is still on its way after covering 30.
    PathMover& mover = MakeMover({{0, 0, 100}}, false);
    mover.turnRate = 0;
    for (int i = 0; i < 60; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_NEAR(mover.transform().position().z, 30, 1e-3f);
    EXPECT_LT(Angle(mover.transform().forward(), Vec3(0, 0, 1)), 1e-3f);
}

TEST_F(Paths, AStoppedMoverStaysPutUntilResumed) {
    PathMover& mover = MakeMover(kTriangle, false);
    for (int i = 0; i < 20; ++i) {
        world.StepFrame(kDt);
    }
    mover.Stop();
    const Vec3 where = mover.transform().position();
    const Quat facing = mover.transform().rotation();
    for (int i = 0; i < 120; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_TRUE(mover.stopped());
    // Compared exactly: a stopped mover must not shift or turn even slightly.
    EXPECT_EQ(mover.transform().position(), where);
    EXPECT_EQ(mover.transform().rotation(), facing);
    mover.Resume();
    world.StepFrame(kDt);
    // One frame covers about half a unit; the bound is a little lower.
    EXPECT_GT(glm::distance(mover.transform().position(), where), 0.4f);
}

TEST_F(Paths, RelativePointsAreOffsetsFromTheStart) {
    PathMover& mover = MakeMover({{0, 0, 5}}, false);
    mover.relative = true;
    // Moved after the component was added but before the first frame, so the start must not be
    // taken when the mover is created.
    mover.transform().SetPosition({100, 50, 0});
    // The time is enough for 30 units but the path is 5 long, so the mover must also stay at its
    // last point without overshooting.
    for (int i = 0; i < 60; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_NEAR(glm::distance(mover.transform().position(), Vec3(100, 50, 5)), 0, 1e-3f);
}

}  // namespace
