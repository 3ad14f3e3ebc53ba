/*
 * Checks how a fighter chooses its flight state and moves in a stepped world, how SpinRotors turns
 * its parts, and that AI_Chopper stays put. Most fighter tests place a ship and a fighter, run one
 * frame so that start-up is over, then change the pose or the state and look at what the next
 * frames make of it. The decision rules are also called directly with given measurements, which
 * keeps movement out of the result. Start-up overwrites the flight state, so a test must set its
 * own after the first frame.
 */
#include "aircraft_fixture.h"
#include "common/ticks.h"

#include "aircraft/ai_chopper.h"
#include "aircraft/ai_fligther.h"
#include "aircraft/spin_rotors.h"

#include "platform/base/log.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/sphere_collider.h"

using namespace testing_aircraft;
using game::AI_Chopper;
using game::AI_Fligther;
using game::GlobalSettingInfo;
using game::SpinRotors;
using FlightState = game::EnemyAir::FlightState;

namespace {

// The using-declarations make these inherited members public, so that the tests can read them.
class Fighter : public AI_Fligther {
public:
    using AI_Fligther::distance;
    using AI_Fligther::flightHeight;
    using AI_Fligther::speed;
};

// A fighter whose measurements are given rather than taken, to show the decision rules alone.
class MeasuredFighter : public Fighter {
public:
    float givenDistance = 500;
    float givenHeight = 200;

