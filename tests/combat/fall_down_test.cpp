/*
 * Drops wrecks and checks how they end: by touching the sea or the ship, or by a timer at 7 s when
 * nothing is hit. Wreck builds the falling object and also sets the smoke and fire pointers, so it
 * has to be called before they are read. The tests then step the world, let physics and FallDown
 * work together, and judge by live clones, visible meshes and whether the wreck still exists.
 * Because explosion clones vanish after a second, when a count is taken matters as much as its
 * value.
 */
#include "combat/fall_down.h"
#include "combat_fixture.h"

#include "platform/audio/audio_emitter.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/particle_system.h"

#include <glm/geometric.hpp>

using namespace engine;
using namespace testing_combat;
using game::FallDown;
using game::TypeOfPlane;

namespace {

class FallDownTest : public CombatTest {
protected:
    // A burning wreck at the origin with a fire and a smoke emitter.
    FallDown& Wreck(TypeOfPlane type, AssetRef<AudioClip> sound, Quat facing = Identity()) {
        GameObject& wreck = world.CreateObject("wreck");
        wreck.transform().SetRotation(facing);
        wreck.AddComponent<PhysicsBody>().mass = 500;
        wreck.AddComponent<BoxCollider>().size = Vec3(6, 2, 6);
        wreck.AddComponent<AudioEmitter>();
        wreck.AddComponent<MeshRenderer>();
        // A second mesh on a child, so that an intact wreck shows 2 and hiding only the root would
        // still leave 1.
        GameObject& wing = world.CreateObject("Wing");
        wing.transform().SetParent(&wreck.transform(), false);
        wing.AddComponent<MeshRenderer>();
        // Parent of both emitters, handed to FallDown as brokenParticleEffect; they have to be
        // detached from it to outlive the wreck.
        GameObject& broken = world.CreateObject("Broken");
        broken.transform().SetParent(&wreck.transform(), false);
        smoke = &world.CreateObject("Smoke").AddComponent<ParticleSystem>();
        smoke->transform().SetParent(&broken.transform(), false);
        fire = &world.CreateObject("Fire").AddComponent<ParticleEmitter>();
        fire->transform().SetParent(&broken.transform(), false);

        FallDown& fall = wreck.AddComponent<FallDown>();
        fall.m_TypeOfPlane = type;
        fall.explosion = PlainTemplate("explosion");
        fall.waterParticle = PlainTemplate("spray");
        fall.brokenParticleEffect = &broken;
        fall.m_ExplosionSoundFx = sound;
        return fall;
    }
    int VisibleMeshes(const GameObject& wreck) const {
        int shown = 0;
        for (MeshRenderer* mesh : wreck.GetComponentsInChildren<MeshRenderer>(true)) {
            shown += mesh->enabled() ? 1 : 0;
        }
        return shown;
    }
    // True only while an explosion clone is alive, about a second, so false later does not mean
    // that none ever came.
    bool Detonated() const { return CloneCount("explosion") > 0; }

