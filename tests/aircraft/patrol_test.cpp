/*
 * Exercises routes and the movers that fly them, from joining to editing. A mover asks its route
 * for the best point to join at, flies to it, and takes the next index once inside the arrival
 * radius; a loop wraps to 0 while a ping-pong route turns round at its ends. The order of the
 * route's list defines the path, and each point also carries a copy of its position beside that of
 * its object. The editing tests therefore check the list, the copies and the objects behind them.
 */
#include "aircraft_fixture.h"

#include "aircraft/patrol_move_controller.h"
#include "aircraft/patrol_point.h"
#include "aircraft/patrol_route.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace testing_aircraft;
using game::PatrolMoveController;
using game::PatrolPoint;
using game::PatrolRoute;

namespace {

class PatrolTest : public AircraftTest {
protected:
    PatrolRoute& Route(const std::vector<Vec3>& points, bool pingPong = false,
                       Vec3 origin = Vec3(0)) {
        GameObject& routeObject = Object("Route", origin);
        PatrolRoute& route = routeObject.AddComponent<PatrolRoute>();
        route.pingPong = pingPong;
        for (const Vec3& p : points) {
            GameObject& point = Object("Point", p);
            point.transform().SetParent(&routeObject.transform());
            route.patrolPoints.emplace_back(point.AddComponent<PatrolPoint>());
        }
        return route;
    }
    PatrolMoveController& Mover(PatrolRoute& route, Vec3 position, Quat rotation = Identity(),
                                Transform* parent = nullptr) {
        GameObject& plane = Object("Patroller", position, rotation);
        if (parent) {
            plane.transform().SetParent(parent);
        }
        PatrolMoveController& mover = plane.AddComponent<PatrolMoveController>();
        mover.patrolRoute = route;
        return mover;
    }
    // The points a mover heads for, in order, from its start until `count` have been listed.
    std::vector<int> Visits(PatrolMoveController& mover, std::size_t count) {
        std::vector<int> visits;
        // The frame cap keeps a mover that never arrives from hanging the test: the list comes
        // back short and the comparison fails. An index is listed when it changes, not once a
        // frame.
        for (int frame = 0; frame < 20000 && visits.size() < count; ++frame) {
            world.StepFrame(kDt);
            if (visits.empty() || visits.back() != mover.NextPatrolPoint()) {
                visits.push_back(mover.NextPatrolPoint());
            }
        }
        return visits;
    }
};

TEST_F(PatrolTest, AMoverAdvancesOnlyWithinTheArrivalRadius) {
    // The mover starts 0.4 or 0.5 short of point 0, and the radius leaves out 0.5 itself. One
    // frame is enough, and a second could carry the 0.5 case inside.
    for (const float gap : {0.4f, 0.5f}) {
        world.Clear();
        PatrolRoute& route = Route({{0, 0, 10}, {0, 0, 20}, {10, 0, 20}});
        PatrolMoveController& mover = Mover(route, Vec3(0, 0, 10 - gap));
        Frames(1);
        EXPECT_EQ(mover.NextPatrolPoint(), gap < 0.5f ? 1 : 0) << gap;
    }
}

TEST_F(PatrolTest, LoopsGoRoundAndPingPongRoutesGoBackAndForth) {
    struct Case {
        std::vector<Vec3> points;
        bool pingPong;
        std::vector<int> visits;
    };
    const std::vector<Vec3> triangle = {{0, 0, 0}, {40, 0, 0}, {20, 0, 30}};
    const Case cases[] = {
        {triangle, false, {0, 1, 2, 0, 1}},
        {triangle, true, {0, 1, 2, 1, 0, 1}},
        {{{0, 0, 0}, {40, 0, 0}}, true, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        world.Clear();
        PatrolRoute& route = Route(c.points, c.pingPong);
        PatrolMoveController& mover = Mover(route, Vec3(-5, 0, 0), Euler(0, 90, 0));
        // A turn quick enough to fly straight at each point.
        mover.angularSpeed = 1000;
        mover.moveSpeed = 20;
        EXPECT_EQ(Visits(mover, c.visits.size()), c.visits) << c.points.size() << c.pingPong;
    }
}

// The nearest point is kept unless the way to it and the way on from it differ by more than a
// limit between 119 and 121 degrees. From (0, 0, 11) point 1 lies along -z and its next along +z,
// 180 degrees, so 2 is taken. From (0.8572, 0, 10.5150) the cosine is -0.5150, which is 121
// degrees and too much; -0.4848 is 119 and allowed.
TEST_F(PatrolTest, JoiningPicksTheNearestPointUnlessThatMeansDoublingBack) {
    struct Case {
        bool pingPong;
        Vec3 position;
        int expected;
    };
    // Points along +z at 0, 10 and 20.
    const Case cases[] = {
        {false, {0, 0, 9}, 1},   // short of point 1
        {false, {0, 0, 11}, 2},  // just past it: on to point 2
        {false, {0, 0, 19}, 0},  // short of the last: a loop's next point is the first
        {false, {0, 0, 21}, 2},  // past the last, and point 0 lies ahead along the loop
        {true, {0, 0, 21}, 2},   // a line's last point is where a mover near it joins
        {true, {0, 0, 11}, 2},
        {false, {3, 0, 10}, 1},  // beside point 1: 90 degrees
        // Just past point 1, off to the side: the angle rule at 121 and 119 degrees.
        {false, {0.8572f, 0, 10.5150f}, 2},
        {false, {0.8746f, 0, 10.4848f}, 1},
    };
    PatrolRoute& loop = Route({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    PatrolRoute& line = Route({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, true);
    for (const Case& c : cases) {
        PatrolRoute& route = c.pingPong ? line : loop;
        EXPECT_EQ(route.GetClosestPatrolPoint(c.position), c.expected)
            << c.pingPong << " " << c.position.x << " " << c.position.z;
    }
    // An empty route also answers 0, so a caller has to check for points before using the result
    // as an index.
    EXPECT_EQ(Route({}).GetClosestPatrolPoint(Vec3(5)), 0);
}

TEST_F(PatrolTest, OfTwoPointsAtTheSameDistanceTheEarlierOneIsChosen) {
    // Points 0 and 2 are both 10 away; each is followed by a point straight on beyond it.
    for (const bool pingPong : {false, true}) {
        PatrolRoute& route = Route({{10, 0, 0}, {30, 0, 0}, {0, 0, 10}, {0, 0, 30}}, pingPong);
        EXPECT_EQ(route.GetClosestPatrolPoint(Vec3(0)), 0) << pingPong;
    }
}

TEST_F(PatrolTest, JoiningRefreshesThePointsFromWhereTheyNowAre) {
    PatrolRoute& route = Route({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    GameObject& moved = route.patrolPoints[1]->object();
    moved.transform().SetPosition(Vec3(0, 0, 5));
    // A point's `position` is a copy. Moving the object leaves it at 50, and the query for the
    // closest point is what brings it to 5.
    EXPECT_EQ(route.patrolPoints[1]->position, Vec3(0, 0, 50));
    EXPECT_EQ(route.GetClosestPatrolPoint(Vec3(0, 0, 4)), 1);
    EXPECT_EQ(route.patrolPoints[1]->position, Vec3(0, 0, 5));
    EXPECT_EQ(route.GetIndexOfPatrolPoint(route.patrolPoints[1].get()), 1);
    PatrolPoint& stranger = Object("stranger", Vec3(0)).AddComponent<PatrolPoint>();
    EXPECT_EQ(route.GetIndexOfPatrolPoint(&stranger), -1);
}

TEST_F(PatrolTest, AMoverRegistersItsParentAndRejoinsWhenReenabled) {
    PatrolRoute& route = Route({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}});
    GameObject& aircraft = Object("aircraft", Vec3(0));
    PatrolMoveController& mover = Mover(route, Vec3(0, 0, 2), Identity(), &aircraft.transform());
    // At z = 2 point 0 is nearest but lies behind, so the mover joins at 1. Having no parent, it
    // adds nothing to the route's list, which holds the other mover's parent and not the mover
    // itself.
    PatrolMoveController& orphan = Mover(route, Vec3(0, 0, 2));
    Frames(1);
    ASSERT_EQ(route.ActivePatrollers().size(), 1u);
    EXPECT_EQ(route.ActivePatrollers()[0].get(), &aircraft);
    EXPECT_EQ(orphan.NextPatrolPoint(), 1);
    EXPECT_GT(orphan.transform().position().z, 2);

    mover.SetEnabled(false);
    mover.transform().SetPosition(Vec3(95, 0, 100));
    mover.SetEnabled(true);
    // Enabling rejoins at once, without a frame. Point 2 is 5 units away along +x and the path on
    // from it runs along -z, a 90 degree turn, so it is kept.
    EXPECT_EQ(mover.NextPatrolPoint(), 2);

    route.Register(&aircraft);
    route.UnRegister(&aircraft);
    EXPECT_EQ(route.ActivePatrollers().size(), 1u);
}

TEST_F(PatrolTest, WithoutARouteOrPointsAMoverStandsStill) {
    PatrolRoute& empty = Route({});
    PatrolMoveController& idle = Mover(empty, Vec3(1, 2, 3));
    PatrolMoveController& lost = Mover(empty, Vec3(4, 5, 6));
    lost.patrolRoute = nullptr;
    Frames(30);
    EXPECT_EQ(idle.transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(lost.transform().position(), Vec3(4, 5, 6));
}

TEST_F(PatrolTest, ASlowTurnCanCircleAPointApproachedSideways) {
    PatrolRoute& route = Route({{3, 0, 0}, {3, 0, 100}});
    // The mover faces +z with the point straight out to its side. Its turning circle has a radius
    // of speed over turn rate in radians, and a point well inside that circle is never reached,
    // however long it flies.
    PatrolMoveController& mover = Mover(route, Vec3(0), Identity());
    Frames(1);
    float closest = 1000;
    for (int i = 0; i < 60 * 60; ++i) {
        Frames(1);
        closest = std::min(closest, glm::distance(mover.transform().position(), Vec3(3, 0, 0)));
    }
    EXPECT_EQ(mover.NextPatrolPoint(), 0);
    EXPECT_GT(closest, 0.5f);
}

TEST_F(PatrolTest, InsertingPointsBetweenOrBeyondTheEnds) {
    struct Case {
        std::vector<Vec3> points;
        bool pingPong;
        int index;
        Vec3 placed;
        int listIndex;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {10, 0, 0}}, false, 1, {5, 0, 0}, 1},
        // An index equal to the count closes a loop: between the last and the first.
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false, 3, {5, 0, 5}, 0},
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false, 0, {5, 0, 5}, 0},
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, true, 1, {5, 0, 0}, 1},
        // A line grows by one segment at either end.
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, true, 0, {-10, 0, 0}, 0},
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, true, 3, {10, 0, 20}, 3},
        {{{4, 0, 4}}, true, 1, {4, 0, 4}, 0},
    };
    for (const Case& c : cases) {
        // Index i asks for the midpoint between points i - 1 and i. In a loop, 0 and the count
        // both mean the closing segment: (10, 0, 10) and (0, 0, 0) give (5, 0, 5). A line repeats
        // its end segment instead: (10, 0, 10) plus the last step (0, 0, 10) gives (10, 0, 20).
        // With a single point there is no segment to repeat, so the new one lands on top of it.
        PatrolRoute& route = Route(c.points, c.pingPong);
        GameObject* made = route.InsertPatrolPointAt(c.index);
        ASSERT_NE(made, nullptr) << c.index;
        // The name takes the index asked for, not the list slot: the loop case with 3 is called
        // PatrolPoint3 yet sits at 0.
        EXPECT_EQ(made->name(), "PatrolPoint" + std::to_string(c.index));
        EXPECT_EQ(made->transform().parent(), &route.transform());
        EXPECT_NEAR(glm::distance(made->transform().position(), c.placed), 0, 1e-5f) << c.index;
        ASSERT_EQ(route.patrolPoints.size(), c.points.size() + 1);
        EXPECT_EQ(route.patrolPoints[static_cast<std::size_t>(c.listIndex)]->object().name(),
                  made->name());
        EXPECT_EQ(route.patrolPoints[static_cast<std::size_t>(c.listIndex)]->position,
                  made->transform().position());
    }

