/*
 * Clones effect, wreck and aircraft templates from the game's assets into a test world and checks
 * how they look, sound, take damage and disappear. The fixture registers the component types and
 * adds the asset directories first; each test then loads templates by name, clones them, steps the
 * world and examines what is there. Aircraft that must hold still have behaviours switched off
 * before the world is stepped. Whole clone trees are followed by reference, because fire and smoke
 * can be cut loose from a wreck and outlive its root.
 */
#include "../combat/combat_fixture.h"
#include "app/game_components.h"
#include "combat/auto_destroy.h"
#include "combat/damage_handler.h"
#include "combat/damage_trail.h"
#include "combat/fall_down.h"
#include "combat/hitscan_bullet.h"

#include "platform/audio/audio_components.h"
#include "platform/audio/audio_emitter.h"
#include "platform/audio/sound_effects.h"
#include "platform/core/resources.h"
#include "platform/flight/flight_components.h"
#include "platform/fps/explosion.h"
#include "platform/fps/fps_components.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/particle_source.h"
#include "platform/render/render_components.h"

#include <set>

using namespace engine;
using namespace testing_combat;

namespace {

class EffectTemplatesTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        RegisterPhysicsComponents();
        RegisterRenderComponents();
        RegisterAudioComponents();
        RegisterFpsComponents();
        RegisterFlightComponents();
        game::RegisterGameComponents();
        world.resources().AddAssetDir(GUNNER_SOURCE_ASSETS);
        world.resources().AddAssetDir(GUNNER_BUILD_ASSETS);
        AddSoundEffects(world.resources());
    }

    // A failed load is recorded but does not stop the test, and the empty template is still
    // returned. A caller that reads through the result needs its own ASSERT first.
    Template Load(const std::string& name) {
        Template found = world.resources().Find<Blueprint>(name);
        EXPECT_TRUE(found) << name << ": " << world.resources().lastError();
        return found;
    }

    // Every object of the clone's tree, wherever it has gone since.
    std::vector<Ref<GameObject>> Tree(GameObject& root) {
        std::vector<Ref<GameObject>> all{&root};
        // The list grows while it is walked, so children are visited in their turn until no new
        // ones turn up. An index is used because adding an element may move the storage and would
        // invalidate an iterator.
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (Transform* child : all[i]->transform().children()) {
                all.emplace_back(&child->object());
            }
        }
        return all;
    }
    // A reference turns false once its object is destroyed, so the list can be tested after the
    // clone is gone. Objects spawned after the list was taken are not in it.
    static bool AllGone(const std::vector<Ref<GameObject>>& tree) {
        return std::none_of(tree.begin(), tree.end(),
                            [](const Ref<GameObject>& o) { return static_cast<bool>(o); });
    }
};

TEST_F(EffectTemplatesTest, EveryEffectRemovesItselfWithinAFewSeconds) {
    for (const char* name : {"fx_impact", "fx_dust", "fx_spark", "fx_debris", "fx_water_splash",
                             "fx_smoke", "fx_explosion", "fx_explosion_blast", "fx_water_burst",
                             "fx_kill_burst", "fx_muzzle_flash"}) {
        Template effect = Load(name);
        ASSERT_TRUE(effect);
        GameObject* clone = world.Clone(effect, Vec3(0, 5, 0), Identity());
        ASSERT_NE(clone, nullptr) << name;
        const auto tree = Tree(*clone);
        EXPECT_TRUE(RunUntil(3.5f, [&] { return AllGone(tree); })) << name;
        // The cloud is a separate clone, so it is not in the tree recorded above and has to be
        // removed before the next effect is tried.
        for (GameObject* left : Clones("fx_explosion")) {
            world.Destroy(*left);  // the blast's own cloud
        }
        Run(1);
    }
}