    // The pointer is ignored, so neither the ship nor the fighter's own place matters to a test
    // that uses this class.
    float GetDistance(engine::Transform*) override { return givenDistance; }
    float GetHeightFormTarget(engine::Transform*) override { return givenHeight; }
};

class FighterTest : public AircraftTest {
protected:
    // A ship at the origin and a fighter 200 above it, 500 away, flying away from it.
    template <class T = Fighter>
    T& AddFighter(Vec3 position = Vec3(0, 200, 458.26f), Quat rotation = Identity()) {
        // The default placement lies inside every limit (distance 100 to 1000, height 70 to 300),
        // so no rule fires until a test moves the fighter.
        GameObject& plane = Object("fighter", position, rotation);
        plane.SetTag("Enemy");
        return plane.AddComponent<T>();
    }
    // Built with the fixture, so the ship is already there when a fighter first looks for its
    // target.
    GameObject& ship = Ship();
};

TEST_F(FighterTest, StartsLevelInFlightForwardWithTheShipAsTarget) {
    Fighter& fighter = AddFighter();
    // A state other than the expected one, to show that the first frame resets it.
    fighter.flightState = FlightState::Descent;
    Frames(1);
    EXPECT_EQ(fighter.target.get(), &ship.transform());
    EXPECT_TRUE(fighter.hasTarget);
    EXPECT_EQ(fighter.flightState, FlightState::FlightForward);
    EXPECT_EQ(fighter.prevFlightState, FlightState::FlightForward);
    ASSERT_NE(fighter.object().GetComponent<PhysicsBody>(), nullptr);
    // One frame at speed 30 covers 0.5 along the nose.
    EXPECT_NEAR(fighter.object().transform().position().z, 458.26f + 30 * kDt, 1e-3f);
}

TEST_F(FighterTest, DecisionRulesCompareStrictly) {
    struct Case {
        float distance;
        float height;
        FlightState before;
        FlightState after;
        bool levels;
    };
    // Beyond 1000 the fighter turns back, under 100 or lower than 70 it runs away, and above 300
    // it levels its nose without changing state. A value exactly on a limit does nothing. The
    // height rule comes after the distance rule, so at 1500 away and 60 up the result is RunAway,
    // not TurnNose.
    const Case cases[] = {
        {1000, 200, FlightState::FlightForward, FlightState::FlightForward, false},
        {1000.1f, 200, FlightState::FlightForward, FlightState::TurnNose, false},
        {100, 200, FlightState::TurnNose, FlightState::TurnNose, false},
        {99.9f, 200, FlightState::FlightForward, FlightState::RunAway, false},
        {500, 70, FlightState::FlightForward, FlightState::FlightForward, false},
        {500, 69.9f, FlightState::TurnNose, FlightState::RunAway, false},
        {500, 300, FlightState::Avoid, FlightState::Avoid, false},
        {500, 300.1f, FlightState::Avoid, FlightState::Avoid, true},
        // Close in and high up: away, and the nose levelled in the same frame.
        {40, 350, FlightState::FlightForward, FlightState::RunAway, true},
        // Far off and low: the height rule replaces the turn back in.
        {1500, 60, FlightState::TurnNose, FlightState::RunAway, false},
        {1500, 350, FlightState::RunAway, FlightState::TurnNose, true},
        // What a fighter without a ship measures.
        {-1, -1, FlightState::FlightForward, FlightState::RunAway, false},
    };
    MeasuredFighter& fighter = AddFighter<MeasuredFighter>();
    // A long frame, so that the levelling shows.
    Frames(1, 0.3f);
    for (const Case& c : cases) {
        const Quat nosedown = Euler(20, 0, 0);
        // Every case starts 20 degrees nose down again, or the levelling of an earlier case would
        // carry over.
        fighter.transform().SetRotation(nosedown);
        fighter.givenDistance = c.distance;
        fighter.givenHeight = c.height;
        fighter.flightState = c.before;
        fighter.DecideFlighterState();
        EXPECT_EQ(fighter.flightState, c.after) << c.distance << " " << c.height;
        EXPECT_EQ(fighter.distance, c.distance);
        EXPECT_EQ(fighter.flightHeight, c.height);
        // Nose down, forward().y is about -0.34; only levelling can raise it, and the margin
        // absorbs rounding.
        const bool levelled = fighter.transform().forward().y > (nosedown * kForward).y + 1e-4f;
        EXPECT_EQ(levelled, c.levels) << c.distance << " " << c.height;
    }
}

TEST_F(FighterTest, MeasuredDistancesAtTheLimitsChangeNothing) {
    // 960 along, 280 up: exactly 1000 away; 60 along, 80 up: exactly 100.
    Fighter& far = AddFighter(Vec3(0, 280, 960));
    Fighter& near = AddFighter(Vec3(0, 80, 60));
    Frames(1);
    for (Fighter* f : {&far, &near}) {
        const Vec3 start = f == &far ? Vec3(0, 280, 960) : Vec3(0, 80, 60);
        // The first frame has moved both fighters off their limits, so they are put back before
        // measuring.
        f->transform().SetPositionAndRotation(start, Identity());
        // No distance or height rule sets Avoid, so a rule that fired would show as another state.
        f->flightState = FlightState::Avoid;
        f->DecideFlighterState();
        EXPECT_EQ(f->flightState, FlightState::Avoid) << start.z;
    }
    // Exact comparison works because the squares are whole numbers: 280 * 280 + 960 * 960 is
    // 1000000.
    EXPECT_EQ(far.distance, 1000);
    EXPECT_EQ(near.distance, 100);
}

TEST_F(FighterTest, TheCycleTurnsBackInFromFarAndPullsAwayWhenClose) {
    // Heading out, 200 above the ship, 900 away: it goes on until past 1000, then turns back.
    Fighter& fighter = AddFighter(Vec3(0, 200, 880));
    Frames(1);
    EXPECT_EQ(fighter.flightState, FlightState::FlightForward);
    // At 30 units a second the fighter passes the 1000 limit near z = 980, a little over three
    // seconds in, so five seconds leave time to spare.
    RunFor(5);
    EXPECT_EQ(fighter.flightState, FlightState::TurnNose);
    const float outward = glm::dot(fighter.transform().forward(), Vec3(0, 0, 1));
    RunFor(10);
    // The nose started along +z, so a smaller dot product means it has swung further round toward
    // the ship.
    EXPECT_LT(glm::dot(fighter.transform().forward(), Vec3(0, 0, 1)), outward);
    // Turning slows the fighter down, but 30 is already its lowest speed.
    EXPECT_EQ(fighter.speed, 30);

    // Close to the ship it speeds up and climbs away.
    fighter.transform().SetPositionAndRotation(Vec3(0, 75, 50), Identity());
    Frames(1);
    EXPECT_EQ(fighter.flightState, FlightState::RunAway);
    EXPECT_GT(fighter.speed, 30);
    EXPECT_GT(fighter.transform().forward().y, 0);
}

TEST_F(FighterTest, PauseFreezesTheFighterButNotTheRotors) {
    Fighter& fighter = AddFighter();
    GameObject& propeller = Object("propeller", Vec3(0));
    fighter.forward_propellers = {propeller.transform()};
    GameObject& rotor = Object("rotor", Vec3(0));
    SpinRotors& rotors = Object("heli", Vec3(0)).AddComponent<SpinRotors>();
    rotors.forwardPropellers = {rotor.transform()};
    // One frame before the pause lets start-up finish, so the frozen placement is that of a
    // fighter in flight.
    Frames(1);

    GlobalSettingInfo::pause = true;
    const Vec3 position = fighter.transform().position();
    const Quat rotation = fighter.transform().rotation();
    const Quat propellerTurn = propeller.transform().rotation();
    const Quat rotorTurn = rotor.transform().rotation();
    Frames(10);
    // The physics body hands the same placement back, to float rounding.
    EXPECT_NEAR(glm::distance(fighter.transform().position(), position), 0, 1e-4f);
    EXPECT_NEAR(glm::length(fighter.transform().rotation() - rotation), 0, 1e-5f);
    EXPECT_EQ(propeller.transform().rotation(), propellerTurn);
    // Ten frames at 500 degrees a second make about 83 degrees: SpinRotors turns on regardless of
    // the pause flag.
    EXPECT_NEAR(Angle(rotor.transform().rotation(), rotorTurn), 10 * kDt * 500, 1e-2f);

    GlobalSettingInfo::pause = false;
    Frames(1);
    EXPECT_NE(fighter.transform().position(), position);
    // A single frame after the pause gives about 8.3 degrees, so the paused time is not made up
    // for.
    EXPECT_NEAR(Angle(propeller.transform().rotation(), propellerTurn), kDt * 500, 1e-2f);
    // Propellers turn about their own up axis.
    EXPECT_NEAR(Angle(propeller.transform().up(), propellerTurn * kUp), 0, 1e-2f);
}

TEST_F(FighterTest, AnEnemyTouchingItsTriggerMakesItSideStepAndHoldAvoid) {
    Fighter& fighter = AddFighter(Vec3(0, 200, 458.26f));
    fighter.object().AddComponent<SphereCollider>().radius = 10;
    fighter.object().GetComponent<SphereCollider>()->isTrigger = true;
    // The cloud's centre is about 12.8 from the fighter's and the radii add up to 15, so the two
    // overlap from the start. Only its tag keeps the fighter from dodging it.
    GameObject& cloud = Object("cloud", Vec3(5, 200, 470));
    cloud.SetTag("Scene");
    cloud.AddComponent<SphereCollider>().radius = 5;
    GameObject& wingman = Object("wingman", Vec3(-5, 200, 470));
    wingman.SetTag("Enemy");
    wingman.AddComponent<SphereCollider>().radius = 5;
    // Kept out at first, so that the cloud is tested alone; the wingman overlaps just as much once
    // active.
    wingman.SetActive(false);

    Frames(3);
    EXPECT_EQ(fighter.flightState, FlightState::FlightForward);
    wingman.SetActive(true);
    Frames(3);
    EXPECT_EQ(fighter.flightState, FlightState::Avoid);
    EXPECT_EQ(fighter.prevFlightState, FlightState::Avoid);
    // Taken away again, so that no further contact can disturb the straight flight checked below.
    wingman.SetActive(false);

    // In Avoid it only flies straight on, until a rule fires.
    const Vec3 nose = fighter.transform().forward();
    Frames(60);
    EXPECT_EQ(fighter.flightState, FlightState::Avoid);
    EXPECT_NEAR(Angle(fighter.transform().forward(), nose), 0, 1e-3f);
    // Height 60 is under the limit of 70 while the distance stays between its own limits, so the
    // height rule alone ends Avoid.
    fighter.transform().SetPosition(Vec3(0, 60, 458.26f));
    Frames(1);
    EXPECT_EQ(fighter.flightState, FlightState::RunAway);
}

TEST_F(FighterTest, AStateOutsideTheEnumerationFliesStraightOn) {
    Fighter& fighter = AddFighter();
    Frames(1);
    // The fighter is inside all limits here, so no rule replaces the odd value and it lasts
    // through the frames.
    fighter.flightState = static_cast<FlightState>(7);
    const Vec3 nose = fighter.transform().forward();
    const Vec3 start = fighter.transform().position();
    Frames(30);
    EXPECT_EQ(static_cast<int>(fighter.flightState), 7);
    EXPECT_EQ(static_cast<int>(fighter.prevFlightState), 7);
    EXPECT_NEAR(Angle(fighter.transform().forward(), nose), 0, 1e-3f);
    // Thirty frames of 1/60 second at speed 30 come to 15 units.
    EXPECT_NEAR(glm::distance(fighter.transform().position(), start), 30 * 30 * kDt, 1e-2f);
}

TEST_F(FighterTest, WithoutAShipItClimbsAwayAndLooksAgainEveryFrame) {
    // The fixture always makes a ship; it has to be gone before the fighter's first search.
    world.Destroy(ship);
    Frames(1);
    Fighter& fighter = AddFighter(Vec3(0, 200, 0));
    LogCapture log;
    Frames(3);
    EXPECT_EQ(fighter.flightState, FlightState::RunAway);
    EXPECT_FALSE(fighter.target);
    // Two messages a frame over three frames. Without a target, distance and height both measure
    // -1, which is under their lower limits and so leads to RunAway.
    EXPECT_EQ(log.Count("Target not found"), 6);
    EXPECT_EQ(log.Count("no target!"), 3);
    EXPECT_GT(fighter.transform().forward().y, 0);

    // A ship that appears later is picked up in the next frame, because the search goes on while
    // there is no target.
    GameObject& late = Ship(Vec3(0, 0, 300));
    Frames(1);
    EXPECT_EQ(fighter.target.get(), &late.transform());
}

TEST(SpinRotors, TurnsItsPartsAboutTheChosenOwnAxis) {
    struct Case {
        SpinRotors::RotorAxis axis;
        Vec3 expected;  // zero: no turn
    };
    const Case cases[] = {
        {SpinRotors::RotorAxis::None, Vec3(0)},
        {SpinRotors::RotorAxis::Forward, kForward},
        {SpinRotors::RotorAxis::Upward, kUp},
        {SpinRotors::RotorAxis::Sideward, kRight},
    };
    for (const Case& c : cases) {
        World world;
        const Quat start = Euler(10, 20, 30);
        GameObject& part = world.CreateObject("rotor");
        part.transform().SetRotation(start);
        SpinRotors& rotors = world.CreateObject("heli").AddComponent<SpinRotors>();
        rotors.rotorAxis = c.axis;
        // The value acts as degrees per second: 600 over 0.1 seconds gives the 60 degrees expected
        // below.
        rotors.propellerRPM = 600;
        // The null entry checks that an unset part is passed over.
        rotors.forwardPropellers = {part.transform(), nullptr};
        testing_common::RunSeconds(world, 0.1);
        // Multiplying on the right turns the part about its own axis, not the world's, which the
        // tilted start would reveal.
        const Quat expected = start * AngleAxis(c.expected == Vec3(0) ? 0 : 60, c.expected);
        EXPECT_NEAR(Angle(part.transform().rotation(), expected), 0, 1e-2f)
            << static_cast<int>(c.axis);
    }
}

TEST(SpinRotors, AnEmptyPartListZeroesTheAxisInUse) {
    // An axis setting outside the enumeration keeps whichever axis was in use.
    auto turnAfterOneFrame = [](bool partsFromTheStart) {
        World world;
        GameObject& part = world.CreateObject("rotor");
        SpinRotors& rotors = world.CreateObject("heli").AddComponent<SpinRotors>();
        // Matches no axis, so this setting never selects one itself.
        rotors.rotorAxis = static_cast<SpinRotors::RotorAxis>(9);
        if (partsFromTheStart) {
            rotors.forwardPropellers = {part.transform()};
        }
        // This first run is where an empty list zeroes the axis; the parts given afterwards do not
        // bring it back.
        testing_common::RunSeconds(world, 0.1);
        rotors.forwardPropellers = {part.transform()};
        testing_common::RunSeconds(world, 0.1);
        return Angle(part.transform().rotation(), Identity());
    };
    // Both runs turn the part: 0.2 seconds at 500 degrees a second.
    EXPECT_NEAR(turnAfterOneFrame(true), 100, 1e-2f);
    EXPECT_EQ(turnAfterOneFrame(false), 0);
}

TEST(AI_Chopper, KeepsTheConstructionValuesAndDoesNotFly) {
    World world;
    GameObject& heli = world.CreateObject("heli");
    heli.transform().SetPosition(Vec3(0, 80, 0));
    AI_Chopper& pilot = heli.AddComponent<AI_Chopper>();
    // A ship is present, so the empty target below shows that the chopper does not look for one.
    world.CreateObject("Ship").SetTag("Player");
    for (int i = 0; i < 30; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_EQ(heli.transform().position(), Vec3(0, 80, 0));
    // A fighter has its body after one frame; here none is added even after thirty.
    EXPECT_EQ(heli.GetComponent<PhysicsBody>(), nullptr);
    EXPECT_FALSE(pilot.target);
    EXPECT_EQ(pilot.flightState, FlightState::FlightForward);
}

}  // namespace
