/*
 * Damages aircraft and the player's rig and checks what follows: health left, death sound, wreck,
 * score, respawn and HUD flash. Aircraft builds a plane with its effects, a test hurts it by
 * message or direct call, and then steps the world, because the death routine runs in a later
 * frame and not inside the call. Results are read from the live clones and from
 * GlobalSettingInfo::points, a static total that CombatTest::SetUp resets before each test.
 */
#include "combat/damage_handler.h"
#include "combat/hit_notices.h"
#include "combat/player_damage_handler.h"
#include "combat/raycast_bullet.h"
#include "combat_fixture.h"
#include "mission/global_setting_info.h"

#include "platform/audio/audio_emitter.h"
#include "platform/fps/player_event_hub.h"
#include "platform/path/path_mover.h"
#include "platform/render/mesh_renderer.h"

#include <glm/geometric.hpp>

using namespace engine;
using namespace testing_combat;
using game::DamageHandler;
using game::GlobalSettingInfo;
using game::PlayerDamageHandler;

namespace {

class DamageHandlerTest : public CombatTest {
protected:
    // An aircraft on its route with a wreck to leave behind.
    DamageHandler& Aircraft(float maxHealth, float deathDelay) {
        GameObject& plane = world.CreateObject("fighter");
        plane.SetTag("Enemy");
        plane.SetLayer(28);
        // Off the origin and turned on all three axes, so a wreck left with a default place or
        // rotation would be noticed.
        plane.transform().SetPositionAndRotation(Vec3(10, 80, 30), Euler(5, 40, 20));
        plane.AddComponent<BoxCollider>().size = Vec3(12, 2, 9);
        plane.AddComponent<AudioEmitter>();
        plane.AddComponent<PathMover>().points = {Vec3(0, 80, 0), Vec3(500, 80, 0)};
        // Health adds the handler while the plane is inactive, so MaxHealth is set before creation
        // fills the current health from it.
        DamageHandler& health = Health(plane, maxHealth);
        // With both bounds equal the delay has one possible value, and the tests can count on the
        // moment of death.
        health.MinDeathDelay = deathDelay;
        health.MaxDeathDelay = deathDelay;
        health.DeathReplacement = wreck;
        health.DeathEffect = flash;
        health.DeathSound = Clip("boom", 1);
        return health;
    }

    // Clones are counted by these template names, so the strings here and in CloneCount must
    // agree.
    Template wreck = PlainTemplate("wreck");
    Template flash = PlainTemplate("flash");
};

TEST_F(DamageHandlerTest, TenHitsOfOneKillTenHealthOnTheTenthAndAnEleventhChangesNothing) {
    DamageHandler& health = Aircraft(10, 0.5f);
    GameObject& plane = health.object();
    // Nine hits of 1 leave 10 - 9 = 1, the last health before death.
    for (int hit = 1; hit <= 9; ++hit) {
        plane.SendMessage("Damage", 1.0f);
    }
    Run(1);
    EXPECT_FLOAT_EQ(health.m_CurrentHealth, 1);
    EXPECT_FALSE(plane.GetComponent<AudioEmitter>()->isPlaying()) << "a hit that does not kill";

    plane.SendMessage("Damage", 1.0f);
    EXPECT_FLOAT_EQ(health.m_CurrentHealth, 0);
    EXPECT_TRUE(plane.GetComponent<AudioEmitter>()->isPlaying()) << "the death sound";
    // This hit lands inside the 0.5 s death delay, while the plane is still active and could be
    // killed a second time.
    plane.SendMessage("Damage", 1.0f);
    EXPECT_FLOAT_EQ(health.m_CurrentHealth, 0);

    RunSeconds(1);
    EXPECT_FALSE(plane.activeSelf());
    EXPECT_EQ(CloneCount("wreck"), 1);
    // The kill comes well within the first minute, hence 200 and not 100; a death counted twice
    // would give more.
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 200);
    EXPECT_EQ(game::HitNotices::Of(world).aircraftDowned(), 1) << "once, for all the hits after";
}

TEST_F(DamageHandlerTest, NegativeDamageHealsButNeverAboveFullHealth) {
    DamageHandler& health = Aircraft(10, 0);
    // At full health the gain is cut off at 10. After that, 10 - 4 + 1 = 7 shows that healing
    // works below the limit.
    health.Damage(-5);
    EXPECT_FLOAT_EQ(health.m_CurrentHealth, 10);
    health.Damage(4);
    health.Damage(-1);
    EXPECT_FLOAT_EQ(health.m_CurrentHealth, 7);
}

// One row of the score table: when the plane dies and what the kill pays. The name becomes the
// suffix of the test's name.
struct Kill {
    const char* name;
    float afterSeconds;
    float points;
};