TEST_F(EffectTemplatesTest, SplashesPlayTheirWaterSoundAndTheBlastHurts) {
    for (const char* name : {"fx_water_splash", "fx_water_burst"}) {
        GameObject* splash = world.Clone(Load(name), Vec3(0), Identity());
        ASSERT_NE(splash, nullptr);
        Run(1);
        const auto* audio = splash->GetComponent<AudioEmitter>();
        ASSERT_NE(audio, nullptr) << name;
        EXPECT_TRUE(audio->isPlaying()) << name;
        EXPECT_EQ(audio->clip->name(), "splash") << name;
    }

    GameObject& plane = Box("fighter", Vec3(4, 0, 0), Vec3(2, 2, 2));
    game::DamageHandler& health = Health(plane, 20);
    world.Clone(Load("fx_explosion_blast"), Vec3(0), Identity());
    Run(1);
    // Only some loss is asked for, not an amount, so the strength of the blast can be tuned
    // without touching this test.
    EXPECT_LT(health.m_CurrentHealth, 20);
    EXPECT_EQ(CloneCount("fx_explosion"), 1);
}

// Ties a wreck template to the aircraft it comes from and the type its fall should have. The
// bomber shares its type with the fighter.
struct WreckCase {
    const char* name;
    game::TypeOfPlane type;
    const char* aircraft;
};

class WreckTemplateTest : public EffectTemplatesTest,
                          public ::testing::WithParamInterface<WreckCase> {};

TEST_P(WreckTemplateTest, AWreckLooksLikeItsAircraftBurnsAndIsGoneWithItsFireAndSmoke) {
    const WreckCase c = GetParam();
    Template wreckTemplate = Load(c.name);
    Template aircraftTemplate = Load(c.aircraft);
    ASSERT_TRUE(wreckTemplate && aircraftTemplate);
    const GameObject& aircraft = aircraftTemplate->root();
    // The likeness is judged by the number of mesh renderers, inactive ones included. A part added
    // to an aircraft must therefore be added to its wreck too.
    EXPECT_EQ(wreckTemplate->root().GetComponentsInChildren<MeshRenderer>(true).size(),
              aircraft.GetComponentsInChildren<MeshRenderer>(true).size());

    // Free fall at 9.81 m/s² would cover about 283 m in 7.6 seconds (0.5 * 9.81 * 7.6 * 7.6), so a
    // start at 300 leaves room for the whole wait below.
    GameObject* wreck = world.Clone(wreckTemplate, Vec3(0, 300, 0), Identity());
    ASSERT_NE(wreck, nullptr);
    const auto* fall = wreck->GetComponent<game::FallDown>();
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->m_TypeOfPlane, c.type);
    ASSERT_TRUE(fall->brokenParticleEffect);
    // The effect must hang under the wreck itself to travel with it as it falls.
    EXPECT_TRUE(fall->brokenParticleEffect->transform().IsChildOf(wreck->transform()));
    EXPECT_GE(fall->brokenParticleEffect->GetComponentsInChildren<ParticleSource>().size(), 2u);
    EXPECT_EQ(fall->m_ExplosionSoundFx->name(), "explosion");
    EXPECT_TRUE(wreck->GetComponent<PhysicsBody>()->useGravity);

    // Recorded while everything still hangs together. The root has to be gone after 7.6 seconds,
    // and the parts cut loose from it get up to 3 seconds more; they could not be found through
    // the root by then.
    const auto tree = Tree(*wreck);
    Ref<GameObject> root = wreck;
    RunSeconds(7.6f);
    EXPECT_FALSE(root);
    EXPECT_TRUE(RunUntil(3, [&] { return AllGone(tree); }))
        << "the fire and smoke cut loose fade and go";
}

INSTANTIATE_TEST_SUITE_P(
    Wrecks, WreckTemplateTest,
    ::testing::Values(WreckCase{"wreck_fighter", game::TypeOfPlane::Flighter, "fighter"},
                      WreckCase{"wreck_helicopter", game::TypeOfPlane::Chopper, "helicopter"},
                      WreckCase{"wreck_bomber", game::TypeOfPlane::Flighter, "bomber"}),
    [](const ::testing::TestParamInfo<WreckCase>& p) { return std::string(p.param.name); });