    PatrolRoute& empty = Route({}, false, Vec3(3, 4, 5));
    // With no points to measure from, the index does not matter and the point is put where the
    // route object stands.
    GameObject* first = empty.InsertPatrolPointAt(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), Vec3(3, 4, 5));
    EXPECT_EQ(empty.patrolPoints.size(), 1u);

    // Indexes the list cannot take make nothing.
    PatrolRoute& line = Route({{0, 0, 0}, {10, 0, 0}}, true);
    EXPECT_EQ(line.InsertPatrolPointAt(5), nullptr);
    EXPECT_EQ(line.InsertPatrolPointAt(-1), nullptr);
    EXPECT_EQ(line.patrolPoints.size(), 2u);
}

TEST_F(PatrolTest, RemovingAPointTakesItOutAndRemovesItsObject) {
    PatrolRoute& route = Route({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    Ref<GameObject> middle = route.patrolPoints[1]->object();
    route.RemovePatrolPointAt(1);
    route.RemovePatrolPointAt(7);
    ASSERT_EQ(route.patrolPoints.size(), 2u);
    EXPECT_EQ(route.patrolPoints[1]->position, Vec3(20, 0, 0));
    // The list has shrunk already; the object is given a frame to go, after which its handle turns
    // false.
    Frames(1);
    EXPECT_FALSE(middle);
}

}  // namespace
