/*
 * Exercises the player event hub of a rig built afresh for each test: its values, its attempts and
 * its messages. Values such as Pause and Health are set and read back, attempts such as
 * SetWeaponByName report success and are checked against the weapons themselves, and messages are
 * sent to Listener components that record what arrives. The rig belongs to the fixture's world, so
 * a change made through the hub shows in the clock, the inventory and the weapons at once, mostly
 * without a frame being run.
 */
#include "rig_fixture.h"

#include "platform/fps/health_keeper.h"
#include "platform/fps/time_utility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_fps::MakeRig;
using testing_fps::Rig;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class EventHub : public ::testing::Test {
protected:
    World world;
    Rig rig = MakeRig(world);
};

TEST_F(EventHub, PauseRemembersTheTimeScaleAndRestoresIt) {
    TimeUtility::SetTimeScale(world, 0.5f);
    rig.hub->Pause.Set(true);
    EXPECT_TRUE(rig.hub->Pause.Get());
    EXPECT_EQ(world.clock().timeScale(), 0);
    const float frozen = world.clock().time();
    // With the scale at 0 a whole frame adds nothing to the clock, so anything timed by it stands
    // still.
    world.StepFrame(kDt);
    EXPECT_EQ(world.clock().time(), frozen);

    // Pausing again while paused must not make 0 the scale to come back to.
    rig.hub->Pause.Set(true);
    rig.hub->Pause.Set(false);
    EXPECT_FALSE(rig.hub->Pause.Get());
    EXPECT_EQ(world.clock().timeScale(), 0.5f);

    // Resuming when not paused leaves a scale set since alone.
    TimeUtility::SetTimeScale(world, 0.25f);
    rig.hub->Pause.Set(false);
    EXPECT_EQ(world.clock().timeScale(), 0.25f);
}

TEST_F(EventHub, AddAmmoLoadsAtMostTheCapacityAndReplacesTheLoad) {
    ASSERT_TRUE(rig.hub->SetWeaponByName.Try("3Machinegun"));
    EXPECT_EQ(rig.hub->CurrentWeaponAmmoCount.Get(), 400);

    // The gun holds 400, so a result of 300 rather than 700 shows that the load is replaced. The
    // 5000 below is cut to the capacity of 1000.
    EXPECT_TRUE(rig.hub->AddAmmo.Try("3Machinegun", 300));
    EXPECT_EQ(rig.hub->CurrentWeaponAmmoCount.Get(), 300);
    EXPECT_TRUE(rig.hub->AddAmmo.Try("3Machinegun", 5000));
    EXPECT_EQ(rig.hub->CurrentWeaponAmmoCount.Get(), 1000);

    // The other weapon is loaded without being wielded.
    EXPECT_TRUE(rig.hub->AddAmmo.Try("4Gatlinggun", 1500));
    // 1500 is kept whole, so the capacity belongs to each weapon: the machinegun's 1000 would have
    // cut it.
    EXPECT_EQ(rig.gatlinggun->Ammo(), 1500);
    EXPECT_EQ(rig.hub->CurrentWeaponAmmoCount.Get(), 1000);
}

