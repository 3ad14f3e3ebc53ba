// The built-in gunner's skill levels, on a rig built in code with a camera, facing aircraft
// placed around it.

#include "app/autoplay.h"

#include "mission/difficulty.h"

#include "platform/core/layers.h"
#include "platform/fps/rig_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"

#include <gtest/gtest.h>

using namespace engine;
using app::Autoplay;
using app::AutoplaySkill;
using app::SkillProfile;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The skills are judged by the keys they hold and by where the camera ends up. Play hooks an
// Autoplay into the world's input, StepFrame lets it press keys, and the tests read them back.
// World and rig last through all cases of a test, so each case removes its aircraft and waits
// before the next, and turns the rig forward again where the aim may have moved.
class AutoplaySkills : public ::testing::Test {
protected:
    AutoplaySkills() { rig.camera->object().AddComponent<Camera>(); }

    void Play(AutoplaySkill skill) {
        // A new Autoplay drops what the last one knew of its target and burst. The feeder reads
        // the member when it is called, so it does not hold on to the replaced object.
        autoplay = std::make_unique<Autoplay>(skill);
        world.SetInputFeeder([this](World& w) { autoplay->Feed(w); });
    }
    // An aircraft `distance` units off, `yaw` degrees right of the rig's forward, level with it.
    GameObject& Aircraft(float yaw, float distance) {
        // The aircraft is a bare object with a tag and a layer. It has no collider, so a case that
        // needs something in the line of sight has to add a box. The caller destroys it.
        GameObject& plane = world.CreateObject("Plane");
        plane.SetTag("Enemy");
        plane.SetLayer(Layers::kMovable);
        plane.transform().SetPosition(Ahead(yaw, distance));
        return plane;
    }
    // Yaw 0 is +z and yaw 90 is +x: 30 degrees at 300 units gives about (150, 0, 260).
    static Vec3 Ahead(float yaw, float distance) {
        const float a = glm::radians(yaw);
        return Vec3(std::sin(a), 0, std::cos(a)) * distance;
    }
    // Seconds of game time until `when` first holds; negative when it never does.
    float TimeUntil(float seconds, const std::function<bool()>& when) {
        // A frame is stepped before the first check, so the smallest answer is one frame's time,
        // not zero. Several tests pass a probe that records something and returns false, which
        // makes this run for the whole time.
        const float start = world.clock().time();
        while (world.clock().time() - start < seconds) {
            world.StepFrame(kDt);
            if (when()) {
                return world.clock().time() - start;
            }
        }
        return -1;
    }
    void Wait(float seconds) {
        TimeUntil(seconds, [] { return false; });
    }
    void FaceForward() {
        rig.camera->yaw = 0;
        rig.camera->pitch = 0;
        rig.camera->Turn(0, 0);
    }
    // Degrees between the aim and the direction to a point.
    float OffAim(Vec3 point) const {
        const Vec3 to = glm::normalize(point - rig.camera->transform().position());
        // The result is an angle only while aimDirection has length 1, as it is not normalized
        // here.
        return glm::degrees(std::acos(Clamp(glm::dot(to, rig.camera->aimDirection()), -1, 1)));
    }
    bool Key(Key key) { return world.input().GetKey(key); }
    // Firing means that the fire key is down, whether or not a shot leaves a gun.
    bool Firing() { return Key(Key::LeftControl); }

    World world;
    // Members are built in the order they are declared: MakeRig needs the world, and the
    // constructor body needs the rig.
    testing_fps::Rig rig = testing_fps::MakeRig(world);
    std::unique_ptr<Autoplay> autoplay;
};

TEST_F(AutoplaySkills, TheNoviceActsAReactionTimeAfterAnAircraftComesIntoView) {
    struct Case {
        AutoplaySkill skill;
        float earliest, latest;
    };
    // The limits leave two frames of slack, about 0.033 seconds, since TimeUntil cannot report
    // less than one frame. The novice must press the key between 0.3 and about 0.333 seconds.
    for (const Case& c : {Case{AutoplaySkill::Expert, 0, 2 * kDt},
                          Case{AutoplaySkill::Novice, 0.3f, 0.3f + 2 * kDt}}) {
        Play(c.skill);
        // One frame with an empty sky starts the sweep to the right, so a press of Left can only
        // be a reaction to the aircraft.
        world.StepFrame(kDt);
        // To the left, while with nothing in sight it sweeps to the right.
        GameObject& plane = Aircraft(-20, 400);
        const float reacted = TimeUntil(1, [&] { return Key(Key::Left); });
        EXPECT_GE(reacted, c.earliest - 1e-4f) << static_cast<int>(c.skill);
        EXPECT_LE(reacted, c.latest) << static_cast<int>(c.skill);
        world.Destroy(plane);
        Wait(1);
        FaceForward();
    }
}

