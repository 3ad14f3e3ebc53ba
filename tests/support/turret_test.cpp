/*
 * Tests the gun turrets and the spinning barrels by stepping a world and counting shots, turns and
 * chosen targets. Range serves the turrets that hunt player rigs: it places rigs and a mount whose
 * shooter has no pause between rounds, so firing or not firing in a frame shows the turret's
 * state. KitMount does the same for AITurret, which picks targets by tag and fires launchers.
 * Barrels holds the mouse button and measures the turn of a single frame. Much of the timing is
 * counted in frames, so an added step can move a check into another phase.
 */
#include "common/plain_template.h"
#include "common/ticks.h"

#include "support/ai_turret.h"
#include "support/chopper_ai_turret.h"
#include "support/flighter_ai_turret.h"
#include "support/simple_ai_turret.h"
#include "support/spin_muzzle.h"

#include "platform/core/blueprint.h"
#include "platform/core/world.h"
#include "platform/flight/weapon_controller.h"
#include "platform/flight/weapon_launcher.h"
#include "platform/fps/shooter.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace engine;
using testing_common::PlainTemplate;
using namespace game;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A gun mount at the origin facing +z with a shooter that fires on every attempt, and player
// rigs to find.
struct Range {
    World world;

    // The default layer is the one on which the scan finds players; the scan test below shows that
    // rigs on 0, 29 and 31 are passed over.
    GameObject& AddRig(Vec3 position, int layer = 30) {
        GameObject& rig = world.CreateObject("Rig");
        rig.SetTag("Player");
        rig.SetLayer(layer);
        rig.transform().SetPosition(position);
        rig.AddComponent<SphereCollider>().radius = 1.5f;
        return rig;
    }

    // Configures the shooter that the turret brings along. The missing shooter is reported with
    // EXPECT and an if, because ASSERT returns without a value and cannot be used in a function
    // that returns a reference.
    template <class Turret>
    Turret& AddTurret(GameObject* parent = nullptr) {
        GameObject& mount = world.CreateObject("Gun");
        if (parent) {
            mount.transform().SetParent(&parent->transform(), false);
        }
        auto& turret = mount.AddComponent<Turret>();
        turret.WakeInterval = 0.5f;
        Shooter* shooter = mount.GetComponent<Shooter>();
        EXPECT_NE(shooter, nullptr) << "the turret brings its shooter";
        if (shooter) {
            shooter->roundTemplate = PlainTemplate("bullet_player");
            shooter->fireInterval = 0;
            shooter->infiniteAmmo = true;
        }
        return turret;
    }

    void Run(float seconds) {
        // Rounded, not cut off, because a quotient such as 0.75 / kDt may come out a hair under 45
        // in floating point and would lose a frame.
        for (int frames = static_cast<int>(std::lround(seconds / kDt)); frames > 0; --frames) {
            world.StepFrame(kDt);
        }
    }

    static int Shots(const Behaviour& turret) {
        // Counts the first Shooter on the object only; a second one has to be asked directly.
        return turret.object().GetComponent<Shooter>()->shotsFired();
    }

    // Asking costs a frame: each call moves the world on by 1/60 s, which counts towards the
    // timing of later checks.
    bool FiresNextFrame(const Behaviour& turret) {
        const int before = Shots(turret);
        world.StepFrame(kDt);
        return Shots(turret) > before;
    }
};