class QuickKillTest : public DamageHandlerTest, public ::testing::WithParamInterface<Kill> {};

TEST_P(QuickKillTest, AKillWithinAMinuteOfAppearingScoresTwoHundredLaterOneHundred) {
    DamageHandler& health = Aircraft(1, 0);
    const float kill = GetParam().afterSeconds;
    // Stops one tick short of `kill`, so that the tick after the damage lands on it. For 60 the
    // loop ends at 60 - kTick. The 1e-6 keeps rounding in the summed time from adding a tick,
    // which would matter at the 60 s boundary.
    while (world.clock().preciseTime() + Clock::kTick < kill - 1e-6) {
        world.StepFrame(Clock::kTick);
    }
    health.Damage(1);
    world.StepFrame(Clock::kTick);  // the death routine runs in this tick, at `kill`
    ASSERT_FALSE(health.object().activeSelf());
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, GetParam().points);
}

// The rows sit on both sides of the limit: 59.9 s still pays 200, while exactly 60 s already pays
// 100. The names use an underscore for the decimal point because test names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kills, QuickKillTest,
                         ::testing::Values(Kill{"At59_9", 59.9f, 200}, Kill{"At60", 60, 100},
                                           Kill{"At75", 75, 100}),
                         [](const ::testing::TestParamInfo<Kill>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(DamageHandlerTest, WithNoDeathDelayTheDeathRoutineWaitsForTheNextTimerService) {
    DamageHandler& health = Aircraft(2, 0);
    GameObject& plane = health.object();
    Run(1);
    // More damage than the health of 2, with a delay of 0, and still the plane stays active and
    // unscored until the next frame.
    health.Damage(5);
    EXPECT_TRUE(plane.activeSelf());
    EXPECT_EQ(CloneCount("wreck"), 0);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 0);

    Run(1);
    EXPECT_FALSE(plane.activeSelf());
    EXPECT_TRUE(plane.GetComponent<PathMover>()->stopped());
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 200);
}

TEST_F(DamageHandlerTest, TheWreckTakesTheAircraftsPlaceInTheFrameItVanishes) {
    DamageHandler& health = Aircraft(1, 0.4f);
    GameObject& plane = health.object();
    Run(1);
    health.Damage(1);
    // RunUntil returns in the first frame that finds the plane inactive, so the clones must
    // already be there in that same frame, with no gap between plane and wreck.
    ASSERT_TRUE(RunUntil(1, [&] { return !plane.activeSelf(); }));
    ASSERT_EQ(CloneCount("wreck"), 1);
    ASSERT_EQ(CloneCount("flash"), 1);
    for (GameObject* left : {Clones("wreck")[0], Clones("flash")[0]}) {
        // The inactive plane keeps its transform, which serves as the reference for both clones.
        EXPECT_NEAR(glm::distance(left->transform().position(), plane.transform().position()), 0,
                    1e-4f);
        EXPECT_NEAR(Angle(left->transform().rotation(), plane.transform().rotation()), 0, 0.01f);
    }
    EXPECT_EQ(world.CountWithTag("Enemy"), 0);
    RunSeconds(5);
    EXPECT_EQ(CloneCount("wreck"), 1) << "one death, one wreck";
}

TEST_F(DamageHandlerTest, DeathRemovesTheBulletHolesStuckToTheAircraftOnly) {
    DamageHandler& health = Aircraft(1, 0);
    GameObject& plane = health.object();
    GameObject& hole = world.CreateObject("hole");
    hole.transform().SetParent(&plane.transform());
    hole.AddComponent<game::RaycastBullet>().Range = 0;
    // A plain child without a RaycastBullet; it must survive, which shows that the component
    // decides and not the parent.
    GameObject& antenna = world.CreateObject("antenna");
    antenna.transform().SetParent(&plane.transform());
    // A Ref turns false once its object is destroyed, whereas the plain references above could not
    // be tested after that.
    Ref<GameObject> holeRef = &hole;
    Ref<GameObject> antennaRef = &antenna;

    health.Die();
    Run(1);
    EXPECT_FALSE(holeRef);
    EXPECT_TRUE(antennaRef);
}

TEST_F(DamageHandlerTest, AnAircraftDeactivatedWhileDyingIsNotScored) {
    DamageHandler& health = Aircraft(1, 0.5f);
    health.Damage(1);
    // Switched off halfway through dying: the pending death routine must not finish, so neither
    // points nor a wreck appear.
    health.object().SetActive(false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 0);
    EXPECT_EQ(CloneCount("wreck"), 0);
}