TEST_F(AutoplaySkills, EachSkillFiresOnlyWithinItsConeAndRange) {
    struct Case {
        AutoplaySkill skill;
        float yaw, distance;
        bool fires;
    };
    // The novice's aim strays up to a degree, so it fires a degree short of its cone and never
    // a degree past it.
    const Case cases[] = {
        {AutoplaySkill::Novice, 1.5f, 400, true}, {AutoplaySkill::Novice, 4.5f, 400, false},
        {AutoplaySkill::Novice, 0, 1200, false},  {AutoplaySkill::Novice, -1.5f, 950, true},
        {AutoplaySkill::Expert, 1, 400, true},    {AutoplaySkill::Expert, 2.5f, 400, false},
        {AutoplaySkill::Expert, 0, 1100, false},
    };
    // The aim stays put, so only the fire decision is seen.
    rig.camera->keySpeed = 0;
    // The rows lie on both sides of each limit. The novice's cone ends between 1.5 and 4.5 degrees
    // and its range between 950 and 1200 units; the expert's cone ends between 1 and 2.5 degrees
    // and its range between 400 and 1100.
    for (const Case& c : cases) {
        Play(c.skill);
        GameObject& plane = Aircraft(c.yaw, c.distance);
        // A time of zero or more means that it fired. The second allowed has to be longer than the
        // novice's reaction time of 0.3 seconds.
        EXPECT_EQ(TimeUntil(1, [&] { return Firing(); }) >= 0, c.fires)
            << "skill " << static_cast<int>(c.skill) << ", " << c.yaw << " degrees, " << c.distance
            << " units";
        world.Destroy(plane);
        Wait(0.5f);
    }
}

TEST_F(AutoplaySkills, NeitherFiresAtAnAircraftHiddenBehindAFixedObjectOrAnIsland) {
    struct Case {
        const char* between;
        int layer;  // of the box on the line to the aircraft; -1 for none
        bool fires;
    };
    const Case cases[] = {
        {"nothing", -1, true},
        {"a bunker", Layers::kDefault, false},
        {"an island's sight volume", Layers::kTrigger, false},
        {"another aircraft", Layers::kMovable, true},
        {"the ship", Layers::kLocalPlayer, true},
    };
    rig.camera->keySpeed = 0;
    for (AutoplaySkill skill : {AutoplaySkill::Expert, AutoplaySkill::Novice}) {
        for (const Case& c : cases) {
            Play(skill);
            GameObject* box = nullptr;
            if (c.layer >= 0) {
                box = &world.CreateObject("Box");
                box->SetLayer(c.layer);
                // The box stands halfway to the aircraft at 400 and, being 40 units wide and high,
                // covers the line to it with room for the novice's stray aim.
                box->transform().SetPosition(Ahead(0, 200));
                auto& volume = box->AddComponent<BoxCollider>();
                volume.size = Vec3(40, 40, 10);
                // On the trigger layer the collider is a trigger as well, so the check of the line
                // of sight has to take triggers into account.
                volume.isTrigger = c.layer == Layers::kTrigger;
            }
            GameObject& plane = Aircraft(0, 400);
            EXPECT_EQ(TimeUntil(1, [&] { return Firing(); }) >= 0, c.fires)
                << "skill " << static_cast<int>(skill) << ", " << c.between << " between";
            world.Destroy(plane);
            // A box left behind would stand in the line of the next case.
            if (box) {
                world.Destroy(*box);
            }
            Wait(0.5f);
            FaceForward();
        }
    }
}

