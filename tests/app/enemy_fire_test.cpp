/*
 * Checks what shells, bombs and torpedoes do to whatever they touch. The hull and ordnance
 * fixtures mostly hand a made-up Contact straight to a component's OnContactEnter, so each rule is
 * tested without steering real bodies into each other. Both sides meet in the last test, where
 * templates loaded from the asset folders fly through the physics world at a ship. Outcomes are
 * read from a health value, from the "Damage" messages a target recorded, and by counting the
 * clones that bursts and splashes leave in the world. Frames are stepped before a contact so
 * components are running, and after it so removals show.
 */
#include "../combat/combat_fixture.h"

#include "app/game_components.h"
#include "combat/damage.h"
#include "combat/on_bullet_hit.h"
#include "game_flow/on_game_manager.h"

#include "platform/audio/audio_components.h"
#include "platform/audio/sound_effects.h"
#include "platform/core/blueprint.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/flight/death_listener.h"
#include "platform/flight/hit_point_manager.h"
#include "platform/fps/player_event_hub.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/plane_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_components.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace engine;
using namespace testing_combat;

namespace {

// What an object hit by ordnance hears of the "Damage" message.
class DamageReceiver : public Behaviour {
public:
    // Kept as a list rather than a sum, so a test comparing it with {20} fails on a wrong amount
    // and equally on a message delivered twice.
    std::vector<float> received;
    void Damage(float amount) { received.push_back(amount); }
    static void DescribeMethods(MethodTable& m) {
        Behaviour::DescribeMethods(m);
        // The message is looked up by this string, so it must stay "Damage" even if the C++ method
        // is renamed.
        m.Add("Damage", &DamageReceiver::Damage);
    }
};

// Sits beside a HitPointManager on the same object and records who is reported as the attacker
// when the hit points run out.
class KillWitness : public Behaviour, public DeathListener {
public:
    Ref<GameObject> killer;
    // Kept apart from killer, because an empty killer alone could mean either no death or a death
    // with nobody to blame.
    bool told = false;
    void OnDead(GameObject* by) override {
        told = true;
        killer = by;
    }
};

// Only the two colliders are filled in; the other fields of the contact keep their defaults. self
// must be the collider of the object whose handler is called.
Contact Touch(Collider& self, Collider& other) {
    Contact contact;
    contact.self = &self;
    contact.other = &other;
    return contact;
}

// A thing to touch: a static volume with a tag, listening for "Damage".
struct Target {
    // These are plain pointers into the world, so a Target is of no use once its object is
    // destroyed or the world is cleared.
    GameObject* object;
    Collider* volume;
    DamageReceiver* receiver;
};

// By default the target stands at the origin, where MakeOrdnance also puts its shell. Neither gets
// a PhysicsBody here, and tests expecting exactly one message rely on the contact they pass by
// hand being the only one.
Target MakeTarget(World& world, const std::string& name, const std::string& tag,
                  Vec3 position = Vec3(0)) {
    GameObject& o = world.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(position);
    Collider& volume = o.AddComponent<BoxCollider>();
    return {&o, &volume, &o.AddComponent<DamageReceiver>()};
}

// ---------------------------------------------------------------------------------------------
// The hull

class HullTest : public CombatTest {
protected:
    // Builds the hull alone, with no rig or manager, so that a test can choose when the rest of
    // the level appears.
    void SetUp() override {
        GameObject& hullObject = world.CreateObject("Hull");
        hullObject.SetTag("Player");
        hullVolume = &hullObject.AddComponent<BoxCollider>();
        hull = &hullObject.AddComponent<game::OnBulletHit>();
    }

    // hub is null until this has run. The hull finds the rig while a frame is stepped, so a test
    // has to step once after this call before a hit can cost health.
    void BuildLevel() {
        GameObject& rig = world.CreateObject("PlayerRig");
        rig.SetTag("Player");
        hub = &rig.AddComponent<PlayerEventHub>();
        GameObject& manager = world.CreateObject("Manager");
        // The manager is inactive while its component is added, so Player is already set by the
        // time the component comes to life.
        manager.SetActive(false);
        manager.AddComponent<game::OnGameManager>().Player = rig;
        manager.SetActive(true);
    }

