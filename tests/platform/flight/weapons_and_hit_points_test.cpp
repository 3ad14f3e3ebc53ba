/*
 * Checks launching weapons by index and the way a death is reported. The Launchers fixture hangs
 * two launchers under one controller, and its tests launch through that controller, then read the
 * shot counts and ammunition of each launcher. The hit point tests damage an object directly and
 * let a listener on the same object record who killed it. Removals are served explicitly, so the
 * state just after death can be read before the object goes.
 */
#include "common/plain_template.h"

#include "platform/core/world.h"
#include "platform/flight/death_listener.h"
#include "platform/flight/hit_point_manager.h"
#include "platform/flight/weapon_controller.h"
#include "platform/flight/weapon_launcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;
using testing_common::PlainTemplate;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Launchers : public ::testing::Test {
protected:
    // Builds two rails, index 0 firing "rocket" and index 1 "bomb", each with two rounds and a 0.5
    // s delay, then runs one frame before the test body starts.
    Launchers() {
        GameObject& mount = world.CreateObject("Mount");
        controller = &mount.AddComponent<WeaponController>();
        for (const char* name : {"rocket", "bomb"}) {
            GameObject& rail = world.CreateObject(std::string(name) + "Rail");
            rail.transform().SetParent(&mount.transform(), false);
            auto& launcher = rail.AddComponent<WeaponLauncher>();
            launcher.roundTemplate = PlainTemplate(name);
            launcher.fireInterval = 0.5f;
            launcher.ammo = 2;
            controller->WeaponLists.emplace_back(launcher);
        }
        world.StepFrame(kDt);
    }
    WeaponLauncher& launcher(int i) { return *controller->WeaponLists[i]; }

    World world;
    WeaponController* controller = nullptr;
};

TEST_F(Launchers, LaunchRecordsTheIndexAndFiresThatLauncher) {
    controller->LaunchWeapon(1);
    EXPECT_EQ(controller->CurrentWeapon, 1);
    EXPECT_EQ(launcher(1).shotsFired(), 1);
    EXPECT_EQ(launcher(0).shotsFired(), 0);
    EXPECT_NE(world.Find("bomb(Clone)"), nullptr);
}

TEST_F(Launchers, AnIndexWithNoLauncherDoesNothing) {
    controller->LaunchWeapon(1);
    // Index 2 now exists but holds no launcher, 3 and 100 lie past the end and -1 before the
    // start. CurrentWeapon must stay 1 from the first launch, so a failed launch may not record
    // its index.
    controller->WeaponLists.emplace_back(nullptr);
    for (int index : {2, 3, 100, -1}) {
        SCOPED_TRACE(index);
        controller->LaunchWeapon(index);
        EXPECT_EQ(controller->CurrentWeapon, 1);
        EXPECT_EQ(launcher(0).shotsFired() + launcher(1).shotsFired(), 1);
    }
    controller->WeaponLists.clear();
    controller->LaunchWeapon(0);
    EXPECT_EQ(controller->CurrentWeapon, 1);
}

TEST_F(Launchers, EachLauncherKeepsItsOwnFireDelayAndAmmunition) {
    controller->LaunchWeapon(0);
    // No frame runs between these calls, so no time passes and the 0.5 s delay still blocks this
    // launcher.
    controller->LaunchWeapon(0);  // within its delay
    controller->LaunchWeapon(1);  // the other launcher is ready
    EXPECT_EQ(launcher(0).shotsFired(), 1);
    EXPECT_EQ(launcher(1).shotsFired(), 1);
    // 120 frames are 2 s with a launch tried in each. The second round leaves once 0.5 s have
    // passed; a third would be due at about 1 s, but the launcher began with two.
    for (int i = 0; i < 120; ++i) {
        world.StepFrame(kDt);
        controller->LaunchWeapon(0);
    }
    EXPECT_EQ(launcher(0).shotsFired(), 2);  // then its two rounds are spent
    EXPECT_EQ(launcher(0).ammo, 0);
}

class Obituary : public Behaviour, public DeathListener {
public:
    std::vector<GameObject*> killers;
    void OnDead(GameObject* killer) override { killers.push_back(killer); }
};

TEST(HitPoints, DeathIsToldOnceWithTheKillerAndLaterDamageIsIgnored) {
    World world;
    GameObject& plane = world.CreateObject("Plane");
    auto& hp = plane.AddComponent<HitPointManager>();
    hp.hitPoints = 50;
    hp.deathEffect = PlainTemplate("wreck");
    auto& obituary = plane.AddComponent<Obituary>();
    GameObject& gunner = world.CreateObject("Gunner");
    GameObject& other = world.CreateObject("Other");

    hp.ApplyDamage(20, &other);
    EXPECT_EQ(hp.hitPoints, 30);
    EXPECT_TRUE(obituary.killers.empty());
    hp.ApplyDamage(30, &gunner);
    // The first two hits take 50 to 30 and then to 0, which is the death. This third hit must
    // neither push the points below 0 nor add a second killer.
    hp.ApplyDamage(30, &other);
    EXPECT_TRUE(hp.dead());
    EXPECT_EQ(hp.hitPoints, 0);
    EXPECT_EQ(obituary.killers, std::vector<GameObject*>{&gunner});
    EXPECT_NE(world.Find("wreck(Clone)"), nullptr);

    // The plane is still there after its death, since the removal waits for ServeRemovals. The Ref
    // does not keep it alive and tests false once it is gone.
    Ref<GameObject> kept(plane);
    world.ServeRemovals();
    EXPECT_FALSE(kept);
}

TEST(HitPoints, AKillWithoutAttackerTellsNoKillerAndCanLeaveTheObject) {
    World world;
    GameObject& ship = world.CreateObject("Ship");
    auto& hp = ship.AddComponent<HitPointManager>();
    hp.hitPoints = 5;
    hp.removeOnDeath = false;
    auto& obituary = ship.AddComponent<Obituary>();
    // 20 damage against 5 points kills outright. The listener is still told, once, with a null
    // killer, so a listener must be ready for null.
    hp.ApplyDamage(20, nullptr);
    world.ServeRemovals();
    // The braces make a list with one null entry, not an empty list, so this proves that the call
    // was made.
    EXPECT_EQ(obituary.killers, std::vector<GameObject*>{nullptr});
    EXPECT_TRUE(ship.inWorld());
}

}  // namespace
