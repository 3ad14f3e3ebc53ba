/*
 * Checks when an aircraft becomes known as enemy or friendly, and what a hit on a friendly one
 * costs. The rule is tested first on a bare Sighting fed with Observe frame by frame, where being
 * within 700 m or a full second in the sight settles it for good. The same rule is then followed
 * through a whole world, from the aircraft's positions to the markers' identities and captions.
 * The last test sends damage messages to a friendly aircraft and follows the points, which live in
 * a global and so outlast the test's world.
 */
#include "support/identification.h"
#include "support/friendly_aircraft.h"
#include "support/target_markers.h"

#include "aircraft/ai_fligther.h"
#include "mission/global_setting_info.h"

#include "platform/core/world.h"
#include "platform/fps/player_event_hub.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// One row of the rule's table: an aircraft stays at this distance, in or out of the sight, for
// this many seconds, and must then have the expected identity.
struct Watch {
    const char* what;
    float distance;
    bool inSight;
    float seconds;
    bool friendly;
    game::Identity expected;
};

// GoogleTest finds this by its name and parameter types and uses it to print a failing case;
// otherwise it would dump the struct's bytes.
void PrintTo(const Watch& w, std::ostream* out) {
    *out << w.what;
}

class IdentificationRule : public ::testing::TestWithParam<Watch> {};

TEST_P(IdentificationRule, KnownOnlyNearOrAfterASecondInTheSight) {
    const Watch& w = GetParam();
    Sighting sighting;
    // The margin keeps rounding in the summed t from adding a frame: a case of kDt seconds gets
    // exactly one Observe, and one of 0.5 s gets 30.
    for (float t = 0; t < w.seconds - 1e-4f; t += kDt) {
        Identification::Observe(sighting, w.distance, w.inSight, kDt);
    }
    EXPECT_EQ(Identification::Of(sighting, w.friendly), w.expected);
}

// 699 and 701 stand on either side of the 700 m limit. Inside it a single frame is enough; outside
// it, three seconds out of the sight count for nothing. The friendly flag does not change when an
// aircraft becomes known, just what it is known as. The first field also becomes part of the
// test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdentificationRule,
    ::testing::Values(Watch{"FarAway", 1200, false, 5, false, game::Identity::Unknown},
                      Watch{"FarFriendly", 1200, false, 5, true, game::Identity::Unknown},
                      Watch{"JustInside700m", 699, false, kDt, false, game::Identity::Enemy},
                      Watch{"FriendlyInside700m", 650, false, kDt, true, game::Identity::Friendly},
                      Watch{"JustOutside700m", 701, false, 3, false, game::Identity::Unknown},
                      Watch{"HeldHalfASecond", 1500, true, 0.5f, false, game::Identity::Unknown},
                      Watch{"HeldASecond", 1500, true, 1.0f, false, game::Identity::Enemy},
                      Watch{"FriendlyHeldASecond", 1500, true, 1.0f, true,
                            game::Identity::Friendly}),
    [](const auto& c) { return std::string(c.param.what); });

TEST(IdentificationRule, ABrokenHoldStartsAgainAndAKnownAircraftStaysKnown) {
    Sighting sighting;
    for (int i = 0; i < 50; ++i) {
        Identification::Observe(sighting, 1500, true, kDt);
    }
    // A single frame out of the sight must clear the time held so far. If it did not, the 100
    // frames seen in the sight would make 1.67 s and the aircraft would be known.
    Identification::Observe(sighting, 1500, false, kDt);
    for (int i = 0; i < 50; ++i) {
        Identification::Observe(sighting, 1500, true, kDt);
    }
    EXPECT_EQ(Identification::Of(sighting, false), game::Identity::Unknown)
        << "two holds of 0.83 s are not one of a second";
    // These 10 frames follow the last 50 without a gap: 60 frames make the full second.
    for (int i = 0; i < 10; ++i) {
        Identification::Observe(sighting, 1500, true, kDt);
    }
    ASSERT_EQ(Identification::Of(sighting, false), game::Identity::Enemy);
    // Far away and out of the sight, where an aircraft not yet known would stay unknown.
    Identification::Observe(sighting, 3000, false, kDt);
    EXPECT_EQ(Identification::Of(sighting, false), game::Identity::Enemy)
        << "it flew off, still known";
}

// The markers over a sky with an enemy fighter and our patrol plane, both 1000 m out.
struct Sky {
    World world;
    Camera& camera = world.CreateObject("Eye").AddComponent<Camera>();
    TargetMarkers& markers = world.CreateObject("Aids").AddComponent<TargetMarkers>();
    GameObject& fighter = world.CreateObject("Fighter");
    GameObject& patrol = world.CreateObject("Patrol");