    // The loss is applied inside the OnContactEnter call, so health can be checked right after
    // this returns, without stepping a frame. The round exists only to lend its name and tag to
    // the contact.
    void HitBy(const std::string& name, const std::string& tag) {
        GameObject& round = world.CreateObject(name);
        round.SetTag(tag);
        Collider& volume = round.AddComponent<SphereCollider>();
        hull->OnContactEnter(Touch(*hullVolume, volume));
        world.Destroy(round);
    }

    Collider* hullVolume = nullptr;
    game::OnBulletHit* hull = nullptr;
    PlayerEventHub* hub = nullptr;
};

TEST_F(HullTest, EachKindOfOrdnanceCostsItsOwnHealthAndNothingElseDoes) {
    BuildLevel();
    world.StepFrame(kDt);
    struct Case {
        const char* name;
        const char* tag;
        float loss;
    };
    // The name has to match exactly, "(Clone)" included and without a trailing space, and the tag
    // has to be "Bullet". A torpedo clone takes 100 to 93, while the same name tagged "Enemy"
    // leaves 100.
    const Case cases[] = {
        {"bullet_torpedo(Clone)", "Bullet", 7}, {"bullet_napalm(Clone)", "Bullet", 2},
        {"bullet_player(Clone)", "Bullet", 1},  {"bullet_torpedo", "Bullet", 0},
        {"bullet_rocket(Clone)", "Bullet", 0},  {"bullet_torpedo(Clone) ", "Bullet", 0},
        {"bullet_torpedo(Clone)", "Enemy", 0},  {"bullet_player(Clone)", "Untagged", 0},
    };
    for (const Case& c : cases) {
        // Refilled for each case so that one case's loss doesn't carry into the next.
        hub->Health.Set(100);
        HitBy(c.name, c.tag);
        EXPECT_FLOAT_EQ(hub->Health.Get(), 100 - c.loss) << c.name << " tagged " << c.tag;
    }
    // bigDamage is the torpedo's cost and is read at the moment of the hit. The last case above
    // cost nothing, so health is still 100 here and drops to 88.
    hull->bigDamage = 12;
    HitBy("bullet_torpedo(Clone)", "Bullet");
    EXPECT_FLOAT_EQ(hub->Health.Get(), 88);
}

// The torpedo takes 1 to -6 and the next bullet takes it to -7, so a hull already below zero goes
// on losing health. Whoever reads Health must expect negative values.
TEST_F(HullTest, HealthIsWrittenBelowZeroWithoutClamping) {
    BuildLevel();
    world.StepFrame(kDt);
    hub->Health.Set(1);
    HitBy("bullet_torpedo(Clone)", "Bullet");
    EXPECT_FLOAT_EQ(hub->Health.Get(), -6);
    HitBy("bullet_player(Clone)", "Bullet");
    EXPECT_FLOAT_EQ(hub->Health.Get(), -7);
}

TEST_F(HullTest, HitsBeforeTheRigIsKnownAreIgnoredAndTheRigIsLookedUpUntilFound) {
    world.StepFrame(kDt);
    HitBy("bullet_torpedo(Clone)", "Bullet");  // no mission manager: nothing to lower
    // A second frame without a rig shows that one failed lookup doesn't end the search.
    world.StepFrame(kDt);
    BuildLevel();
    world.StepFrame(kDt);
    HitBy("bullet_torpedo(Clone)", "Bullet");
    // 100 - 7 = 93: only the hit after the rig was found counts, and the earlier one is not saved
    // up and applied later.
    EXPECT_FLOAT_EQ(hub->Health.Get(), 93);
}

// ---------------------------------------------------------------------------------------------
// Bursting ordnance

class OrdnanceTest : public CombatTest {
protected:
    // The burst and splash templates are given fixed names so that CloneCount can tell afterwards
    // which of the two effects were made. The damage amount is left at its default, which the
    // cases below show to be 20.
    game::Damage& MakeOrdnance(const std::string& name, Vec3 position = Vec3(0)) {
        GameObject& o = world.CreateObject(name);
        o.SetTag("Bullet");
        o.transform().SetPosition(position);
        o.AddComponent<SphereCollider>().radius = 0.2f;
        auto& damage = o.AddComponent<game::Damage>();
        damage.Effect = PlainTemplate("burst");
        damage.m_WaterSplashPrefab = PlainTemplate("splash");
        return damage;
    }

