/*
 * Steps a world around a bomber pilot and checks what its first frame sets up: the battle centre
 * it adopts, the autopilot it switches on and the flight that follows. The plane can be built with
 * or without a flight controller, and the controller goes on before the pilot.
 */
#include "aircraft_fixture.h"

#include "aircraft/ai_bomber.h"
#include "aircraft/battle_center.h"

#include "platform/flight/flight_controller.h"

#include <limits>

using namespace testing_aircraft;
using game::AIBomber;
using game::AIState;
using game::BattleCenter;

namespace {

class BomberPilotTest : public AircraftTest {
protected:
    AIBomber& AddBomber(bool withController = true) {
        GameObject& plane = Object("bomber", Vec3(0, 150, -400));
        if (withController) {
            plane.AddComponent<FlightController>();
        }
        return plane.AddComponent<AIBomber>();
    }
};

TEST_F(BomberPilotTest, HandsTheFlyingToTheAutopilotAroundTheBattleCentre) {
    GameObject& centre = Object("BattleCenter", Vec3(300, 0, 200));
    BattleCenter& marker = centre.AddComponent<BattleCenter>();
    AIBomber& pilot = AddBomber();
    FlightController& flight = *pilot.object().GetComponent<FlightController>();
    // No frame has run yet, so these are the values the components are constructed with.
    EXPECT_FALSE(flight.autopilot);
    EXPECT_EQ(pilot.AttackDirection, 0.5f);
    EXPECT_EQ(pilot.DistanceLock, std::numeric_limits<float>::max());
    EXPECT_EQ(pilot.DistanceAttack, 300);
    EXPECT_EQ(pilot.FlyDistance, 1000);
    EXPECT_EQ(pilot.AttackRate, 80);
    EXPECT_TRUE(marker.FixedFloor);

    Frames(1);
    EXPECT_TRUE(flight.autopilot);
    EXPECT_EQ(pilot.CenterOfBattle.get(), &marker);
    EXPECT_EQ(flight.CurrentCenter(), Vec3(300, 0, 200));
    const Vec3 start = pilot.transform().position();
    RunFor(2);
    EXPECT_GT(glm::distance(pilot.transform().position(), start), 50);
    EXPECT_EQ(pilot.AIstate, AIState::Patrol);
}

TEST_F(BomberPilotTest, AGivenCentreIsKeptAndAMissingOneOrControllerIsNoFault) {
    BattleCenter& first = Object("first", Vec3(0)).AddComponent<BattleCenter>();
    BattleCenter& given = Object("given", Vec3(50, 0, 0)).AddComponent<BattleCenter>();
    AIBomber& pilot = AddBomber();
    pilot.CenterOfBattle = given;
    AIBomber& bare = AddBomber(false);
    // The centre assigned before the first frame survives it. The bare plane was given none and
    // takes the first one created, and it gets through the frame without a controller.
    Frames(1);
    EXPECT_EQ(pilot.CenterOfBattle.get(), &given);
    EXPECT_EQ(bare.CenterOfBattle.get(), &first);

    // The fixture's world already holds two centres, so a search that finds nothing needs a world
    // of its own, stepped directly because Frames drives only the fixture's.
    World empty;
    GameObject& lone = empty.CreateObject("bomber");
    AIBomber& alone = lone.AddComponent<AIBomber>();
    empty.StepFrame(kDt);
    EXPECT_FALSE(alone.CenterOfBattle);
}

}  // namespace