TEST_F(AutoplaySkills, OurOwnAircraftIsNeverATargetAndHoldsFireWhileInTheLineOfIt) {
    rig.camera->keySpeed = 0;
    for (AutoplaySkill skill : {AutoplaySkill::Expert, AutoplaySkill::Novice}) {
        Play(skill);
        GameObject& patrol = Aircraft(0, 300);
        patrol.SetTag("Friendly");
        EXPECT_LT(TimeUntil(1, [&] { return Firing(); }), 0)
            << "skill " << static_cast<int>(skill) << ": alone in the sky, ours is no target";
        GameObject& enemy = Aircraft(0, 500);  // behind ours, on the same line
        EXPECT_LT(TimeUntil(1, [&] { return Firing(); }), 0)
            << "skill " << static_cast<int>(skill) << ": ours in the way";
        // Only our own aircraft moves; the enemy and the aim stay. The fire that follows therefore
        // shows that the blocked line was what held it back.
        patrol.transform().SetPosition(Ahead(30, 300));
        EXPECT_GE(TimeUntil(1, [&] { return Firing(); }), 0)
            << "skill " << static_cast<int>(skill) << ": the way is clear";
        world.Destroy(enemy);
        world.Destroy(patrol);
        Wait(0.5f);
        FaceForward();
    }
}

TEST_F(AutoplaySkills, WithNothingInViewOrOnTheRadarItSweepsTheHorizonUntilItFindsOne) {
    for (AutoplaySkill skill : {AutoplaySkill::Expert, AutoplaySkill::Novice}) {
        Play(skill);
        // Behind and to the left: the sweep to the right finds it after more than half a turn.
        GameObject& plane = Aircraft(-150, 500);
        // 70 units up at a distance of 500 is about 8 degrees. A level sweep alone could not bring
        // the aim within the 4 degrees asked for below, so it has to pitch up too.
        plane.transform().SetPosition(plane.transform().position() + Vec3(0, 70, 0));
        EXPECT_TRUE(Key(Key::Right) || TimeUntil(0.5f, [&] { return Key(Key::Right); }) >= 0);
        // To the left the aircraft is 150 degrees away, to the right 210. Turning the shorter way
        // would give away knowledge of an aircraft out of view.
        EXPECT_LT(TimeUntil(0.5f, [&] { return Key(Key::Left); }), 0)
            << "it turned toward what it cannot see";
        const float found = TimeUntil(10, [&] { return Firing(); });
        EXPECT_GE(found, 0) << static_cast<int>(skill);
        EXPECT_LT(OffAim(plane.transform().position()), 4) << static_cast<int>(skill);
        world.Destroy(plane);
        Wait(0.5f);
        FaceForward();
    }
}

TEST_F(AutoplaySkills, TheNoviceFiresInBurstsAndTheExpertHoldsTheTrigger) {
    struct Case {
        AutoplaySkill skill;
        int fewestBursts, mostBursts;
        float longestBurst;
    };
    const SkillProfile novice = SkillProfile::Of(AutoplaySkill::Novice);
    // The expert may hold the key for the whole 4 seconds as one burst. The novice must make 3 to
    // 5 bursts, each no longer than its profile's burst plus one frame.
    for (const Case& c : {Case{AutoplaySkill::Expert, 1, 1, 4},
                          Case{AutoplaySkill::Novice, 3, 5, novice.burst + kDt}}) {
        Play(c.skill);
        GameObject& plane = Aircraft(0, 400);
        int bursts = 0;
        float held = 0;
        float longest = 0;
        bool was = false;
        TimeUntil(4, [&] {
            const bool now = Firing();
            // A burst is counted on the frame where the key goes from up to down. The held time
            // grows by a frame while it is down and returns to zero on release.
            bursts += now && !was ? 1 : 0;
            held = now ? held + kDt : 0;
            longest = std::max(longest, held);
            was = now;
            return false;
        });
        EXPECT_GE(bursts, c.fewestBursts) << static_cast<int>(c.skill);
        EXPECT_LE(bursts, c.mostBursts) << static_cast<int>(c.skill);
        EXPECT_LE(longest, c.longestBurst + 1e-3f) << static_cast<int>(c.skill);
        world.Destroy(plane);
        Wait(0.5f);
        FaceForward();
    }
}