    ParticleSystem* smoke = nullptr;
    ParticleEmitter* fire = nullptr;
};

TEST_F(FallDownTest, AWreckThatTouchesNothingDetonatesAtSevenSecondsAndIsGoneAtSevenAndAHalf) {
    // Held by Ref because the wreck is destroyed during the test. Its 3 s sound would play until
    // 10 s if it were allowed to delay the removal.
    Ref<GameObject> wreck =
        &Wreck(TypeOfPlane::Flighter, Clip("explosion", 3), Euler(20, 70, -30)).object();
    // The steps add up to 6.95, 7.05, 7.45, 7.55, 7.95 and 8.15 s, one on each side of the
    // detonation at 7, the removal at 7.5 and the explosion's end at 8.
    RunSeconds(6.95f);
    EXPECT_FALSE(Detonated());
    EXPECT_TRUE(smoke->isPlaying());
    RunSeconds(0.1f);
    ASSERT_EQ(CloneCount("explosion"), 1);
    EXPECT_FALSE(wreck->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(wreck->GetComponent<AudioEmitter>()->isPlaying());
    // Its fire and smoke are cut loose and left to fade.
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_FALSE(fire->emit);
    EXPECT_EQ(smoke->transform().parent(), nullptr);
    EXPECT_EQ(fire->transform().parent(), nullptr);

    RunSeconds(0.4f);
    EXPECT_TRUE(wreck);
    RunSeconds(0.1f);
    EXPECT_FALSE(wreck) << "a sound longer than the time left does not keep it";
    // Destroying an object takes its children along, so the smoke is still here only because it
    // was detached.
    EXPECT_TRUE(Ref<ParticleSystem>(smoke));
    RunSeconds(0.4f);
    EXPECT_EQ(CloneCount("explosion"), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(CloneCount("explosion"), 0) << "each explosion goes a second after it came";
}

TEST_F(FallDownTest, AnAeroplaneWreckHittingTheSeaVanishesInTheSprayAndGoesWhenItsSoundEnds) {
    // 0.5 x 9.81 x 2 x 2 = 19.62. The body reaches below its centre and touches a little early,
    // hence the tolerance on the time.
    Sea(-19.62f);  // reached in about 2 s of free fall
    // Level, heading north-east and rolled over.
    FallDown& fall = Wreck(TypeOfPlane::Flighter, Clip("explosion", 1.5f), Euler(0, 45, 120));
    Ref<GameObject> wreck = &fall.object();
    ASSERT_TRUE(RunUntil(3, [&] { return Detonated(); }));
    const float hitAt = world.clock().time();
    EXPECT_NEAR(hitAt, 2, 0.15f);

    ASSERT_EQ(CloneCount("spray"), 1);
    // The spray stands upright although the wreck came in rolled by 120 degrees.
    EXPECT_NEAR(Angle(Clones("spray")[0]->transform().rotation(), Identity()), 0, 1e-3f);
    EXPECT_NEAR(Clones("spray")[0]->transform().position().y, -19.62f, 3);
    EXPECT_EQ(VisibleMeshes(*wreck), 0);
    EXPECT_FALSE(wreck->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(wreck->GetComponent<AudioEmitter>()->isPlaying());

    // The 1.5 s sound began with the hit, so the wreck is still there after 1.45 s and gone after
    // 1.55 s.
    RunSeconds(1.45f);
    EXPECT_TRUE(wreck);
    RunSeconds(0.1f);
    EXPECT_FALSE(wreck);
    RunSeconds(6);
    EXPECT_EQ(CloneCount("spray"), 1);
    EXPECT_EQ(CloneCount("explosion"), 0) << "no detonation at 7 s";
}

TEST_F(FallDownTest, AHelicopterWreckStaysVisibleAndSinksWithItsSpinAllButStopped) {
    Sea(-10);
    FallDown& fall = Wreck(TypeOfPlane::Chopper, nullptr);
    Transform& t = fall.transform();
    Run(2);
    Quat before = t.rotation();
    Run(1);
    // 300 degrees a second over a frame of 1/60 s makes 5 degrees.
    EXPECT_NEAR(Angle(before, t.rotation()), 5, 0.01f) << "300 degrees a second";

    ASSERT_TRUE(RunUntil(3, [&] { return Detonated(); }));
    EXPECT_EQ(CloneCount("spray"), 1);
    // Leave out the turn the splash itself gave the body.
    fall.GetComponent<PhysicsBody>()->SetAngularVelocity(Vec3(0));
    before = t.rotation();
    Run(1);
    EXPECT_LT(Angle(before, t.rotation()), 0.01f);
    RunSeconds(1);
    EXPECT_EQ(VisibleMeshes(fall.object()), 2);
    // Four units under the surface at -10, so the sea does not hold the wreck up.
    EXPECT_LT(t.position().y, -14) << "through the surface";

    // Still there at 7 s without a sound to end it: the delayed detonation comes on top.
    Ref<GameObject> wreck = &fall.object();
    // Runs by the clock and not for a fixed span, because the time already used depends on the
    // frame of the splash.
    while (world.clock().time() < 6.95f) {
        world.StepFrame(kDt);
    }
    EXPECT_FALSE(Detonated()) << "the first explosion is long gone";
    RunSeconds(0.1f);
    EXPECT_EQ(CloneCount("explosion"), 1);
    RunSeconds(0.5f);
    EXPECT_FALSE(wreck);
}

TEST_F(FallDownTest, AWreckHittingTheShipDetonatesOnceAndFallsThroughTheSeaWithoutSpray) {
    // The hull's top face lies at -8 + 2 = -6, far above the sea, so the ship is hit first.
    GameObject& ship = Box("Hull", Vec3(0, -8, 0), Vec3(60, 4, 60));
    ship.SetTag("Player");
    Sea(-30);
    FallDown& fall = Wreck(TypeOfPlane::Chopper, Clip("explosion", 2));
    Ref<GameObject> wreck = &fall.object();
    ASSERT_TRUE(RunUntil(3, [&] { return Detonated(); }));
    EXPECT_EQ(VisibleMeshes(*wreck), 0);
    EXPECT_FALSE(wreck->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(CloneCount("explosion"), 1);
    int explosions = 1;
    ASSERT_TRUE(RunUntil(2.5f, [&] {
        // Keeps the highest count of any frame, since explosions are short-lived and a single look
        // at the end could miss a second one.
        explosions = std::max(explosions, CloneCount("explosion"));
        return !wreck;
    }));
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(CloneCount("spray"), 0);
}

TEST_F(FallDownTest, ASecondTouchOfTheSeaAfterDetonatingDoesNothing) {
    // Too deep to be reached in one frame, so the only contacts are the two made by hand below.
    GameObject& sea = Sea(-100);
    FallDown& fall = Wreck(TypeOfPlane::Flighter, nullptr);
    Run(1);
    Contact touch;
    touch.other = sea.GetComponent<PlaneCollider>();
    touch.self = fall.GetComponent<BoxCollider>();
    fall.OnContactEnter(touch);
    fall.OnContactEnter(touch);
    EXPECT_EQ(CloneCount("explosion"), 1);
    EXPECT_EQ(CloneCount("spray"), 1);
}

TEST_F(FallDownTest, WithTheTimeScaleAtZeroTheWreckHangsStillAndItsDetonationWaits) {
    FallDown& fall = Wreck(TypeOfPlane::Flighter, nullptr);
    Ref<GameObject> wreck = &fall.object();
    world.clock().SetTimeScale(0);
    const Vec3 at = fall.transform().position();
    const Quat facing = fall.transform().rotation();
    // RunSeconds counts frames, so it ends even with game time standing still; 9 s is longer than
    // the 7 s fuse.
    RunSeconds(9);
    EXPECT_EQ(fall.transform().position(), at);
    EXPECT_NEAR(Angle(fall.transform().rotation(), facing), 0, 1e-4f);
    EXPECT_FALSE(Detonated());

    world.clock().SetTimeScale(1);
    // The full 7 s are still to run after the release, so none of the frozen 9 s were counted.
    RunSeconds(7.1f);
    EXPECT_TRUE(Detonated());
    RunSeconds(0.5f);
    EXPECT_FALSE(wreck);
}

}  // namespace