    // Steps no frame, so a test can place both aircraft before the markers first see them.
    Sky() {
        world.screen() = {800, 480};
        camera.object().SetTag("MainCamera");
        camera.fieldOfView = 60;
        fighter.SetTag("Enemy");
        fighter.AddComponent<AI_Fligther>();
        patrol.SetTag("Friendly");
        patrol.AddComponent<FriendlyAircraft>();
    }
    // The time is summed in floats, so a run can come out a frame longer than its nominal length.
    // The tests keep well away from the one-second limit for this reason.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) {
            world.StepFrame(kDt);
        }
    }
    // ADD_FAILURE marks the test as failed but lets it go on, so a target still has to be returned
    // when the aircraft is not found.
    const TargetMarkers::Target& Of(const GameObject& aircraft) const {
        for (const auto& t : markers.targets()) {
            if (t.aircraft.get() == &aircraft) {
                return t;
            }
        }
        ADD_FAILURE() << aircraft.name() << " is not marked";
        return markers.targets().front();
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> texts;
        for (const DrawCommand& c : Gui::Of(world).drawList().commands()) {
            if (c.kind == DrawKind::Text) {
                texts.push_back(c.text);
            }
        }
        return texts;
    }
};

TEST(IdentificationInTheSky, TheAircraftInTheCrosshairIsNamedAfterASecondTheOtherStaysUnknown) {
    Sky sky;
    sky.fighter.transform().SetPosition({0, 0, 1000});   // in the crosshair
    // About 22 degrees to the side and 1077 m away, so neither the sight nor the 700 m limit makes
    // it known.
    sky.patrol.transform().SetPosition({400, 0, 1000});  // on screen, well off it
    sky.Run(0.5f);
    EXPECT_EQ(sky.Of(sky.fighter).identity(), game::Identity::Unknown);
    EXPECT_EQ(sky.Of(sky.patrol).identity(), game::Identity::Unknown);
    // Brings the time in the crosshair to about 1.1 s, past the second that is needed.
    sky.Run(0.6f);
    EXPECT_EQ(sky.Of(sky.fighter).identity(), game::Identity::Enemy);
    EXPECT_EQ(sky.Of(sky.patrol).identity(), game::Identity::Unknown);
    const auto captions = sky.Captions();
    // rfind with position 0 matches at the start of the string and nowhere else, so the caption
    // may go on after the name.
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                            [](const std::string& c) { return c.rfind("Fighter", 0) == 0; }));

    // The distance is now about 583 m, so the patrol plane becomes known without being held in the
    // sight.
    sky.patrol.transform().SetPosition({300, 0, 500});  // within 700 m
    sky.Run(kDt * 2);
    EXPECT_EQ(sky.Of(sky.patrol).identity(), game::Identity::Friendly);
    ASSERT_NE(sky.markers.nearest(), nullptr);
    // At 583 m the patrol plane is closer than the fighter, so distance alone would have chosen
    // it.
    EXPECT_EQ(sky.markers.nearest()->aircraft.get(), &sky.fighter)
        << "a known friendly is never the nearest target";
    const auto later = sky.Captions();
    EXPECT_TRUE(std::any_of(later.begin(), later.end(),
                            [](const std::string& c) { return c.rfind("Friendly", 0) == 0; }));
}

TEST(FriendlyAircraft, AHitCostsPointsOnceABurstAndWarnsTheGunner) {
    World world;
    GameObject& rig = world.CreateObject("Rig");
    rig.SetTag("Player");
    auto& hub = rig.AddComponent<PlayerEventHub>();
    std::vector<std::string> warnings;
    // Collects each HUD text the hub sends, so the test can count the warnings as well as read
    // them.
    hub.HUDText.Register(hub, [&](std::string text) { warnings.push_back(text); });
    GameObject& patrol = world.CreateObject("Patrol");
    patrol.SetTag("Friendly");
    auto& friendly = patrol.AddComponent<FriendlyAircraft>();
    world.StepFrame(kDt);

    // The points are static and shared by the whole test program, hence the start value set here
    // and the reset to 0 at the end.
    GlobalSettingInfo::points = 400;
    patrol.SendMessage("Damage", 1.0f);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 350);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("FRIENDLY"), std::string::npos);
    EXPECT_NE(warnings[0].find("-50"), std::string::npos);

    // 0.2 s after the first hit still belongs to its burst. The 60 frames that follow put the next
    // hit 1 s after this second one and 1.2 s after the first, which must count as a new burst.
    world.StepFrame(0.2f);
    patrol.SendMessage("Damage", 1.0f);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 350) << "the same burst";
    for (int i = 0; i < 60; ++i) {
        world.StepFrame(kDt);
    }
    patrol.SendMessage("Damage", 1.0f);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 300) << "a new burst costs again";

    // With less left than the usual 50, a hit takes just the 20 there are. The total charged is
    // therefore 50 + 50 + 20 = 120, not 150.
    GlobalSettingInfo::points = 20;
    for (int i = 0; i < 60; ++i) {
        world.StepFrame(kDt);
    }
    patrol.SendMessage("Damage", 1.0f);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 0) << "never below nothing";
    EXPECT_FLOAT_EQ(friendly.charged(), 120);
    EXPECT_EQ(world.CountWithTag("Enemy"), 0) << "never counted as an enemy";
    GlobalSettingInfo::points = 0;
}

}  // namespace