TEST_F(AutoplaySkills, TheNovicesAimWandersOffANewTargetAndSettles) {
    // An aircraft that stands dead ahead: the expert never moves off it; the novice strays
    // about a degree at first and far less once settled.
    struct Case {
        AutoplaySkill skill;
        float leastEarly, mostEarly, mostLate;
    };
    for (const Case& c : {Case{AutoplaySkill::Expert, 0, 0.01f, 0.01f},
                          Case{AutoplaySkill::Novice, 0.4f, 1.8f, 1.0f}}) {
        Play(c.skill);
        GameObject& plane = Aircraft(0, 400);
        const Vec3 at = plane.transform().position();
        float early = 0;
        float late = 0;
        float since = 0;
        TimeUntil(6, [&] {
            since += kDt;
            // Between 1.5 and 4 seconds nothing is recorded, because the aim is still settling
            // then. Each window keeps its worst angle, so one stray frame is enough to break an
            // upper limit.
            if (since < 1.5f) {
                early = std::max(early, OffAim(at));
            } else if (since >= 4) {
                late = std::max(late, OffAim(at));
            }
            return false;
        });
        EXPECT_GE(early, c.leastEarly) << static_cast<int>(c.skill);
        EXPECT_LE(early, c.mostEarly) << static_cast<int>(c.skill);
        EXPECT_LE(late, c.mostLate) << static_cast<int>(c.skill);
        world.Destroy(plane);
        Wait(0.5f);
        FaceForward();
    }
}

TEST_F(AutoplaySkills, WithoutALeadReticleOnlyTheExpertLeadsItsTarget) {
    using game::Difficulty;
    struct Case {
        AutoplaySkill skill;
        Difficulty difficulty;
        bool leads;
    };
    const Case cases[] = {
        {AutoplaySkill::Expert, Difficulty::Regular, true},
        {AutoplaySkill::Expert, Difficulty::Veteran, true},
        {AutoplaySkill::Novice, Difficulty::Regular, true},
        {AutoplaySkill::Novice, Difficulty::Veteran, false},
    };
    for (const Case& c : cases) {
        game::DifficultyInPlay::Pin(c.difficulty);
        Play(c.skill);
        // Crossing from left to right 400 units ahead: the lead lies several degrees ahead.
        GameObject& plane = Aircraft(-10, 400);
        float ahead = 0;
        TimeUntil(4, [&] {
            Transform& t = plane.transform();
            // At 60 units a second the aircraft goes from about x = -69 to x = 171 in 4 seconds,
            // with z staying near 394.
            t.SetPosition(t.position() + Vec3(60 * kDt, 0, 0));
            const Vec3 to = t.position() - rig.camera->transform().position();
            const Vec3 aim = rig.camera->aimDirection();
            // Positive means that the aim is to the right of the aircraft, the way it flies. The
            // value is overwritten in each frame, so the checks see the last one, after the aim
            // has had time to catch up.
            ahead = glm::degrees(std::atan2(aim.x, aim.z) - std::atan2(to.x, to.z));
            return false;
        });
        if (c.leads) {
            EXPECT_GT(ahead, 5) << static_cast<int>(c.skill) << " "
                                << static_cast<int>(c.difficulty);
        } else {
            // The 1.5 degrees leave room for the novice's wandering aim while staying well short
            // of a lead.
            EXPECT_LT(std::abs(ahead), 1.5f)
                << static_cast<int>(c.skill) << " " << static_cast<int>(c.difficulty);
        }
        world.Destroy(plane);
        Wait(0.5f);
        FaceForward();
    }
    // The pinned difficulty belongs to the class and not to this fixture, so it would carry over
    // into later tests in the same process.
    game::DifficultyInPlay::Pin(std::nullopt);
}

TEST_F(AutoplaySkills, TheNoviceTurnsOnlyWithTheAimKeys) {
    Play(AutoplaySkill::Novice);
    Aircraft(120, 500);
    float before = rig.camera->yaw;
    float fastest = 0;
    TimeUntil(1.5f, [&] {
        // The change of yaw in one frame divided by its length is the turning speed. Jumping
        // straight to the aircraft would show as 120 * 60 = 7200 degrees a second.
        fastest = std::max(fastest, (rig.camera->yaw - before) / kDt);
        before = rig.camera->yaw;
        return false;
    });
    // Without this the speed limit below would also pass for a camera that never turned.
    EXPECT_GT(rig.camera->yaw, 20);
    EXPECT_LE(fastest, rig.camera->keySpeed + 1e-3f);
}

TEST(AutoplaySkillNames, NamesPickTheSkillAndOthersNone) {
    EXPECT_EQ(app::AutoplaySkillFromName("expert"), AutoplaySkill::Expert);
    EXPECT_EQ(app::AutoplaySkillFromName("novice"), AutoplaySkill::Novice);
    // Names are matched by case, so a capital letter gives no skill, and a caller has to check the
    // result before using it.
    EXPECT_FALSE(app::AutoplaySkillFromName("Novice"));
    EXPECT_FALSE(app::AutoplaySkillFromName(""));
}

}  // namespace