    // Calls the handler directly, so the positions of the two objects don't matter; the contact
    // counts even if they are far apart.
    void Hit(game::Damage& ordnance, Collider& other) {
        ordnance.OnContactEnter(Touch(*ordnance.GetComponent<Collider>(), other));
    }
};

TEST_F(OrdnanceTest, BurstsOnWhatItMayHitSplashesInTheSeaAndTorpedoesRunOnTheSea) {
    struct Case {
        const char* ordnance;
        const char* otherTag;
        bool hitedActive;
        bool bursts;
        bool splashes;
        bool told;  // the touched object gets "Damage"
    };
    // A torpedo passes through "Water" untouched, and "Enemy" and "Particle" are ignored. Another
    // "Bullet" sets off the burst but is sent no message. With HitedActive off, "Player" has no
    // effect, "Water" gives a splash without a burst, and "Bullet" still bursts.
    const Case cases[] = {
        {"bullet_napalm(Clone)", "Player", true, true, false, true},
        {"bullet_napalm(Clone)", "Scene", true, true, false, true},
        {"bullet_napalm(Clone)", "Water", true, true, true, true},
        {"bullet_player(Clone)", "Water", true, true, true, true},
        {"bullet_torpedo(Clone)", "Water", true, false, false, false},
        {"bullet_torpedo(Clone)", "Player", true, true, false, true},
        {"bullet_napalm(Clone)", "Enemy", true, false, false, false},
        {"bullet_napalm(Clone)", "Particle", true, false, false, false},
        {"bullet_napalm(Clone)", "Bullet", true, true, false, false},
        {"bullet_napalm(Clone)", "Player", false, false, false, false},
        {"bullet_napalm(Clone)", "Bullet", false, true, false, false},
        {"bullet_napalm(Clone)", "Water", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ordnance) + " on " + c.otherTag +
                     (c.hitedActive ? "" : ", HitedActive off"));
        game::Damage& ordnance = MakeOrdnance(c.ordnance);
        ordnance.HitedActive = c.hitedActive;
        // Taken before the hit, because a burst destroys the object and leaves the ordnance
        // reference dangling. The Ref turns empty instead, which is how the burst is detected.
        Ref<GameObject> shell = ordnance.object();
        Target target = MakeTarget(world, "Target", c.otherTag);
        world.StepFrame(kDt);

        Hit(ordnance, *target.volume);
        world.StepFrame(kDt);
        EXPECT_EQ(!shell, c.bursts);
        EXPECT_EQ(CloneCount("burst"), c.bursts ? 1 : 0);
        EXPECT_EQ(CloneCount("splash"), c.splashes ? 1 : 0);
        EXPECT_EQ(target.receiver->received,
                  c.told ? std::vector<float>{20} : std::vector<float>{});

        // CloneCount looks at the whole world, so effects left from this case would be counted in
        // the next one.
        world.Clear();
    }
}

TEST_F(OrdnanceTest, TwoPiecesOfOrdnanceThatMeetBothBurst) {
    game::Damage& left = MakeOrdnance("bullet_player(Clone)", Vec3(-2, 0, 0));
    game::Damage& right = MakeOrdnance("bullet_napalm(Clone)", Vec3(2, 0, 0));
    Ref<GameObject> a = left.object();
    Ref<GameObject> b = right.object();
    // Here the contact comes from the physics itself. The centres are 4 apart and the radii add up
    // to 0.4, so at a closing speed of 40 the spheres meet after 3.6 / 40 = 0.09 s. Gravity is off
    // to keep both on one line.
    for (auto [ordnance, speed] : {std::pair{&left, 20.0f}, std::pair{&right, -20.0f}}) {
        auto& body = ordnance->object().AddComponent<PhysicsBody>();
        body.useGravity = false;
        body.SetVelocity(Vec3(speed, 0, 0));
    }
    for (int frame = 0; frame < 30 && (a || b); ++frame) {
        world.StepFrame(kDt);
    }
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // One effect from each side: the first to burst must not rob the other of its own contact.
    EXPECT_EQ(CloneCount("burst"), 2);
}

