/*
 * Plays an input script against a loaded scene and checks the rounds that leave the gun, the reach
 * of the aim and what a turret's queries find. SetUp registers the component types, loads the
 * scene, installs the script as the world's input feeder and looks up the player's hub and camera.
 * The tests then step frames or turn the camera, and compare new round objects, ammunition counts
 * and physics hits with the gun's own settings.
 */
#include "platform/core/input_script.h"
#include "platform/core/resources.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"
#include "platform/fps/fps_components.h"
#include "platform/fps/inventory.h"
#include "platform/fps/player_event_hub.h"
#include "platform/fps/rig_camera.h"
#include "platform/fps/shooter.h"
#include "platform/fps/weapon.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_components.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The rig template at its mount, driven by a script that holds "Fire1" from 0.5 s to 2.5 s
// while aiming right, then up.
class FiringRange : public ::testing::Test {
protected:
    void SetUp() override {
        // The component types must be known before the scene file that uses them is loaded.
        RegisterPhysicsComponents();
        RegisterFpsComponents();
        RegisterRenderComponents();  // the rounds carry tracers
        world.resources().AddAssetDir(GUNNER_SOURCE_ASSETS);
        const LoadResult loaded = world.scenes().LoadFile(FPS_TEST_DATA "/firing_range.json");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the hub
        // and camera without checking them again.
        ASSERT_TRUE(loaded.ok) << loaded.error;
        std::string error;
        script = InputScript::Load(FPS_TEST_DATA "/firing_range_input.json", error);
        ASSERT_TRUE(script) << error;
        world.SetInputFeeder([this](World& w) { script->Apply(w); });

        GameObject* rig = world.FindWithTag("Player");
        ASSERT_NE(rig, nullptr);
        hub = rig->GetComponent<PlayerEventHub>();
        camera = rig->GetComponentInChildren<RigCamera>();
        ASSERT_TRUE(hub && camera);
    }

    struct Shot {
        float time;
        Vec3 aim;  // the muzzle's forward when it fired
    };

    World world;
    std::optional<InputScript> script;
    PlayerEventHub* hub = nullptr;
    RigCamera* camera = nullptr;
};

TEST_F(FiringRange, TheShippedGunTurnsAFullCircleSoItReachesAircraftBehindTheShip) {
    // 175 + 20 = 195 passes 180 and wraps to 195 - 360 = -165. That is 15 degrees off straight
    // behind, which the 16 degree limit below allows.
    camera->Turn(175, 0);
    camera->Turn(20, 0);
    EXPECT_NEAR(camera->yaw, -165, 1e-3f);
    EXPECT_LT(Angle(camera->aimDirection(), -camera->transform().parent()->forward()), 16);
}

TEST_F(FiringRange, HoldingFire1WhileAimingFiresAtTheIntervalOneRoundAShot) {
    world.StepFrame(kDt);
    Shooter* gun = world.FindWithTag("Player")->GetComponent<Inventory>()->wielded()->gun();
    ASSERT_NE(gun, nullptr);
    const Transform& muzzle = gun->muzzleTransform();
    EXPECT_NEAR(glm::distance(world.Find("Ship/GunMount")->transform().position(),
                              world.FindWithTag("Player")->transform().position()),
                0, 1e-4f);

    // Addresses of rounds already counted, so that a round alive for many frames is measured only
    // in the frame it appears.
    std::set<const GameObject*> seen;
    std::vector<Shot> shots;
    std::vector<Ref<GameObject>> rounds;
    // 200 frames are about 3.3 s: the hold ends at 2.5 s and the last rounds get some 0.8 s to fly
    // clear.
    for (int frame = 0; frame < 200; ++frame) {
        const int ammoBefore = hub->CurrentWeaponAmmoCount.Get();
        world.StepFrame(kDt);
        int fresh = 0;
        for (GameObject* o : world.objects()) {
            if (o->name() != "bullet(Clone)" || !seen.insert(o).second) {
                continue;
            }
            ++fresh;
            // Where and how it leaves: at the muzzle, along the aim, at the muzzle speed.
            EXPECT_NEAR(glm::distance(o->transform().position(), muzzle.position()), 0, 1e-3f);
            // 1.42 is just over the square root of 2, so a round may be off by the full spread on
            // two perpendicular axes at once.
            EXPECT_LE(Angle(o->transform().forward(), muzzle.forward()), gun->spread * 1.42f);
            const Vec3 v = o->GetComponent<PhysicsBody>()->velocity();
            EXPECT_NEAR(glm::length(v), gun->muzzleSpeed, 1e-2f);
            EXPECT_LT(Angle(v, o->transform().forward()), 0.05f);
            shots.push_back({world.clock().time(), muzzle.forward()});
            rounds.emplace_back(o);
        }
        // Holds in frames without a shot too: both sides are then zero.
        EXPECT_EQ(ammoBefore - hub->CurrentWeaponAmmoCount.Get(), fresh) << "frame " << frame;
    }

    // Held from 0.5 s to 2.5 s of real frame time: shots only then, one per interval.
    ASSERT_GE(shots.size(), 2u);
    EXPECT_GE(shots.front().time, 0.5f - 1e-4f);
    EXPECT_LE(shots.back().time, 2.5f + kDt);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        // A shot can only come on a frame, so a gap may run over the interval, but by less than
        // one frame.
        const float gap = shots[i].time - shots[i - 1].time;
        EXPECT_GE(gap, gun->fireInterval - 1e-4f);
        EXPECT_LT(gap, gun->fireInterval + kDt);
    }
    EXPECT_NEAR(static_cast<float>(shots.size()), 2.0f / gun->fireInterval, 2);

    // The aim moved right, then up, and the later rounds went where it pointed.
    EXPECT_GT(camera->yaw, 10);
    EXPECT_GT(camera->pitch, 10);
    EXPECT_GT(Angle(shots.front().aim, shots.back().aim), 20);

    // The rounds flew off: none is still at the muzzle, and none hit the rig itself.
    for (const Ref<GameObject>& r : rounds) {
        ASSERT_TRUE(r);
        EXPECT_GT(glm::distance(r->transform().position(), muzzle.position()), 50);
        EXPECT_NEAR(glm::length(r->GetComponent<PhysicsBody>()->velocity()), gun->muzzleSpeed,
                    1e-2f);
    }
}

TEST_F(FiringRange, EnemyTurretsFindTheRigOnTheLocalPlayerLayerAndSeeIt) {
    world.StepFrame(kDt);
    GameObject& rig = *world.FindWithTag("Player");
    const Vec3 at = rig.transform().position();
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    // The centre is about 72 units from the rig (40 up, 60 along z), well inside the radius of
    // 100, and only layer 30 is searched.
    const std::vector<Collider*> found =
        physics.OverlapSphere(at + Vec3(0, 40, 60), 100, LayerBit(30));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(&found.front()->object(), &rig);
    RaycastHit hit;
    // The line ends 1 unit above the rig's origin; scenery in between would be reported in place
    // of the rig and fail the next check.
    ASSERT_TRUE(physics.Linecast(at + Vec3(0, 40, 60), at + Vec3(0, 1, 0), hit));
    EXPECT_EQ(&hit.collider->object(), &rig);
}

}  // namespace
