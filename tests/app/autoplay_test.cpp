// The built-in gunner's skill levels, on a rig built in code facing one aircraft.

#include "app/autoplay.h"

#include "platform/fps/rig_fixture.h"

#include <gtest/gtest.h>

using namespace engine;
using app::Autoplay;
using app::AutoplaySkill;

namespace {

// One frame at 60 frames a second, about 0.0167 s. The time limits below are given as multiples of
// it because TimeUntil can only notice a change at the end of a frame.
constexpr float kDt = 1.0f / 60.0f;

class AutoplaySkills : public ::testing::Test {
protected:
    // The feeder looks up the `autoplay` member at every call, so calling Play again replaces the
    // gunner for the frames that follow.
    void Play(AutoplaySkill skill) {
        autoplay = std::make_unique<Autoplay>(skill);
        world.SetInputFeeder([this](World& w) { autoplay->Feed(w); });
    }
    // An aircraft `distance` units off, `yaw` degrees right of the rig's aim, level with it.
    GameObject& Aircraft(float yaw, float distance) {
        GameObject& plane = world.CreateObject("Plane");
        plane.SetTag("Enemy");
        const float a = glm::radians(yaw);
        // Yaw 0 lies along +z and positive yaw leans toward +x: 30 degrees at 400 units gives
        // about (200, 0, 346).
        plane.transform().SetPosition(Vec3(std::sin(a), 0, std::cos(a)) * distance);
        return plane;
    }
    // Seconds of game time until `when` first holds; negative when it never does.
    float TimeUntil(float seconds, const std::function<bool()>& when) {
        const float start = world.clock().time();
        // A frame is stepped before `when` is asked, so a success is never earlier than one frame.
        // The limit is in game time, so the clock has to be running or the loop would not end.
        while (world.clock().time() - start < seconds) {
            world.StepFrame(kDt);
            if (when()) {
                return world.clock().time() - start;
            }
        }
        return -1;
    }
    bool Turning() { return world.input().GetKey(Key::Right); }
    bool Firing() { return world.input().GetKey(Key::LeftControl); }

    World world;
    testing_fps::Rig rig = testing_fps::MakeRig(world);
    std::unique_ptr<Autoplay> autoplay;
};

TEST_F(AutoplaySkills, TheNoviceActsAReactionTimeAfterAnAircraftAppears) {
    struct Case {
        AutoplaySkill skill;
        float earliest, latest;
    };
    // The expert must react within two frames, about 0.033 s, and the novice between 0.25 s and
    // about 0.283 s. A gunner that never reacts gives -1, which fails the lower limit.
    for (const Case& c : {Case{AutoplaySkill::Expert, 0, 2 * kDt},
                          Case{AutoplaySkill::Novice, 0.25f, 0.25f + 2 * kDt}}) {
        Play(c.skill);
        // One frame under an empty sky comes first, so the aircraft appears to a gunner that is
        // already running.
        world.StepFrame(kDt);
        GameObject& plane = Aircraft(30, 400);
        const float reacted = TimeUntil(1, [&] { return Turning(); });
        EXPECT_GE(reacted, c.earliest - 1e-4f) << static_cast<int>(c.skill);
        EXPECT_LE(reacted, c.latest) << static_cast<int>(c.skill);
        world.Destroy(plane);
        // With a condition that is never true, TimeUntil serves as a plain wait of one second.
        TimeUntil(1, [] { return false; });
        // The gunner has turned toward the last aircraft. Without this reset the next one, placed
        // from yaw 0, would not be 30 degrees off the aim.
        rig.camera->yaw = 0;
        rig.camera->Turn(0, 0);
    }
}

TEST_F(AutoplaySkills, EachSkillFiresOnlyWithinItsConeAndRange) {
    struct Case {
        AutoplaySkill skill;
        float yaw, distance;
        bool fires;
    };
    // The cases lie on both sides of each limit without fixing it: the novice's cone ends between
    // 2 and 3.5 degrees and its range between 950 and 1200 units, the expert's between 1 and 2.5
    // degrees and between 400 and 1100 units.
    const Case cases[] = {
        {AutoplaySkill::Novice, 2, 400, true},   {AutoplaySkill::Novice, 3.5f, 400, false},
        {AutoplaySkill::Novice, 0, 1200, false}, {AutoplaySkill::Novice, -2, 950, true},
        {AutoplaySkill::Expert, 1, 400, true},   {AutoplaySkill::Expert, 2.5f, 400, false},
        {AutoplaySkill::Expert, 0, 1100, false},
    };
    // The aim stays put, so only the fire decision is seen.
    rig.camera->keySpeed = 0;
    for (const Case& c : cases) {
        Play(c.skill);
        GameObject& plane = Aircraft(c.yaw, c.distance);
        // TimeUntil gives -1 when no shot came, so comparing with 0 turns the time into fired or
        // not fired.
        EXPECT_EQ(TimeUntil(1, [&] { return Firing(); }) >= 0, c.fires)
            << "skill " << static_cast<int>(c.skill) << ", " << c.yaw << " degrees, " << c.distance
            << " units";
        world.Destroy(plane);
        TimeUntil(0.5f, [] { return false; });
    }
}

TEST_F(AutoplaySkills, TheNoviceTurnsOnlyWithTheAimKeys) {
    Play(AutoplaySkill::Novice);
    Aircraft(120, 500);
    float before = rig.camera->yaw;
    float fastest = 0;
    // The condition serves as a probe for each frame and returns false so that the full 1.5 s run.
    // A jump of 5 degrees in one frame would count as 300 degrees a second.
    TimeUntil(1.5f, [&] {
        fastest = std::max(fastest, (rig.camera->yaw - before) / kDt);
        before = rig.camera->yaw;
        return false;
    });
    // Proves that the gunner turned at all; a still aim would pass the speed limit below.
    EXPECT_GT(rig.camera->yaw, 20);
    EXPECT_LE(fastest, rig.camera->keySpeed + 1e-3f);
}

TEST(AutoplaySkillNames, NamesPickTheSkillAndOthersNone) {
    EXPECT_EQ(app::AutoplaySkillFromName("expert"), AutoplaySkill::Expert);
    EXPECT_EQ(app::AutoplaySkillFromName("novice"), AutoplaySkill::Novice);
    // Names match by exact case, and an unknown or empty name gives no skill.
    EXPECT_FALSE(app::AutoplaySkillFromName("Novice"));
    EXPECT_FALSE(app::AutoplaySkillFromName(""));
}

}  // namespace
