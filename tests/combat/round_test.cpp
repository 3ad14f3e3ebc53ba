/*
 * Fires two kinds of round into small worlds built in code and checks what each leaves behind:
 * velocity, damage, effect clones, sound and the moment the round itself goes. HitscanBullet is
 * tested as a flying body with a collider, so its contact tests step frames until the round is
 * gone. RaycastBullet needs no flight, and its own object stays on the target as the hole. Tests
 * hold a round through a Ref, which turns false once the object is destroyed, and then read
 * lasting results from the world or from the fixture's Heard.
 */
#include "combat/damage_handler.h"
#include "combat/hit_notices.h"
#include "combat/hitscan_bullet.h"
#include "combat/raycast_bullet.h"
#include "combat_fixture.h"

#include "platform/audio/audio_emitter.h"
#include "platform/fps/decal_keeper.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh_renderer.h"

#include <glm/geometric.hpp>

using namespace engine;
using namespace testing_combat;
using game::DamageHandler;
using game::HitscanBullet;
using game::RaycastBullet;

namespace {

// What a round's emitter looked like in its last frame (the frame of its contact).
struct Heard {
    // The start values match no real reading, so a pitch of -1 after a shot means that the round
    // never reported a frame.
    float pitch = -1;
    bool playing = false;
};

// Copies the emitter's state out to the test in each frame and overwrites the previous copy, so
// what remains after the round is destroyed is its final frame. It needs an AudioEmitter on the
// same object and a target in heard before the first frame; Fire provides both.
class EarOnTheRound : public Behaviour {
public:
    Heard* heard = nullptr;

protected:
    void OnFrame() override {
        const auto* audio = GetComponent<AudioEmitter>();
        *heard = {audio->pitch, audio->isPlaying()};
    }
};

// Fires fully equipped HitscanBullets. Each effect has a template with its own name, so a test can
// tell from the clones which effects a contact made. The Heard sits in the fixture because it must
// outlast the rounds that write to it.
class HitscanRoundTest : public CombatTest {
protected:
    // A round at `at` facing `forward`, flying with `velocity` from the gun.
    HitscanBullet& Fire(Vec3 at, Vec3 forward, Vec3 velocity, bool projectile) {
        GameObject& round = world.CreateObject("bullet");
        round.SetLayer(8);
        round.transform().SetPositionAndRotation(at, LookRotation(forward));
        auto& body = round.AddComponent<PhysicsBody>();
        body.mass = 0.02f;
        // Without gravity a shot along +z stays on the axis, and the expected velocities need no
        // falling term.
        body.useGravity = false;
        body.SetVelocity(velocity);
        round.AddComponent<SphereCollider>().radius = 0.05f;
        // 0.77 lies outside the ranges the pitch test expects, 1.0 to 1.5 at full speed and 0.5 to
        // 0.75 at half, so a pitch that was never drawn can be recognised.
        round.AddComponent<AudioEmitter>().pitch = 0.77f;
        // The fields below are set before the world is stepped, so the bullet has its prefabs in
        // its first frame. A caller can still change the spark factor, the sounds or the tag
        // through the returned reference until it runs a frame.
        auto& bullet = round.AddComponent<HitscanBullet>();
        bullet.Projectile = projectile;
        bullet.m_ImpactPrefab = impact;
        bullet.m_DustPrefab = dust;
        bullet.m_SparkPrefab = spark;
        bullet.m_DebrisPrefab = debris;
        bullet.m_WaterSplashPrefab = splash;
        bullet.m_SmokePrefab = smoke;
        round.AddComponent<EarOnTheRound>().heard = &heard;
        return bullet;
    }
    // A round fired at 200 units a second straight along +z from the origin.
    HitscanBullet& FireAlongZ() { return Fire(Vec3(0), kForward, Vec3(0, 0, 200), true); }