TEST_F(OrdnanceTest, ADirectHitHurtsTheHitPointsWithTheOwnerAsAttackerAndSparesTheOwner) {
    GameObject& owner = world.CreateObject("Fighter");
    Collider& ownerVolume = owner.AddComponent<BoxCollider>();
    Target target = MakeTarget(world, "Boat", "Scene");
    auto& hitPoints = target.object->AddComponent<HitPointManager>();
    hitPoints.hitPoints = 30;
    // The boat has to outlive its death so that the witness and the receiver can still be read at
    // the end.
    hitPoints.removeOnDeath = false;
    auto& witness = target.object->AddComponent<KillWitness>();

    std::vector<game::Damage*> shots;
    // Two shots are needed because each one is used up by its hit. Hit points go from 30 to 10 and
    // then below zero, so only the second one kills.
    for (int i = 0; i < 2; ++i) {
        game::Damage& shot = MakeOrdnance("bullet_player(Clone)");
        shot.Owner = owner;
        // The qualifier is needed because inside game::Damage the plain name Damage means the
        // class itself and hides the inherited field.
        shot.DamageBase::Damage = 20;
        shots.push_back(&shot);
    }
    world.StepFrame(kDt);
    // The owner's collider is paired off with the shot's during the first frame, so a shot fired
    // from inside its owner's volume doesn't burst on it.
    EXPECT_TRUE(
        PhysicsWorld::Of(world).IsIgnoring(ownerVolume, *shots[0]->GetComponent<Collider>()));

    Hit(*shots[0], *target.volume);
    EXPECT_EQ(hitPoints.hitPoints, 10);
    EXPECT_FALSE(witness.told);
    Hit(*shots[1], *target.volume);
    EXPECT_TRUE(witness.told);
    EXPECT_EQ(witness.killer.get(), &owner);
    EXPECT_EQ(target.receiver->received, (std::vector<float>{20, 20}));
}

// Damage inside the radius doesn't fall off with distance: the target 1 away and the one 12 away
// both lose 25 of 100. The one 30 away lies outside the radius of 20 and loses nothing. If the
// direct hit counted as well, the struck target would show 50 instead of 75.
TEST_F(OrdnanceTest, ExplosiveOrdnanceHurtsOnlyByAreaReachingEveryManagerInTheRadius) {
    game::Damage& bomb = MakeOrdnance("bullet_napalm(Clone)");
    bomb.Explosive = true;
    bomb.ExplosionRadius = 20;
    bomb.DamageBase::Damage = 25;

    auto withHitPoints = [&](const std::string& name, Vec3 at) {
        Target t = MakeTarget(world, name, "Scene", at);
        return &t.object->AddComponent<HitPointManager>();
    };
    Target struck = MakeTarget(world, "Struck", "Scene", Vec3(0, -1, 0));
    HitPointManager* struckHitPoints = &struck.object->AddComponent<HitPointManager>();
    HitPointManager* near = withHitPoints("Near", Vec3(12, 0, 0));
    HitPointManager* far = withHitPoints("Far", Vec3(0, 0, 30));
    // Two volumes in range: hurt once for each.
    HitPointManager* twice = withHitPoints("Twice", Vec3(0, 0, -8));
    // The extra sphere sits at z -6 and the box at z -8, both within 20, so this object loses 2 x
    // 25 and ends at 50.
    twice->object().AddComponent<SphereCollider>().center = Vec3(0, 0, 2);
    // The crate has a body but no hit points, so it shows only the push of the blast. It stands on
    // the positive x side and must end up moving that way.
    GameObject& crate = world.CreateObject("Crate");
    crate.transform().SetPosition(Vec3(5, 0, 0));
    crate.AddComponent<BoxCollider>();
    auto& crateBody = crate.AddComponent<PhysicsBody>();
    crateBody.useGravity = false;
    world.StepFrame(kDt);

    Hit(bomb, *struck.volume);
    EXPECT_EQ(struckHitPoints->hitPoints, 75);  // the area's share only
    EXPECT_EQ(near->hitPoints, 75);
    EXPECT_EQ(far->hitPoints, 100);
    EXPECT_EQ(twice->hitPoints, 50);
    EXPECT_EQ(struck.receiver->received, std::vector<float>{25});
    // The push is checked after two frames, once the physics has turned it into velocity.
    world.StepFrame(kDt);
    world.StepFrame(kDt);
    EXPECT_GT(crateBody.velocity().x, 0);
}

