/*
 * Turns scene text into templates, clones them and checks that the values and child links in the
 * data reach the components of the clones, which then act when frames are stepped. The fixture
 * registers the component types first, because the text names them as strings. Parsing and cloning
 * are checked with fatal assertions, so later lines can use the pointers.
 */
#include "../aircraft/aircraft_fixture.h"
#include "common/ticks.h"

#include "aircraft/ai_bomber.h"
#include "aircraft/ai_fligther.h"
#include "aircraft/droper_torpedo.h"
#include "aircraft/spin_rotors.h"
#include "app/game_components.h"

#include "platform/core/resources.h"
#include "platform/core/scene_file.h"
#include "platform/flight/flight_components.h"
#include "platform/flight/flight_controller.h"

#include <nlohmann/json.hpp>

using namespace testing_aircraft;
using game::AI_Fligther;
using game::AIBomber;
using game::DroperTorpedo;
using game::SpinRotors;

namespace {

class SceneDataTest : public AircraftTest {
protected:
    SceneDataTest() {
        RegisterFlightComponents();
        game::RegisterGameComponents();
    }
    // A fatal assertion cannot stand in a function that returns a value, so a failed parse is
    // reported here and a null template goes back. The caller has to stop on it.
    Template Parse(const char* text, const std::string& name) {
        ParseResult r =
            ParseScene(nlohmann::json::parse(text), name, name + ".json", world.resources(), true);
        EXPECT_TRUE(r.blueprint) << r.error;
        return r.blueprint;
    }
};

TEST_F(SceneDataTest, EachFighterCloneSpinsItsOwnPropellerAndRotor) {
    const Template fighter = Parse(R"({
        "name": "fighter", "tag": "Enemy",
        "components": [
            { "type": "AI_Fligther", "forward_propellers": ["Propeller"], "HPOfEnemy": 40,
              "flightState": 6, "launchers": ["Gun"] },
            { "type": "SpinRotors", "forwardPropellers": ["Rotor"], "rotorAxis": 2,
              "propellerRPM": 300 },
            { "type": "DroperTorpedo", "WakeInterval": 1.5, "dropBombInterval": 40,
              "distanceToAttack": 500 } ],
        "children": [ { "name": "Propeller" }, { "name": "Rotor" }, { "name": "Gun" } ]
    })",
                                   "fighter");
    ASSERT_TRUE(fighter);
    Ship();
    GameObject* a = world.Clone(fighter, Vec3(0, 200, 400), Identity());
    GameObject* b = world.Clone(fighter, Vec3(0, 200, -400), Identity());
    ASSERT_TRUE(a && b);
    auto* pilot = a->GetComponent<AI_Fligther>();
    auto* rotors = a->GetComponent<SpinRotors>();
    auto* dropper = a->GetComponent<DroperTorpedo>();
    ASSERT_TRUE(pilot && rotors && dropper);
    EXPECT_EQ(pilot->HPOfEnemy, 40);
    ASSERT_EQ(pilot->forward_propellers.size(), 1u);
    // A name in the data must lead to the child of this very clone, not to the one of the same
    // name in the template or in the other clone.
    EXPECT_EQ(pilot->forward_propellers[0].get(), a->transform().Find("Propeller"));
    EXPECT_EQ(pilot->launchers[0].get(), a->transform().Find("Gun"));
    EXPECT_EQ(rotors->rotorAxis, SpinRotors::RotorAxis::Upward);
    EXPECT_EQ(dropper->WakeInterval, 1.5f);
    EXPECT_EQ(dropper->dropBombInterval, 40);
    EXPECT_EQ(dropper->distanceToAttack, 500);

    testing_common::RunSeconds(world, 0.1);
    // Both clones are checked because a shared link would show here: one part would turn twice as
    // far and its twin not at all.
    for (GameObject* clone : {a, b}) {
        const Transform& propeller = *clone->transform().Find("Propeller");
        const Transform& rotor = *clone->transform().Find("Rotor");
        // The propeller makes 50 degrees in 0.1 seconds, which is 500 a second. Angle gives the
        // size of the turn, not its direction.
        EXPECT_NEAR(Angle(propeller.localRotation(), Identity()), 50, 1e-2f);
        // The 300 in the data acts as degrees a second: 300 * 0.1 = 30. Comparing with a turn
        // about up also checks axis and direction.
        EXPECT_NEAR(Angle(rotor.localRotation(), AngleAxis(30, kUp)), 0, 1e-2f);
    }
}

TEST_F(SceneDataTest, ABomberTemplateFliesOnItsAutopilot) {
    const Template bomber = Parse(R"({
        "name": "bomber", "tag": "Enemy",
        "components": [
            { "type": "FlightController", "speed": 55 },
            { "type": "AIBomber", "TargetTag": ["Player"], "DistanceAttack": 250 },
            { "type": "Bomber", "distanceToAttack": 650 } ]
    })",
                                  "bomber");
    ASSERT_TRUE(bomber);
    GameObject* clone = world.Clone(bomber, Vec3(0, 150, 0), Identity());
    ASSERT_NE(clone, nullptr);
    auto* pilot = clone->GetComponent<AIBomber>();
    ASSERT_NE(pilot, nullptr);
    EXPECT_EQ(pilot->TargetTag, std::vector<std::string>{"Player"});
    EXPECT_EQ(pilot->DistanceAttack, 250);
    // The data does not mention the autopilot; one frame is enough for it to be on.
    world.StepFrame(kDt);
    EXPECT_TRUE(clone->GetComponent<FlightController>()->autopilot);
}

}  // namespace