TEST(FlighterAITurret, AttacksOnlyBeyondThirtyUnitsAndInFrontOfTheMount) {
    struct Case {
        const char* name;
        Vec3 rig;
        bool attacks;
    };
    const Case cases[] = {
        {"exactly 30 units ahead", {18, 0, 24}, false},
        {"abeam", {40, 0, 0}, false},
        {"behind", {0, 0, -40}, false},
        {"30.01 units ahead", Vec3(18, 0, 24) * (30.01f / 30), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range range;
        range.AddRig(c.rig);
        auto& turret = range.AddTurret<FlighterAITurret>();
        // Long enough for the first wake call, due soon after the interval of 0.5 s, and some
        // frames of attack after it.
        range.Run(0.75f);
        EXPECT_EQ(Range::Shots(turret) > 0, c.attacks);
        EXPECT_EQ(Angle(turret.transform().rotation(), Identity()) > 0.1f, c.attacks);
    }
}

TEST(FlighterAITurret, FiresEveryShooterOnItsObject) {
    Range range;
    range.AddRig({0, 0, 50});
    auto& turret = range.AddTurret<FlighterAITurret>();
    auto& second = turret.object().AddComponent<Shooter>();
    second.roundTemplate = PlainTemplate("bullet_player");
    second.fireInterval = 0;
    range.Run(0.75f);
    EXPECT_GT(Range::Shots(turret), 0);
    // Neither shooter has to wait between rounds, so equal counts mean that both were fired on the
    // same frames.
    EXPECT_EQ(second.shotsFired(), Range::Shots(turret));
}

TEST(SimpleAITurret, AttacksOnlyWithinSixtyDegreesOfItsParentsNose) {
    struct Case {
        float parentYaw;
        bool attacks;
    };
    for (const Case c : {Case{70, false}, Case{50, true}}) {
        SCOPED_TRACE(c.parentYaw);
        Range range;
        // The rig is straight along +z from the gun, so the parent's yaw is itself the angle
        // between nose and target: 70 falls outside the cone of 60 and 50 inside.
        range.AddRig({0, 0, 31});
        GameObject& plane = range.world.CreateObject("Plane");
        plane.transform().SetRotation(Euler(0, c.parentYaw, 0));
        auto& turret = range.AddTurret<SimpleAITurret>(&plane);
        const Quat start = turret.transform().rotation();
        range.Run(0.75f);
        EXPECT_EQ(Range::Shots(turret) > 0, c.attacks);
        EXPECT_EQ(Angle(turret.transform().rotation(), start) > 0.1f, c.attacks);
        // The gun turns by itself; the aircraft carrying it must keep its heading.
        EXPECT_FLOAT_EQ(Angle(plane.transform().rotation(), Euler(0, c.parentYaw, 0)), 0);
    }
}

TEST(EnemyTurretScan, FindsOnlyPlayerVolumesOnTheirOwnLayer) {
    struct Case {
        int layer;
        bool found;
    };
    for (const Case c : {Case{30, true}, Case{29, false}, Case{0, false}, Case{31, false}}) {
        SCOPED_TRACE(c.layer);
        Range range;
        GameObject& rig = range.AddRig({0, 0, 40}, c.layer);
        auto& turret = range.AddTurret<ChopperAITurret>();
        range.world.StepFrame(kDt);
        Transform* found = turret.ScanForLocalPlayer();
        EXPECT_EQ(found, c.found ? &rig.transform() : nullptr);
    }
}

TEST(EnemyTurretScan, SkipsAPlayerHiddenBelowTheLineToAPointAboveItsOrigin) {
    Range range;
    GameObject& hidden = range.AddRig({0, 0, 40});
    GameObject& open = range.AddRig({40, 0, 0});
    // Halfway to the hidden rig the line to 1 unit above its origin is 0.5 high; the line to its
    // origin would pass under this wall.
    GameObject& wall = range.world.CreateObject("Wall");
    wall.transform().SetPosition({0, 0.5f, 20});
    // The wall reaches from 0.3 to 0.7 in height, around the 0.5 at which the sight line crosses
    // it. The line to the other rig runs along x and does not come near it.
    wall.AddComponent<BoxCollider>().size = {10, 0.4f, 1};
    auto& turret = range.AddTurret<ChopperAITurret>();
    EXPECT_EQ(turret.ScanForLocalPlayer(), nullptr) << "before its start-up a turret sees nothing";
    range.world.StepFrame(kDt);
    EXPECT_EQ(turret.ScanForLocalPlayer(), &open.transform());
    wall.SetActive(false);
    // Both rigs are 40 away. That the answer changes when the wall goes shows that the wall, not
    // the rig's place, had ruled it out.
    EXPECT_EQ(turret.ScanForLocalPlayer(), &hidden.transform());
}

TEST(ChopperAITurret, AttacksForOneIntervalAndRestsForTheNextUnlessItsTimerIsPaused) {
    Range range;
    range.AddRig({0, 0, 20});
    auto& turret = range.AddTurret<ChopperAITurret>();
    // Wake calls come about every 0.52 s: searching, attacking, resting, attacking.
    range.Run(0.25f);
    // With wake calls near 0.52, 1.04 and 1.56 s, the four checks fall at about 0.27, 0.78, 1.30
    // and 1.82 s, each well inside its phase.
    EXPECT_FALSE(range.FiresNextFrame(turret));
    range.Run(0.5f);
    EXPECT_TRUE(range.FiresNextFrame(turret));
    range.Run(0.5f);
    EXPECT_FALSE(range.FiresNextFrame(turret));
    range.Run(0.5f);
    EXPECT_TRUE(range.FiresNextFrame(turret));

    turret.object().SendMessage("PauseTimer", true);
    range.Run(1.0f);
    EXPECT_TRUE(range.FiresNextFrame(turret)) << "no wake call drops the target";
    turret.object().SendMessage("PauseTimer", false);
    // Enough time for the resumed timer to make a wake call, which ends the attack and begins a
    // rest.
    range.Run(0.4f);
    EXPECT_FALSE(range.FiresNextFrame(turret));
}

TEST(ChopperAITurret, ADestroyedTargetEndsTheAttackAtOnce) {
    Range range;
    GameObject& rig = range.AddRig({0, 0, 20});
    auto& turret = range.AddTurret<ChopperAITurret>();
    range.Run(0.75f);
    ASSERT_TRUE(range.FiresNextFrame(turret));
    range.world.Destroy(rig);
    // This is only about 0.8 s in, while the attack would last until about 1.04 s, so the silence
    // comes from the loss of the target and not from a wake call.
    range.world.StepFrame(kDt);
    EXPECT_FALSE(range.FiresNextFrame(turret));
}

// A mount with one launcher that fires on every launch.
struct KitMount {
    World world{7};
    GameObject& mount = world.CreateObject("Mount");
    WeaponController& weapons = mount.AddComponent<WeaponController>();
    WeaponLauncher* launcher = nullptr;
    // Must stay the last member: AddTurret uses the world, mount and weapons, and sets launcher,
    // whose nullptr initialiser would wipe the pointer again if it ran afterwards.
    AITurret& turret;

    KitMount() : turret(AddTurret()) {}

    AITurret& AddTurret() {
        GameObject& rail = world.CreateObject("Rail");
        rail.transform().SetParent(&mount.transform(), false);
        launcher = &rail.AddComponent<WeaponLauncher>();
        launcher->roundTemplate = PlainTemplate("rocket");
        launcher->fireInterval = 0;
        launcher->infiniteAmmo = true;
        // The launcher is entered in the list by hand, before the turret is added to the mount.
        weapons.WeaponLists.emplace_back(launcher);
        return mount.AddComponent<AITurret>();
    }

    GameObject& AddTarget(Vec3 position, const std::string& tag = "Enemy") {
        GameObject& target = world.CreateObject(tag);
        target.SetTag(tag);
        target.transform().SetPosition(position);
        return target;
    }
};

TEST(AITurret, LaunchesOnlyWhileTheTargetLiesStrictlyWithinItsNarrowCone) {
    struct Case {
        float dot;
        bool launches;
    };
    for (const Case c : {Case{0.901f, true}, Case{0.899f, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.dot);
        KitMount kit;
        // Keeps the mount from turning towards the target, which would change the dot product
        // between the two frames.
        kit.turret.m_lookRotationSpeed = 0;
        // A unit vector whose z is the wanted dot product with the mount's +z, put 100 away. For
        // 0.901 it gives (43.4, 0, 90.1), about 25.7 degrees off the axis, and for 0.899 about
        // 26.0.
        kit.AddTarget(Vec3(std::sqrt(1 - c.dot * c.dot), 0, c.dot) * 100.0f);
        kit.world.StepFrame(kDt);
        EXPECT_EQ(kit.launcher->shotsFired(), 0) << "nothing is fired on the frame of choosing";
        kit.world.StepFrame(kDt);
        EXPECT_EQ(kit.launcher->shotsFired() > 0, c.launches);
    }
}

TEST(AITurret, KeepsItsTargetForThreeSecondsExactlyThenChoosesAfresh) {
    constexpr double kStep = 0.25;  // ticks sped up to a quarter second: game times stay exact
    KitMount kit;
    kit.world.clock().SetTimeScale(static_cast<float>(kStep / Clock::kTick));
    GameObject& first = kit.AddTarget({0, 0, 50});
    kit.world.StepFrame(Clock::kTick);
    ASSERT_EQ(kit.turret.currentTarget(), &first);
    const float chosenAt = kit.world.clock().time();
    GameObject& nearer = kit.AddTarget({0, 0, 10});
    // Twelve steps of a quarter second, which binary floats hold exactly, end right at three
    // seconds. The target is still kept there, dropped one step later and replaced on the step
    // after that.
    while (kit.world.clock().time() < chosenAt + 3) {
        kit.world.StepFrame(Clock::kTick);
    }
    EXPECT_EQ(kit.turret.currentTarget(), &first);
    kit.world.StepFrame(Clock::kTick);
    EXPECT_EQ(kit.turret.currentTarget(), nullptr);
    kit.world.StepFrame(Clock::kTick);
    EXPECT_EQ(kit.turret.currentTarget(), &nearer);
}

TEST(AITurret, TakesTheNearestObjectOfTheLastTagThatHasAny) {
    KitMount kit;
    GameObject& nearEnemy = kit.AddTarget({0, 0, 10});
    kit.AddTarget({0, 0, 20});
    kit.world.StepFrame(kDt);
    EXPECT_EQ(kit.turret.currentTarget(), &nearEnemy);

    // Each later tag with objects overrides the earlier ones: the enemy at 20 loses to the bomber
    // at 60, and the empty "Ship" leaves that choice standing.
    kit.turret.TargetTag = {"Enemy", "Bomber", "Ship"};
    kit.AddTarget({0, 0, 100}, "Bomber");
    GameObject& nearBomber = kit.AddTarget({0, 0, 60}, "Bomber");
    kit.world.Destroy(nearEnemy);
    // Carries out the removal now, so that the next frame finds the old target gone and chooses
    // again without waiting out its three seconds.
    kit.world.ServeRemovals();
    kit.world.StepFrame(kDt);
    EXPECT_EQ(kit.turret.currentTarget(), &nearBomber) << "chosen at once, though farther";
}

TEST(AITurret, WithoutLaunchersItAimsButFiresNothing) {
    World world;
    GameObject& mount = world.CreateObject("Mount");
    auto& turret = mount.AddComponent<AITurret>();
    ASSERT_NE(mount.GetComponent<WeaponController>(), nullptr);
    world.CreateObject("Enemy").SetTag("Enemy");
    // Square to the mount's facing, so that aiming has a quarter turn to make.
    world.Find("Enemy")->transform().SetPosition({50, 0, 0});
    for (int i = 0; i < 120; ++i) {
        world.StepFrame(kDt);
    }
    EXPECT_EQ(turret.currentWeaponIndex(), 0);
    EXPECT_GT(Angle(mount.transform().rotation(), Identity()), 1);
}

struct Barrels {
    World world;
    SpinMuzzle& spin = world.CreateObject("Barrels").AddComponent<SpinMuzzle>();

    void Hold(bool held) { world.input().SetMouseButton(0, held); }
    // The turn of the barrels about their axis in one frame step of `gameSeconds`.
    float TurnOfAFrame(double gameSeconds) {
        const Quat before = spin.transform().rotation();
        testing_common::OneStepOf(world, gameSeconds);
        return Angle(before, spin.transform().rotation());
    }
};

TEST(SpinMuzzle, HoldingFireThroughHalfASecondFrameSpinsUpAtOnce) {
    Barrels barrels;
    barrels.Hold(true);
    // The turn equals rotationSpeed itself, 100 degrees in the frame and not 100 times 0.5: the
    // speed is an angle per frame.
    EXPECT_NEAR(barrels.TurnOfAFrame(0.5), 100, 1e-3f);
    EXPECT_FLOAT_EQ(barrels.spin.rotationSpeed, 100);
}

TEST(SpinMuzzle, ReleasedBarrelsRunDownByAFactorPerFrameUntilALongFrameStopsThem) {
    Barrels barrels;
    barrels.Hold(true);
    testing_common::OneStepOf(barrels.world, 0.5);
    barrels.Hold(false);
    float expected = 100;
    for (int frame = 0; frame < 5; ++frame) {
        // At 60 frames a second the factor is 0.95, giving turns of 95, 90.25, 85.7 and so on.
        // Another 300 frames leave about 0.00002, small but not zero.
        expected *= 1 - 3 * kDt;
        EXPECT_NEAR(barrels.TurnOfAFrame(kDt), expected, 1e-3f);
    }
    for (int frame = 0; frame < 300; ++frame) {
        barrels.world.StepFrame(kDt);
    }
    EXPECT_GT(barrels.spin.rotationSpeed, 0) << "ever smaller turns";
    EXPECT_LT(barrels.spin.rotationSpeed, 1e-3f);
    // A frame of 1/3 s makes the factor 1 - 3 / 3 = 0, which stops the barrels outright.
    EXPECT_FLOAT_EQ(barrels.TurnOfAFrame(1.0 / 3), 0);
    EXPECT_FLOAT_EQ(barrels.spin.rotationSpeed, 0);
}

TEST(SpinMuzzle, KeepsItsSpeedWhileGameTimeStandsStill) {
    Barrels barrels;
    barrels.Hold(true);
    for (int frame = 0; frame < 30; ++frame) {
        barrels.world.StepFrame(kDt);
    }
    const float speed = barrels.spin.rotationSpeed;
    barrels.Hold(false);
    // With no game time the factor is 1, so releasing the button takes nothing off the speed, and
    // the barrels still make a full frame's turn.
    EXPECT_NEAR(barrels.TurnOfAFrame(0), speed, 1e-3f);
    EXPECT_FLOAT_EQ(barrels.spin.rotationSpeed, speed);
}

}  // namespace