TEST_F(OrdnanceTest, ARandomFuseBurnsBetweenHalfAndAllOfItsTime) {
    std::set<float> fuses;
    // Each seed gets its own world, so the drawn fuse depends on the seed alone.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        World seeded(seed);
        GameObject& o = seeded.CreateObject("bullet_napalm(Clone)");
        auto& fused = o.AddComponent<game::Damage>();
        fused.TimeActive = 4;
        fused.RandomTimeActive = true;
        Ref<GameObject> shell = o;
        const float lit = seeded.clock().time();  // it starts as the first tick begins
        seeded.StepFrame(kDt);
        // The first frame replaces TimeActive with the drawn value, so it must be read after that
        // step. With 4 set, it lies between 2 and 4.
        const float fuse = fused.TimeActive;
        EXPECT_GE(fuse, 2);
        EXPECT_LE(fuse, 4);
        fuses.insert(fuse);
        // 6 s is well past the longest fuse of 4 s, so a shell that never bursts fails the check
        // below instead of looping forever.
        while (shell && seeded.clock().time() < 6) {
            seeded.StepFrame(kDt);
        }
        EXPECT_FALSE(shell);
        // The burst falls on the first frame at or after the fuse's end, so it is less than one
        // frame late. The 1e-4 absorbs rounding in the summed clock.
        EXPECT_GE(seeded.clock().time() + 1e-4f, lit + fuse);
        EXPECT_LT(seeded.clock().time(), lit + fuse + kDt + 1e-4f);
    }
    // More than six different values from twelve seeds rules out a draw that ignores the seed.
    EXPECT_GT(fuses.size(), 6u);
}

// With TimeActive left at its default no time limit runs, so the shell must still be there after
// 600 frames.
TEST_F(OrdnanceTest, WithoutAFuseOrdnanceWaitsForAContact) {
    Ref<GameObject> shell = MakeOrdnance("bullet_player(Clone)").object();
    for (int frame = 0; frame < 600; ++frame) {
        world.StepFrame(kDt);
    }
    EXPECT_TRUE(shell);
}

TEST_F(OrdnanceTest, ABurstLeavesItsTrailFadingInPlaceAndRemovesTheEffectLater) {
    game::Damage& bomb = MakeOrdnance("bullet_napalm(Clone)", Vec3(0, 50, 0));
    bomb.LifeTimeEffect = 2;
    bomb.DestryAfterDuration = 5;
    GameObject& trail = world.CreateObject("Trail");
    // Passing false keeps the local position relative to the bomb. With the offset set next, the
    // trail is at (0, 50, -1) in the world, and it must stay there once the burst has detached it.
    trail.transform().SetParent(&bomb.transform(), false);
    trail.transform().SetLocalPosition(Vec3(0, 0, -1));
    auto& smoke = trail.AddComponent<ParticleSystem>();
    bomb.DestroyAfterObject = trail;
    Ref<GameObject> trailRef = trail;
    Target sea = MakeTarget(world, "Sea", "Water");
    world.StepFrame(kDt);

    Hit(bomb, *sea.volume);
    world.StepFrame(kDt);
    ASSERT_TRUE(trailRef);
    EXPECT_EQ(trail.transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(trail.transform().position(), Vec3(0, 50, -1)), 0, 1e-4f);
    // Emission stops but the object stays, so smoke already in the air can fade out.
    EXPECT_EQ(smoke.emissionRate, 0);
    EXPECT_EQ(CloneCount("burst"), 1);

    // The effect should go after 2 s and the trail after 5 s. Each is checked 0.1 s to either side
    // of its time, or just past it, to allow for whole frames.
    const float burst = world.clock().time();
    while (world.clock().time() < burst + 1.9f) {
        world.StepFrame(kDt);
    }
    EXPECT_EQ(CloneCount("burst"), 1);
    while (world.clock().time() < burst + 2.1f) {
        world.StepFrame(kDt);
    }
    EXPECT_EQ(CloneCount("burst"), 0);
    EXPECT_TRUE(trailRef);
    while (world.clock().time() < burst + 5.1f) {
        world.StepFrame(kDt);
    }
    EXPECT_FALSE(trailRef);
}

// ---------------------------------------------------------------------------------------------
// The ordnance templates against a ship on the sea