TEST_F(EventHub, AttemptsWithAWeaponTheRigDoesNotHoldFailAndChangeNothing) {
    ASSERT_TRUE(rig.hub->SetWeaponByName.Try("4Gatlinggun"));
    // Names must match exactly: a different case or an added "(Clone)" is refused like a weapon
    // that is not there.
    for (const char* name : {"5Cannon", "", "3machinegun", "3Machinegun(Clone)"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(rig.hub->SetWeaponByName.Try(name));
        EXPECT_FALSE(rig.hub->AddAmmo.Try(name, 10));
        EXPECT_EQ(rig.inventory->wielded(), rig.gatlinggun);
        EXPECT_EQ(rig.machinegun->Ammo(), 400);
        EXPECT_EQ(rig.gatlinggun->Ammo(), 500);
    }
}

TEST_F(EventHub, SetWeaponByNameWieldsThatWeaponAlone) {
    ASSERT_TRUE(rig.hub->SetWeaponByName.Try("4Gatlinggun"));
    EXPECT_EQ(rig.hub->CurrentWeaponAmmoCount.Get(), 500);
    EXPECT_TRUE(rig.gatlinggun->object().activeSelf());
    EXPECT_FALSE(rig.machinegun->object().activeSelf());
    ASSERT_TRUE(rig.hub->SetWeaponByName.Try("3Machinegun"));
    EXPECT_TRUE(rig.machinegun->object().activeSelf());
    EXPECT_FALSE(rig.gatlinggun->object().activeSelf());
}

// Records each message in order of arrival, so a test can tell a missed message from a doubled
// one.
class Listener : public Behaviour {
public:
    std::vector<float> flashes;
    std::vector<std::string> texts;

    // The handlers capture this, so the hub must drop them when the listener is removed. Passing
    // *this as the owner is what ties the two together.
    void Listen(PlayerEventHub& hub) {
        hub.HUDDamageFlash.Register(*this, [this](float v) { flashes.push_back(v); });
        hub.HUDText.Register(*this, [this](const std::string& t) { texts.push_back(t); });
    }
};

TEST_F(EventHub, MessagesReachRegisteredListenersOnlyAndAtOnce) {
    auto& registered = world.CreateObject("Hud").AddComponent<Listener>();
    auto& other = world.CreateObject("Other").AddComponent<Listener>();
    auto& gone = world.CreateObject("Gone").AddComponent<Listener>();
    registered.Listen(*rig.hub);
    gone.Listen(*rig.hub);
    // This listener registered and is then removed. The count of 1 further down shows that its
    // handler went with it.
    world.Destroy(gone.object());
    world.ServeRemovals();

    rig.hub->HUDDamageFlash.Send(2);
    rig.hub->HUDText.Send("Ammo +1000");
    EXPECT_EQ(registered.flashes, std::vector<float>{2});
    EXPECT_EQ(registered.texts, std::vector<std::string>{"Ammo +1000"});
    EXPECT_TRUE(other.flashes.empty());
    EXPECT_EQ(rig.hub->HUDDamageFlash.listenerCount(), 1u);

    // Registering twice keeps one listener; after unregistering nothing arrives.
    registered.Listen(*rig.hub);
    // A doubled registration would record {2, 0, 0} here.
    rig.hub->HUDDamageFlash.Send(0);
    EXPECT_EQ(registered.flashes, (std::vector<float>{2, 0}));
    rig.hub->HUDDamageFlash.Unregister(registered);
    rig.hub->HUDDamageFlash.Send(1);
    EXPECT_EQ(registered.flashes, (std::vector<float>{2, 0}));
}

TEST_F(EventHub, AListenerMayUnregisterItselfWhileBeingTold) {
    auto& a = world.CreateObject("A").AddComponent<Listener>();
    auto& b = world.CreateObject("B").AddComponent<Listener>();
    // This handler removes its own entry while Send is still going through the listeners. The
    // listener registered after it must not be skipped, so b has to receive both 3 and 4.
    rig.hub->HUDDamageFlash.Register(a, [&](float) { rig.hub->HUDDamageFlash.Unregister(a); });
    b.Listen(*rig.hub);
    rig.hub->HUDDamageFlash.Send(3);
    rig.hub->HUDDamageFlash.Send(4);
    EXPECT_EQ(b.flashes, (std::vector<float>{3, 4}));
    EXPECT_EQ(rig.hub->HUDDamageFlash.listenerCount(), 1u);
}

// Stands in for a component that owns the health, starting at 40 so that it differs from the hub's
// own 100.
class Keeper : public Behaviour, public HealthKeeper {
public:
    float health = 40;
    float CurrentHealth() override { return health; }
    void SetCurrentHealth(float h) override { health = h; }
};

TEST_F(EventHub, HealthIsThePlainValueWithoutAKeeperAndMayGoBelowZero) {
    EXPECT_EQ(rig.hub->Health.Get(), 100);
    rig.hub->Health.Set(1);
    // 1 - 7 gives -6, and the hub stores it without clamping at 0.
    rig.hub->Health.Set(rig.hub->Health.Get() - 7);
    EXPECT_EQ(rig.hub->Health.Get(), -6);
}

TEST_F(EventHub, HealthReadsAndWritesTheRigsKeeper) {
    // The keeper joins a rig that is already built, and the hub reads it at once. The later change
    // to 37 is made behind the hub's back, so Get must ask the keeper each time and not return a
    // stored copy.
    auto& keeper = rig.root->AddComponent<Keeper>();
    EXPECT_EQ(rig.hub->Health.Get(), 40);
    rig.hub->Health.Set(100);
    EXPECT_EQ(keeper.health, 100);
    keeper.health = 37;
    EXPECT_EQ(rig.hub->Health.Get(), 37);
}

}  // namespace
