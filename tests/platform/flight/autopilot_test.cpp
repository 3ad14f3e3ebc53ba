/*
 * Flies a plane for up to two simulated minutes and checks its path: the height band, the distance
 * from the centre, and its speed, turn and bank. Fly steps the world and boils the path down to a
 * Flight, whose extremes and pass count are compared with limits. The last test leaves the
 * autopilot off and sets the controls directly.
 */
#include "platform/core/world.h"
#include "platform/flight/battle_area_marker.h"
#include "platform/flight/flight_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Being both a component and a BattleAreaMarker, it can sit on an object whose position then
// serves as the centre.
class BattleCenter : public Behaviour, public BattleAreaMarker {};

struct Flight {
    // The starting values lie far outside the flights tested, so the first frame replaces them.
    float lowest = 1e9f;
    float highest = -1e9f;
    float closest = 1e9f;
    int passes = 0;  // times it came within 300 units after having been beyond 400
};

Flight Fly(World& world, FlightController& plane, Vec3 center, float seconds) {
    Flight f;
    // Starting as away makes a flight that begins within 300 units count as a first pass, as in
    // the case that starts over the centre at height 140.
    bool away = true;
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
        world.StepFrame(kDt);
        const Vec3 p = plane.transform().position();
        f.lowest = std::min(f.lowest, p.y);
        f.highest = std::max(f.highest, p.y);
        const float d = glm::distance(p, center);
        f.closest = std::min(f.closest, d);
        // The gap between 300 and 400 keeps small swings around one limit from counting twice:
        // distances of 290, 350, 290 are one pass, while 290, 410, 290 are two.
        if (away && d < 300) {
            ++f.passes;
            away = false;
        } else if (d > 400) {
            away = true;
        }
    }
    return f;
}

struct Start {
    const char* name;
    Vec3 position;
    float heading;
    std::uint32_t seed;
};

TEST(Autopilot, KeepsItsHeightBandAndPassesOverItsCentreAgainAndAgain) {
    // The last start lies 1 unit above the lower limit of 60, so even a small dip at the beginning
    // would break the band.
    const Start starts[] = {{"far out, heading away", {900, 100, 0}, 90, 1},
                            {"over the centre", {0, 140, 0}, 0, 2},
                            {"low edge of the band", {-500, 61, 300}, 200, 3}};
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        World world(s.seed);
        GameObject& bomber = world.CreateObject("Bomber");
        bomber.transform().SetPositionAndRotation(s.position, Euler(0, s.heading, 0));
        auto& plane = bomber.AddComponent<FlightController>();
        plane.autopilot = true;
        plane.minHeight = 60;
        plane.maxHeight = 160;
        plane.center = {0, 0, 0};

        const Flight f = Fly(world, plane, plane.center, 120);
        EXPECT_GE(f.lowest, 60);
        EXPECT_LE(f.highest, 160);
        EXPECT_LT(f.closest, 300);
        EXPECT_GE(f.passes, 2);
    }
}

TEST(Autopilot, CirclesTheBattleAreaMarkerWhenThereIsOne) {
    World world(5);
    GameObject& marker = world.CreateObject("BattleCenter");
    marker.AddComponent<BattleCenter>();
    // About 510 units from the bomber, so the flight begins beyond the 400 limit and has to come
    // in for its first pass.
    marker.transform().SetPosition({2000, 0, -1500});
    GameObject& bomber = world.CreateObject("Bomber");
    bomber.transform().SetPosition({1500, 100, -1500});
    auto& plane = bomber.AddComponent<FlightController>();
    plane.autopilot = true;

    const Flight f = Fly(world, plane, marker.transform().position(), 120);
    EXPECT_EQ(plane.CurrentCenter(), marker.transform().position());
    EXPECT_LT(f.closest, 300);
    EXPECT_GE(f.passes, 2);
}

TEST(Autopilot, FliesAtItsSpeedAndBanksIntoItsTurns) {
    World world;
    GameObject& bomber = world.CreateObject("Bomber");
    bomber.transform().SetPositionAndRotation({0, 100, -800}, Euler(0, 180, 0));  // facing away
    auto& plane = bomber.AddComponent<FlightController>();
    plane.autopilot = true;
    plane.speed = 50;
    float largestBank = 0;
    float largestTurn = 0;
    for (int i = 0; i < 600; ++i) {
        const Vec3 before = bomber.transform().position();
        const float heading = plane.heading();
        world.StepFrame(kDt);
        if (i > 0) {
            // At 50 units a second a frame covers about 0.83 units, whether the plane is turning
            // or not.
            EXPECT_NEAR(glm::distance(before, bomber.transform().position()), 50 * kDt, 1e-3f);
            // Headings are subtracted as they are, so a jump from 359 to 0 within these frames
            // would read as a turn of 21540 degrees a second.
            largestTurn = std::max(largestTurn, std::abs(plane.heading() - heading) / kDt);
        }
        largestBank = std::max(largestBank, std::abs(plane.bank()));
    }
    EXPECT_LE(largestTurn, plane.turnRate + 1e-2f);
    EXPECT_GT(largestBank, 10);
    EXPECT_LE(largestBank, plane.maxBank);
}

TEST(Autopilot, OffItFliesTheControlsItIsGiven) {
    World world;
    GameObject& plane = world.CreateObject("Plane");
    plane.transform().SetPosition({0, 100, 0});
    auto& flight = plane.AddComponent<FlightController>();
    world.StepFrame(kDt);
    flight.SetControls(0, 1);  // full right turn
    for (int i = 0; i < 60; ++i) {
        world.StepFrame(kDt);
    }
    // 60 frames make one second, so at full turn the heading in degrees comes close to turnRate.
    // From heading 0 a right turn leads towards positive x.
    EXPECT_NEAR(flight.heading(), flight.turnRate, 1);
    EXPECT_GT(plane.transform().position().x, 0);
    EXPECT_NEAR(plane.transform().position().y, 100, 1e-3f);
}

}  // namespace