// A round with the effect templates shoots down a fighter, whose wreck falls into the sea.
TEST_F(EffectTemplatesTest, AShotDownFighterFallsIntoTheSeaAsABurningWreck) {
    world.Clone(Load("sea"), Vec3(0), Identity());
    GameObject* fighter = world.Clone(Load("fighter"), Vec3(0, 30, 60), Identity());
    ASSERT_NE(fighter, nullptr);
    for (Behaviour* b : fighter->GetComponents<Behaviour>()) {  // hold it where it is
        b->SetEnabled(false);
    }
    game::DamageHandler& health = Health(*fighter, 1);
    health.DeathReplacement = Load("wreck_fighter");

    GameObject& round = world.CreateObject("bullet");
    round.SetLayer(8);
    // The round starts level with the fighter and 60 away. At a speed of 300 it needs about 0.2
    // seconds, well within the one second allowed below, and without gravity it stays on its line.
    round.transform().SetPositionAndRotation(Vec3(0, 30, 0), Identity());
    auto& body = round.AddComponent<PhysicsBody>();
    body.useGravity = false;
    body.SetVelocity(Vec3(0, 0, 300));
    round.AddComponent<SphereCollider>().radius = 0.05f;
    round.AddComponent<AudioEmitter>();
    auto& bullet = round.AddComponent<game::HitscanBullet>();
    bullet.Projectile = true;
    bullet.m_ImpactPrefab = Load("fx_impact");
    bullet.m_DustPrefab = Load("fx_dust");
    bullet.m_SparkPrefab = Load("fx_spark");
    bullet.m_DebrisPrefab = Load("fx_debris");
    bullet.m_WaterSplashPrefab = Load("fx_water_splash");
    bullet.m_SmokePrefab = Load("fx_smoke");
    bullet.m_ImpactSounds = {world.resources().Find<AudioClip>("impact")};

    ASSERT_TRUE(RunUntil(1, [&] { return CloneCount("wreck_fighter") == 1; }));
    // The fighter is switched off rather than destroyed when its wreck takes over, which is why
    // the pointer can still be read here.
    EXPECT_FALSE(fighter->activeSelf());
    EXPECT_EQ(CloneCount("fx_impact"), 1);
    // A fall from 30 takes about 2.5 seconds at 9.81 m/s², so 5 seconds are enough to reach the
    // water. The wreck then has its own 5 seconds to disappear.
    EXPECT_TRUE(RunUntil(5, [&] { return CloneCount("fx_water_burst") == 1; }));
    EXPECT_TRUE(RunUntil(5, [&] { return CloneCount("wreck_fighter") == 0; }));
}

// An aircraft smokes once below half its health and burns once below a quarter; its kill bursts
// into its death effect, whose flash is sized to show at fighting range.
TEST_F(EffectTemplatesTest, DamageShowsAsSmokeThenFireAndAKillBursts) {
    for (const char* name : {"fighter", "torpedo_fighter", "bomber", "helicopter"}) {
        GameObject* plane = world.Clone(Load(name), Vec3(0, 300, 0), Identity());
        ASSERT_NE(plane, nullptr) << name;
        // Only the two behaviours under test stay on, so the aircraft takes damage and shows it
        // without flying.
        for (Behaviour* b : plane->GetComponents<Behaviour>()) {
            if (!dynamic_cast<game::DamageTrail*>(b) && !dynamic_cast<game::DamageHandler*>(b)) {
                b->SetEnabled(false);
            }
        }
        Run(1);
        auto* health = plane->GetComponent<game::DamageHandler>();
        auto* trail = plane->GetComponent<game::DamageTrail>();
        ASSERT_TRUE(health && trail && trail->smoke && trail->fire) << name;
        EXPECT_EQ(health->DeathEffect->root().name(), "fx_kill_burst") << name;
        const float full = health->MaxHealth;
        // One step above half health, one between half and a quarter, and one below a quarter. In
        // the last the smoke must go on beside the fire.
        const struct {
            float left;
            bool smoke, fire;
        } steps[] = {{0.6f, false, false}, {0.45f, true, false}, {0.2f, true, true}};
        for (const auto& step : steps) {
            // Deals just enough to reach the wanted share. With a full health of 100 the hits
            // would be 40, 15 and 25, leaving 60, 45 and 20.
            health->Damage(health->m_CurrentHealth - full * step.left);
            Run(1);
            EXPECT_EQ(trail->smoke->emit, step.smoke) << name << " at " << step.left;
            EXPECT_EQ(trail->fire->emit, step.fire) << name << " at " << step.left;
        }
        health->Damage(full);
        EXPECT_TRUE(RunUntil(1, [&] { return CloneCount("fx_kill_burst") == 1; })) << name;
        // The next aircraft waits for exactly one burst, so one left over from this kill would
        // spoil its count.
        for (GameObject* left : Clones("fx_kill_burst")) {
            world.Destroy(*left);
        }
        world.Destroy(*plane);
        Run(1);
    }
}