TEST(ShipUnderFire, EachOrdnanceTemplateReachesTheHullAndCostsItsShare) {
    // The templates name their component types, so these must be registered before the first Find.
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();  // the splashes and bursts carry sounds
    game::RegisterGameComponents();
    struct Case {
        const char* ordnance;
        Vec3 from;
        Vec3 speed;
        float loss;
        const char* burst;
        int splashes;
    };
    // The hull's side faces the ordnance at z 160, its deck is at y 10.
    const Case cases[] = {
        {"bullet_torpedo", Vec3(0, 30, 0), Vec3(0), 7, "fx_explosion", 0},
        {"bullet_napalm", Vec3(0, 40, 190), Vec3(0), 2, "fx_explosion", 0},
        {"bullet_player", Vec3(0, 5, 100), Vec3(0, 0, 300), 1, "fx_impact", 0},
        {"bullet_napalm", Vec3(300, 40, 0), Vec3(0), 0, "fx_explosion", 1},  // lands in the sea
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ordnance) + " from z " + std::to_string(c.from.z));
        World world;
        world.resources().AddAssetDir(GUNNER_SOURCE_ASSETS);
        world.resources().AddAssetDir(GUNNER_BUILD_ASSETS);
        AddSoundEffects(world.resources());
        GameObject& rig = world.CreateObject("PlayerRig");
        rig.SetTag("Player");
        rig.transform().SetPosition(Vec3(0, 12, 200));
        auto& hub = rig.AddComponent<PlayerEventHub>();
        GameObject& manager = world.CreateObject("Manager");
        manager.SetActive(false);
        manager.AddComponent<game::OnGameManager>().Player = rig;
        manager.SetActive(true);
        GameObject& hull = world.CreateObject("Hull");
        hull.SetTag("Player");
        hull.transform().SetPosition(Vec3(0, 5, 200));
        // Centred at (0, 5, 200), the box covers x -6 to 6, y 0 to 10 and z 160 to 240. The fast
        // bullet from z 100 has 60 to cover, about 0.2 s at speed 300, while the drop at x 300
        // misses the ship.
        hull.AddComponent<BoxCollider>().size = Vec3(12, 10, 80);
        hull.AddComponent<game::OnBulletHit>();
        GameObject& sea = world.CreateObject("Sea");
        sea.SetTag("Water");
        sea.SetLayer(4);
        sea.AddComponent<PlaneCollider>();

        auto blueprint = world.resources().Find<Blueprint>(c.ordnance);
        ASSERT_TRUE(blueprint) << world.resources().lastError();
        GameObject* shot = world.Clone(blueprint, c.from, Identity());
        ASSERT_NE(shot, nullptr);
        // The hull recognises ordnance by this suffixed name and the tag, so a template that
        // changed either would burst without costing any health.
        EXPECT_EQ(shot->name(), std::string(c.ordnance) + "(Clone)");
        EXPECT_EQ(shot->tag(), "Bullet");
        shot->GetComponent<PhysicsBody>()->SetVelocity(c.speed);
        Ref<GameObject> live = shot;
        // The limit turns a shot that never bursts into a failed check rather than an endless
        // loop.
        for (int frame = 0; frame < 600 && live; ++frame) {
            world.StepFrame(kDt);
        }
        EXPECT_FALSE(live);
        auto clones = [&](const std::string& name) {
            int count = 0;
            for (const GameObject* o : world.objects()) {
                count += o->name() == name + "(Clone)" ? 1 : 0;
            }
            return count;
        };
        EXPECT_EQ(clones(c.burst), 1);
        EXPECT_EQ(clones("fx_water_splash"), c.splashes);
        EXPECT_FLOAT_EQ(hub.Health.Get(), 100 - c.loss);

        // A torpedo's run leaves a wake that clears itself within a second.
        auto wakes = [&] { return clones("bullet_torpedo_wake"); };
        const bool torpedo = std::string(c.ordnance) == "bullet_torpedo";
        EXPECT_EQ(wakes() > 0, torpedo);
        // A limit on the wakes alive at one time, however long the run was, shows that old ones
        // are removed during the run and not just after it.
        EXPECT_LT(wakes(), 62);
        for (int frame = 0; frame < 61; ++frame) {
            world.StepFrame(kDt);
        }
        EXPECT_EQ(wakes(), 0);
    }
}

}  // namespace