TEST_F(DamageHandlerTest, ARespawnWaitsWhileThePlayerOccupiesTheStartThenComesBackWhole) {
    DamageHandler& health = Aircraft(3, 0);
    health.Respawns = true;
    GameObject& plane = health.object();
    const Vec3 start = plane.transform().position();
    const Quat startRotation = plane.transform().rotation();
    GameObject& rig = world.CreateObject("rig");
    rig.SetLayer(30);
    // The rig's sphere reaches to 1.2 - 0.5 = 0.7 units from the start, close enough to block the
    // return.
    rig.transform().SetPosition(start + Vec3(0, 0, 1.2f));
    rig.AddComponent<SphereCollider>().radius = 0.5f;

    Run(1);
    // Dying 100 units away from the start makes a return to the start distinguishable from waking
    // up where it died.
    plane.transform().SetPosition(start + Vec3(100, 0, 0));
    health.Damage(3);
    Run(1);  // the death routine
    ASSERT_FALSE(plane.activeSelf());
    RunSeconds(7);  // two looks, 3 s apart, both find the rig there
    EXPECT_FALSE(plane.activeSelf());
    rig.transform().SetPosition(start + Vec3(0, 50, 0));
    // The place is free now, but the next look is due only at 9 s. This brings the time to about
    // 8.9 s, and the next step to about 9.1 s.
    RunSeconds(1.9f);
    EXPECT_FALSE(plane.activeSelf());
    RunSeconds(0.2f);  // the third look, 9 s after the death
    ASSERT_TRUE(plane.activeSelf());
    EXPECT_FLOAT_EQ(health.m_CurrentHealth, 3);
    EXPECT_NEAR(glm::distance(plane.transform().position(), start), 0, 1e-4f);
    EXPECT_NEAR(Angle(plane.transform().rotation(), startRotation), 0, 0.01f);
}

TEST_F(DamageHandlerTest, ARespawnedAircraftKeepsThePointsItHadReached) {
    DamageHandler& health = Aircraft(1, 0);
    health.Respawns = true;
    health.Damage(1);
    Run(1);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 200);
    // The plane has then been back for about 67 s, so a plane worth its first value would pay 100
    // for this kill.
    RunSeconds(70);  // back after 3 s, then flying past the quick-kill minute
    ASSERT_TRUE(health.object().activeSelf());
    health.Damage(1);
    Run(1);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 400) << "the raised 200 again, no new bonus";
}

class PlayerHealthTest : public CombatTest {
protected:
    // The base SetUp has to run too, since it clears the points and the rest of the run's state.
    void SetUp() override {
        CombatTest::SetUp();
        GameObject& rig = world.CreateObject("PlayerRig");
        rig.SetTag("Player");
        hub = &rig.AddComponent<PlayerEventHub>();
        keeper = &Health<PlayerDamageHandler>(rig, 100);
        // The amounts are kept in order of arrival, so a test can check both how many flashes came
        // and how large each was.
        hub->HUDDamageFlash.Register(*hub, [this](float amount) { flashes.push_back(amount); });
    }

    PlayerEventHub* hub = nullptr;
    PlayerDamageHandler* keeper = nullptr;
    std::vector<float> flashes;
};

TEST_F(PlayerHealthTest, TheHubsHealthIsKeptByTheHandlerAndEveryLossFlashesTheHud) {
    EXPECT_FLOAT_EQ(hub->Health.Get(), 100);
    // Health goes both ways: a write to the hub reaches the handler as 100 - 7 = 93, and damage to
    // the handler is read back from the hub as 93 - 3 = 90.
    hub->Health.Set(hub->Health.Get() - 7);
    EXPECT_FLOAT_EQ(keeper->m_CurrentHealth, 93);
    keeper->object().SendMessage("Damage", 3.0f);
    EXPECT_FLOAT_EQ(hub->Health.Get(), 90);
    hub->Health.Set(100);
    EXPECT_EQ(flashes, (std::vector<float>{7, 3})) << "healing does not flash";
}

TEST_F(PlayerHealthTest, TheShipNeverDiesLikeAnAircraft) {
    keeper->DeathReplacement = PlainTemplate("wreck");
    // Takes all 100 health, which would kill an aircraft. The next loss then goes below zero to -7
    // and is not held at 0, and the rig stays active.
    keeper->Damage(100);
    hub->Health.Set(hub->Health.Get() - 7);
    RunSeconds(5);
    EXPECT_FLOAT_EQ(hub->Health.Get(), -7);
    EXPECT_TRUE(keeper->object().activeSelf());
    EXPECT_EQ(CloneCount("wreck"), 0);
    EXPECT_FLOAT_EQ(GlobalSettingInfo::points, 0);
}

}  // namespace