// What the gunner sees of an aircraft is what the rounds can hit: a line toward the middle of
// any part of the model, from any side, meets one of the aircraft's own volumes. (Spinning
// blades and painted roundels are left out: they show as a blur or as paint.)
TEST_F(EffectTemplatesTest, EveryPartOfAnAircraftThatShowsCanBeHitFromEverySide) {
    const char* aircraft[] = {"fighter",       "torpedo_fighter",  "helicopter",  "bomber",
                              "wreck_fighter", "wreck_helicopter", "wreck_bomber"};
    const Vec3 sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    float x = 0;
    for (const char* name : aircraft) {
        // The turn of 30 degrees makes the horizontal rays cross the model at an angle instead of
        // along its axes. Successive aircraft stand 1000 apart, far beyond the 400 a ray can
        // travel.
        GameObject* plane = world.Clone(Load(name), Vec3(x, 400, 0), Euler(0, 30, 0));
        ASSERT_NE(plane, nullptr) << name;
        x += 1000;
        for (Behaviour* b : plane->GetComponentsInChildren<Behaviour>(true)) {
            b->SetEnabled(false);
        }
        Run(1);
        int parts = 0;
        for (MeshRenderer* part : plane->GetComponentsInChildren<MeshRenderer>(true)) {
            bool spinsOrPaint = part->object().name().starts_with("Roundel");
            // A blade may be a child of the part that spins, so every ancestor's name is checked
            // as well. Roundels are known by their own name alone.
            for (const Transform* t = &part->transform(); t; t = t->parent()) {
                const std::string& n = t->object().name();
                spinsOrPaint = spinsOrPaint || n == "Propeller" || n == "Rotor" || n == "TailRotor";
            }
            if (spinsOrPaint) {
                continue;
            }
            ++parts;
            // The part's local origin, carried into the world, is taken as its middle.
            const Vec3 middle = Vec3(part->localToWorld() * glm::vec4(0, 0, 0, 1));
            for (const Vec3 side : sides) {
                RaycastHit hit;
                // The ray starts 200 outside the middle and runs 400, so it passes right through
                // to 200 beyond. Triggers are ignored, leaving solid volumes only.
                const bool met = PhysicsWorld::Of(world).Raycast(
                    middle + side * 200.0f, -side, hit, 400, kDefaultLayers, QueryTriggers::Ignore);
                // The first volume met has to belong to this aircraft, but not to the part aimed
                // at: a wing in front of the body counts as a hit.
                EXPECT_TRUE(met && &hit.collider->transform().root().object() == plane)
                    << name << ": " << part->object().name() << " from " << side.x << ", " << side.y
                    << ", " << side.z;
            }
        }
        // Without a minimum, a model whose parts were all skipped would pass with nothing checked.
        EXPECT_GT(parts, 8) << name;
        world.Destroy(*plane);
        Run(1);
    }
}

}  // namespace
