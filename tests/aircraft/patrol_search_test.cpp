/*
 * Follows an aircraft from flying a route to attacking the ship. PatrolSearch acts as the switch:
 * while it searches, the mover is on and the pilot off, and a release swaps the two. The fixture
 * lays a triangular route some 2000 units from the world's origin, and the tests set the release
 * rules (sight range, elapsed time, number of other attackers) so that one at a time can let go.
 */
#include "aircraft_fixture.h"

#include "aircraft/ai_fligther.h"
#include "aircraft/patrol_move_controller.h"
#include "aircraft/patrol_point.h"
#include "aircraft/patrol_route.h"
#include "aircraft/patrol_search.h"

#include <string>

using namespace testing_aircraft;
using game::AI_Fligther;
using game::EnemyAir;
using game::PatrolMoveController;
using game::PatrolSearch;

namespace {

class PatrolSearchTest : public AircraftTest {
protected:
    PatrolSearchTest() {
        Ship();
        GameObject& routeObject = Object("Route", Vec3(0));
        route = &routeObject.AddComponent<game::PatrolRoute>();
        for (const Vec3& p : {Vec3(2000, 100, 0), Vec3(2000, 100, 400), Vec3(2400, 100, 200)}) {
            GameObject& point = Object("Point", p);
            point.transform().SetParent(&routeObject.transform());
            route->patrolPoints.emplace_back(point.AddComponent<game::PatrolPoint>());
        }
    }

    struct Searcher {
        AI_Fligther* pilot;
        PatrolMoveController* mover;
        PatrolSearch* search;
    };
    // A fighter on the route, its pilot first and its search last, as the templates have them.
    Searcher Fighter(Vec3 at, float sight, float release, int belowAttackers = 0) {
        GameObject& plane = Object("Searcher", at);
        plane.SetTag("Enemy");
        // Braced initialisers are evaluated left to right, so the components are added in exactly
        // this order.
        Searcher s{&plane.AddComponent<AI_Fligther>(), &plane.AddComponent<PatrolMoveController>(),
                   &plane.AddComponent<PatrolSearch>()};
        s.mover->patrolRoute = *route;
        s.mover->patrolPointRadius = 30;
        s.mover->moveSpeed = 40;
        // A zero switches a rule off: the ship is not seen at range 0, a release time of 0 never
        // comes, and no number of attackers is below 0.
        s.search->sightRange = sight;
        s.search->releaseTime = release;
        s.search->releaseBelowAttackers = belowAttackers;
        return s;
    }
    static bool Attacking(const Searcher& s) {
        return !s.search->searching() && s.pilot->enabled() && !s.mover->enabled();
    }

    game::PatrolRoute* route = nullptr;
};

TEST_F(PatrolSearchTest, WhileSearchingTheRouteFliesTheAircraftAndThePilotRests) {
    Searcher s = Fighter(Vec3(1900, 100, 0), 1500, 0);  // the route stays out of sight
    Frames(1);
    EXPECT_TRUE(s.search->searching());
    EXPECT_FALSE(s.pilot->enabled());
    EXPECT_TRUE(s.mover->enabled());
    const Vec3 start = s.pilot->transform().position();
    // Two seconds give the mover up to 80 units and would give the pilot 60, so a bound of 70
    // tells them apart.
    RunFor(2.0f);
    // At the mover's 40 units a second (less the turn), not the pilot's 30; and nothing
    // releases it while the ship stays out of sight.
    EXPECT_GT(glm::length(s.pilot->transform().position() - start), 70.0f);
    RunFor(30.0f);
    EXPECT_TRUE(s.search->searching());
}

TEST_F(PatrolSearchTest, SightTimeOrAThinAttackTurnsThePilotOnTheShip) {
    struct Case {
        const char* what;
        Vec3 at;
        float sight, release;
        int below;
        float before, after;  // seconds: still searching at `before`, attacking by `after`
    };
    const Case cases[] = {
        {"the ship is within sight", Vec3(1900, 100, 0), 1960, 0, 0, 0, 0.05f},
        {"the release time comes", Vec3(1900, 100, 0), 0, 5, 0, 4.9f, 5.1f},
        {"no other aircraft attacks", Vec3(1900, 100, 0), 0, 0, 1, 0, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Searcher s = Fighter(c.at, c.sight, c.release, c.below);
        Frames(1);
        if (c.before > 0) {
            RunFor(c.before - kDt);
            EXPECT_TRUE(s.search->searching());
        }
        // One frame has run already, so the time left is counted from there: in the timed case the
        // check at 4.9 is followed by 0.2 more, ending at 5.1.
        RunFor(c.after - std::max(c.before, kDt));
        EXPECT_TRUE(Attacking(s));
        EXPECT_EQ(s.pilot->flightState, EnemyAir::FlightState::TurnNose);
        // Left in place, this attacking fighter would count in the last case, which is released
        // only with fewer than 1 attacker.
        world.Destroy(s.pilot->object());
        Frames(1);
    }
}

TEST_F(PatrolSearchTest, AHeldWaveWaitsWhileEnoughOthersAttackAndSearchersDoNotCount) {
    GameObject& attacker = Object("Attacker", Vec3(500, 100, 500));
    attacker.SetTag("Enemy");
    Searcher held = Fighter(Vec3(1900, 100, 0), 0, 0, 2);         // goes in below 2 attackers
    Searcher otherWave = Fighter(Vec3(2400, 100, 300), 0, 0, 0);  // held for good
    Object("Second", Vec3(-500, 100, 500)).SetTag("Enemy");
    RunFor(1.0f);
    EXPECT_TRUE(held.search->searching());
    EXPECT_TRUE(otherWave.search->searching());

    // With two attackers 2 < 2 fails and the wave waits; with one gone 1 < 2 lets it in. If the
    // other searching aircraft counted, the total would still be 2 and the wave would stay.
    world.Destroy(attacker);
    Frames(2);
    EXPECT_TRUE(Attacking(held));
    EXPECT_TRUE(otherWave.search->searching());
}

}  // namespace