    Template impact = PlainTemplate("impact");
    Template dust = PlainTemplate("dust");
    Template spark = PlainTemplate("spark");
    Template debris = PlainTemplate("debris");
    Template splash = PlainTemplate("splash");
    Template smoke = PlainTemplate("smoke");
    Heard heard;
};

// The speed is sampled after each frame. It climbs by 30 from 100, so speeds[0] is 130 and
// speeds[29] is 130 + 29 x 30 = 1000, where it holds. About 1.5 s after the start it begins to
// drop by 90 a frame, three steps of 30, down to zero.
TEST_F(HitscanRoundTest, SpeedClimbsByStepsToTheCeilingThenFallsByThreeStepsAFrameToZero) {
    HitscanBullet& bullet = Fire(Vec3(0), kForward, Vec3(0), false);
    std::vector<float> speeds;
    float fallStartedAfter = -1;
    float previous = bullet.Speed;
    for (int frame = 0; frame < 150; ++frame) {
        world.StepFrame(kDt);
        // The negative start value marks that no drop has been seen yet, so only the first one
        // sets the time.
        if (fallStartedAfter < 0 && bullet.Speed < previous) {
            fallStartedAfter = world.clock().time() - kDt;  // the round started in frame 1
        }
        previous = bullet.Speed;
        speeds.push_back(bullet.Speed);
    }

    for (int i = 0; i < 30; ++i) {
        EXPECT_FLOAT_EQ(speeds[static_cast<std::size_t>(i)],
                        130.0f + 30.0f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(speeds[29], 1000);
    EXPECT_FLOAT_EQ(speeds[85], 1000);
    EXPECT_NEAR(fallStartedAfter, 1.5f, kDt + 1e-4f);
    // Starting at index 30 skips the climb, which passes through 910 itself: 130 + 26 x 30 = 910.
    // Without the offset the rise would be taken for the fall.
    const auto firstFall = static_cast<std::size_t>(
        std::find(speeds.begin() + 30, speeds.end(), 910.0f) - speeds.begin());
    // If 910 is not found, firstFall equals the size of the vector, and the test must stop before
    // it indexes past the end.
    ASSERT_LT(firstFall, speeds.size());
    for (std::size_t i = 1; i <= 10; ++i) {
        EXPECT_FLOAT_EQ(speeds[firstFall + i], 910.0f - 90.0f * static_cast<float>(i));
    }
    // Ten steps after the first drop the speed is 910 - 900 = 10. One more would give -80, so the
    // expected 0 shows that the fall stops at zero.
    EXPECT_FLOAT_EQ(speeds[firstFall + 11], 0);
    EXPECT_FLOAT_EQ(speeds.back(), 0);
}

TEST_F(HitscanRoundTest, TheFrameStepAcceleratesAlongTheRoundsForwardUnlessItIsAProjectile) {
    const Vec3 forward = glm::normalize(Vec3(1, 0, 1));
    // The rounds stand 50 units apart to keep them from touching. Their upward velocity is at
    // right angles to forward, so whatever the frame step adds can be told from what was there
    // before.
    HitscanBullet& driven = Fire(Vec3(0), forward, Vec3(0, 5, 0), false);
    HitscanBullet& projectile = Fire(Vec3(0, 50, 0), forward, Vec3(0, 5, 0), true);
    Run(2);

    // Frame 1 adds forward x dt x 100, frame 2 forward x dt x 130.
    const Vec3 expected = Vec3(0, 5, 0) + forward * kDt * 230.0f;
    // The factor 230 is 100 + 130: a frame accelerates with the speed it began with, and the climb
    // of 30 counts from the next frame on.
    const Vec3 drivenVelocity = driven.GetComponent<PhysicsBody>()->velocity();
    EXPECT_NEAR(glm::distance(drivenVelocity, expected), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(projectile.GetComponent<PhysicsBody>()->velocity(), Vec3(0, 5, 0)), 0,
                1e-4f);
    // Speed climbs on a projectile too, from 100 to 160 in two frames, although its body keeps the
    // velocity it was fired with.
    EXPECT_FLOAT_EQ(projectile.Speed, 160);
}

// Looks at 6.95 s and at 7.05 s, which leaves a margin for frames that do not land exactly on 7 s.
// The test puts up no target, so the round's age is what ends it.
TEST_F(HitscanRoundTest, ARoundThatTouchesNothingIsRemovedSevenSecondsAfterItWasFired) {
    Ref<GameObject> round = &Fire(Vec3(0), kForward, Vec3(0, 0, 50), false).object();
    RunSeconds(6.95f);
    EXPECT_TRUE(round);
    RunSeconds(0.1f);
    EXPECT_FALSE(round);
}

// One kind of thing to hit and the effects expected from it. With sea set the test builds water
// and leaves tag unread; otherwise it builds a box with this tag, a body and health.
struct Target {
    const char* name;
    const char* tag;
    bool sea;
    bool splash;
    bool smoke;
};

class HitscanContactTest : public HitscanRoundTest, public ::testing::WithParamInterface<Target> {};

// Impact, dust and debris are expected from each target, while splash and smoke depend on its
// kind. The round goes with its contact, so its disappearance tells the test that the effects can
// be counted.
TEST_P(HitscanContactTest, AContactLeavesItsEffectsAtTheRoundSendsTheDamageAndRemovesTheRound) {
    const Target target = GetParam();
    GameObject* hit = nullptr;
    DamageHandler* health = nullptr;
    if (target.sea) {
        hit = &Sea(-20);
    } else {
        hit = &Box("target", Vec3(0, 0, 20.5f));
        hit->SetTag(target.tag);
        hit->AddComponent<PhysicsBody>().useGravity = false;
        health = &Health(*hit, 5);
    }
    // The slanted aim drops one unit for each unit ahead, so the round meets the water near (0,
    // -20, 20). The box centred at 20.5 is met at its near face, z = 20.
    const Vec3 aim = target.sea ? glm::normalize(Vec3(0, -1, 1)) : kForward;
    Ref<GameObject> round = &Fire(Vec3(0), aim, aim * 200.0f, true).object();

    ASSERT_TRUE(RunUntil(1, [&] { return !round; }));
    for (const char* always : {"impact", "dust", "debris"}) {
        // This is an ASSERT because the first impact clone is indexed further down.
        ASSERT_EQ(CloneCount(always), 1) << always;
    }
    EXPECT_EQ(CloneCount("splash"), target.splash ? 1 : 0);
    EXPECT_EQ(CloneCount("smoke"), target.smoke ? 1 : 0);
    // The effects stand where the round touched.
    const Vec3 at = Clones("impact")[0]->transform().position();
    if (target.sea) {
        EXPECT_NEAR(at.y, -20, 0.2f);
    } else {
        EXPECT_NEAR(at.z, 20, 0.2f);
        EXPECT_FLOAT_EQ(health->m_CurrentHealth, 4);
    }
    // Only a strike on an aircraft counts as the player's hit.
    EXPECT_EQ(game::HitNotices::Of(world).roundsOnAircraft(), target.smoke ? 1 : 0);
}

// The returned string ends the name of each generated test. GoogleTest wants these unique and made
// of letters, digits and underscores, so the names in the table must be too.
INSTANTIATE_TEST_SUITE_P(Targets, HitscanContactTest,
                         ::testing::Values(Target{"Sea", "Water", true, true, false},
                                           Target{"Aircraft", "Enemy", false, false, true},
                                           Target{"Scenery", "Scene", false, false, false}),
                         [](const ::testing::TestParamInfo<Target>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(HitscanRoundTest, SmokeLeftOnAnEnemyStaysWithItAfterTheRoundIsGone) {
    GameObject& aircraft = Box("aircraft", Vec3(0, 0, 20.5f));
    aircraft.SetTag("Enemy");
    Ref<GameObject> round = &FireAlongZ().object();
    ASSERT_TRUE(RunUntil(1, [&] { return !round; }));
    ASSERT_EQ(CloneCount("smoke"), 1);
    GameObject& trail = *Clones("smoke")[0];
    EXPECT_EQ(trail.transform().parent(), &aircraft.transform());

    // The position is taken before the aircraft moves, so a trail that hangs under it must end up
    // shifted by the same 30 units.
    const Vec3 before = trail.transform().position();
    aircraft.transform().Translate(Vec3(30, 0, 0), Space::World);
    Run(30);
    EXPECT_NEAR(glm::distance(trail.transform().position(), before + Vec3(30, 0, 0)), 0, 1e-3f);
}

TEST_F(HitscanRoundTest, AnEnemyGunsRoundOnAnAircraftIsNoHitOfThePlayers) {
    GameObject& aircraft = Box("aircraft", Vec3(0, 0, 20.5f));
    aircraft.SetTag("Enemy");
    HitscanBullet& enemyRound = FireAlongZ();
    // Fire sets no tag, and such a round on an enemy counts for the player, as the Aircraft case
    // above shows. With this tag the same strike must not count.
    enemyRound.object().SetTag("Bullet");
    Ref<GameObject> round = &enemyRound.object();
    ASSERT_TRUE(RunUntil(1, [&] { return !round; }));
    EXPECT_EQ(game::HitNotices::Of(world).roundsOnAircraft(), 0);
}

// Factors of 0 and 1 turn the random draw into a certainty, so ten shots must give exactly 0 or
// exactly 10 sparks.
TEST_F(HitscanRoundTest, TheSparkComesWithTheSparkFactorsChance) {
    Box("wall", Vec3(0, 0, 20.5f), Vec3(100, 100, 1));
    for (const float factor : {0.0f, 1.0f}) {
        // Sparks left over from the previous factor would be added to the next count, so they are
        // destroyed and a frame is run before firing again.
        for (GameObject* s : Clones("spark")) {
            world.Destroy(*s);
        }
        Run(1);
        for (int shot = 0; shot < 10; ++shot) {
            HitscanBullet& bullet = FireAlongZ();
            bullet.m_SparkFactor = factor;
            Ref<GameObject> round = &bullet.object();
            ASSERT_TRUE(RunUntil(1, [&] { return !round; }));
        }
        EXPECT_EQ(CloneCount("spark"), factor == 0 ? 0 : 10) << "factor " << factor;
    }
}

TEST_F(HitscanRoundTest, TheImpactPitchIsDrawnFromItsRangeTimesTheTimeScale) {
    Box("wall", Vec3(0, 0, 20.5f), Vec3(100, 100, 1));
    for (const float scale : {1.0f, 0.5f}) {
        world.clock().SetTimeScale(scale);
        // Both values start outside the expected range on the far side, so the first shot replaces
        // them.
        float lowest = 10;
        float highest = 0;
        for (int shot = 0; shot < 20; ++shot) {
            HitscanBullet& bullet = FireAlongZ();
            bullet.m_ImpactSounds = {Clip("ping", 0.5f), Clip("pang", 0.5f)};
            Ref<GameObject> round = &bullet.object();
            ASSERT_TRUE(RunUntil(1, [&] { return !round; }));
            EXPECT_TRUE(heard.playing);
            lowest = std::min(lowest, heard.pitch);
            highest = std::max(highest, heard.pitch);
        }
        EXPECT_GE(lowest, 1.0f * scale) << "time scale " << scale;
        EXPECT_LE(highest, 1.5f * scale) << "time scale " << scale;
        // A constant pitch could pass both range checks, so the spread over 20 shots must show
        // that it varies: by more than 0.2 at full speed and more than 0.1 at half.
        EXPECT_GT(highest - lowest, 0.2f * scale) << "time scale " << scale;
    }
}

TEST_F(HitscanRoundTest, WithoutImpactSoundsNothingPlaysAndThePitchIsLeftAlone) {
    Box("wall", Vec3(0, 0, 20.5f));
    Ref<GameObject> round = &FireAlongZ().object();
    ASSERT_TRUE(RunUntil(1, [&] { return !round; }));
    EXPECT_FLOAT_EQ(heard.pitch, 0.77f);
    EXPECT_FALSE(heard.playing);
}

// Fires RaycastBullets. The object needs no body or collider, since the target is found by a ray,
// and its scale matters because the same object stays behind as the hole.
class RaycastRoundTest : public CombatTest {
protected:
    RaycastBullet& Fire(Vec3 at, Vec3 forward, Vec3 scale = Vec3(1)) {
        GameObject& round = world.CreateObject("hole");
        round.transform().SetPositionAndRotation(at, LookRotation(forward));
        round.transform().SetLocalScale(scale);
        auto& bullet = round.AddComponent<RaycastBullet>();
        bullet.m_BulletTrail = trail;
        bullet.m_ImpactPrefab = impact;
        return bullet;
    }

    Template trail = PlainTemplate("trail");
    Template impact = PlainTemplate("impact");
};

TEST_F(RaycastRoundTest, ARoundFiredAtEmptySkyIsRemovedAtOnceButLeavesItsTracer) {
    Ref<GameObject> round = &Fire(Vec3(0), kUp).object();
    Run(1);
    EXPECT_FALSE(round);
    EXPECT_EQ(CloneCount("trail"), 1);
    EXPECT_EQ(CloneCount("impact"), 0);
}

// The water spans z 9 to 11, well before the aircraft's near face at z 40. If it stopped the ray,
// the hole would sit at 9 and the health would still be 3.
TEST_F(RaycastRoundTest, TheRayPassesThroughTheWaterLayerAndSticksToWhatLiesBeyond) {
    GameObject& water = Box("water volume", Vec3(0, 0, 10), Vec3(20, 20, 2));
    water.SetLayer(4);
    GameObject& aircraft = Box("aircraft", Vec3(0, 0, 40.5f));
    DamageHandler& health = Health(aircraft, 3);
    aircraft.AddComponent<DecalKeeper>();

    RaycastBullet& bullet = Fire(Vec3(0), kForward);
    // A hole without a renderer goes after about a second, which would defeat the five-second
    // check below.
    bullet.object().AddComponent<MeshRenderer>();
    Ref<GameObject> round = &bullet.object();
    Run(1);

    ASSERT_TRUE(round);
    EXPECT_FLOAT_EQ(health.m_CurrentHealth, 2);
    EXPECT_EQ(round->transform().parent(), &aircraft.transform());
    EXPECT_NEAR(glm::distance(round->transform().position(), Vec3(0, 0, 40)), 0, 1e-3f);
    EXPECT_NEAR(glm::dot(round->transform().forward(), Vec3(0, 0, -1)), 1, 1e-4f);
    EXPECT_EQ(aircraft.GetComponent<DecalKeeper>()->count(), 1);
    EXPECT_EQ(CloneCount("impact"), 1);
    RunSeconds(5);
    EXPECT_TRUE(round) << "the decal keeper decides when a hole goes";
}

TEST_F(RaycastRoundTest, AHoleOnAScaledObjectKeepsItsOwnSize) {
    GameObject& aircraft = Box("aircraft", Vec3(0, 0, 40.5f));
    // The stretch is sideways only, so the near face stays at z 40. A hole that kept a local scale
    // of 0.2 under this parent would appear 0.4 wide and 0.6 high, so the world scale shows that
    // the parent's scale is made up for.
    aircraft.transform().SetLocalScale(Vec3(2, 3, 1));
    aircraft.AddComponent<DecalKeeper>();
    RaycastBullet& bullet = Fire(Vec3(0), kForward, Vec3(0.2f, 0.2f, 0.2f));
    bullet.object().AddComponent<MeshRenderer>();
    Ref<GameObject> round = &bullet.object();
    Run(1);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->transform().parent(), &aircraft.transform());
    EXPECT_NEAR(glm::distance(round->transform().lossyScale(), Vec3(0.2f)), 0, 1e-4f);
}

TEST_F(RaycastRoundTest, ABodyHitTakesTheSamePushInSlowMotion) {
    std::vector<float> speeds;
    for (const float scale : {1.0f, 0.5f}) {
        // Each pass needs an empty world, or the first crate would stand in the way of the second
        // shot.
        world.Clear();
        world.clock().SetTimeScale(scale);
        GameObject& crate = Box("crate", Vec3(0, 0, 20), Vec3(2, 2, 2));
        auto& body = crate.AddComponent<PhysicsBody>();
        // With gravity off the crate rests until the push arrives, so the first speed above zero
        // is the push itself.
        body.useGravity = false;
        Fire(Vec3(0), kForward);
        ASSERT_TRUE(RunUntil(1, [&] { return glm::length(body.velocity()) > 0; }));
        EXPECT_NEAR(body.velocity().x, 0, 1e-4f);
        speeds.push_back(body.velocity().z);
    }
    // A push of 100 spread over one physics step of a tick on a body of mass 1. In slow motion
    // the force grows as the time scale shrinks, and the step it lasts shrinks with it.
    EXPECT_NEAR(speeds[0], 100 * Clock::kTick, 1e-3f);
    // At a scale of 0.5 a force of 200 acts for half a tick, and 200 x 0.5 = 100 gives the same
    // change of speed.
    EXPECT_NEAR(speeds[1], speeds[0], 1e-3f);
}

// The looks come at 1, 2 and 3 s. The 2.5 s clip is still playing at the first two, so the hole
// outlives its sound: it is there at 2.6 and 2.9 s and gone at 3.1 s.
TEST_F(RaycastRoundTest, OnANoDecalLayerTheHoleGoesOnceItsSoundHasEndedLookingEverySecond) {
    GameObject& rock = Box("rock", Vec3(0, 0, 20.5f));
    rock.SetLayer(5);
    rock.AddComponent<DecalKeeper>();
    RaycastBullet& bullet = Fire(Vec3(0), kForward);
    bullet.NoDecalOnTheseLayers = {3, 5};
    bullet.m_ImpactSounds = {Clip("crack", 2.5f)};
    // A range with equal ends fixes the pitch at 1, so the clip lasts its full 2.5 s and no less.
    bullet.SoundImpactPitch = Vec2(1, 1);
    bullet.object().AddComponent<MeshRenderer>();
    auto& audio = bullet.object().AddComponent<AudioEmitter>();
    Ref<GameObject> round = &bullet.object();

    RunSeconds(2.6f);
    ASSERT_TRUE(round);
    EXPECT_FALSE(audio.isPlaying());
    EXPECT_EQ(rock.GetComponent<DecalKeeper>()->count(), 0);
    RunSeconds(0.3f);
    EXPECT_TRUE(round) << "the next look is 3 s after the shot";
    RunSeconds(0.2f);
    EXPECT_FALSE(round);
}

// The wall has a decal keeper, yet the hole goes between 0.9 and 1.1 s because it has no renderer.
TEST_F(RaycastRoundTest, WithoutARendererTheHoleGoesASecondAfterTheHit) {
    Box("wall", Vec3(0, 0, 20.5f)).AddComponent<DecalKeeper>();
    Ref<GameObject> round = &Fire(Vec3(0), kForward).object();
    RunSeconds(0.9f);
    EXPECT_TRUE(round);
    RunSeconds(0.2f);
    EXPECT_FALSE(round);
}

// Smoke goes by the tag of the object the round hit (the owner of the body of the volume hit) and
// hangs under the volume's own object.
TEST_F(HitscanRoundTest, SmokeGoesByTheTagOfTheBodysOwnerAndHangsUnderTheVolumeHit) {
    struct Case {
        const char* name;
        const char* ownerTag;
        const char* volumeTag;
        bool smoke;
    };
    // The cases swap the two tags, so a bullet that read the volume's tag instead of the owner's
    // would fail both.
    for (const Case& c :
         {Case{"enemy body, plain part", "Enemy", "Untagged", true},
          Case{"plain body, part tagged as an enemy", "Untagged", "Enemy", false}}) {
        SCOPED_TRACE(c.name);
        GameObject& aircraft = world.CreateObject("aircraft");
        aircraft.SetTag(c.ownerTag);
        aircraft.transform().SetPosition(Vec3(0, 0, 20.5f));
        auto& body = aircraft.AddComponent<PhysicsBody>();
        body.isKinematic = true;
        GameObject& wing = Box("wing", Vec3(0, 0, 20.5f));
        wing.SetTag(c.volumeTag);
        wing.transform().SetParent(&aircraft.transform(), true);
        Ref<GameObject> round = &FireAlongZ().object();
        ASSERT_TRUE(RunUntil(1, [&] { return !round; }));
        const auto smokes = Clones("smoke");
        ASSERT_EQ(smokes.size(), c.smoke ? 1u : 0u);
        if (c.smoke) {
            EXPECT_EQ(smokes[0]->transform().parent(), &wing.transform());
        }
        // The next case builds its aircraft in the same place and counts smoke from zero, so this
        // one's smoke and aircraft must be gone first.
        for (GameObject* s : smokes) {
            world.Destroy(*s);
        }
        world.Destroy(aircraft);
        Run(1);
    }
}

}  // namespace
