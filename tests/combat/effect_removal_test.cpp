/*
 * Tests when effect objects remove themselves and what AutoDestroy does at its start. The timing
 * tests build an effect in the fixture's world, hold it through a Ref, which turns false once the
 * object is gone, and let the clock run to either side of the expected moment. The Ref has to be
 * taken before the clock runs, because the plain reference or pointer must not be used after the
 * removal.
 */
#include "combat/auto_destroy.h"
#include "combat/time_killer.h"
#include "combat_fixture.h"

#include "platform/audio/audio_emitter.h"

#include <glm/geometric.hpp>

using namespace engine;
using namespace testing_combat;
using game::AutoDestroy;
using game::TimeKiller;

namespace {

using EffectRemovalTest = CombatTest;

TEST_F(EffectRemovalTest, ATimeOutOfZeroRemovesTheEffectAtTheFirstServiceAfterItsStart) {
    GameObject& effect = world.CreateObject("flash");
    effect.AddComponent<AutoDestroy>().m_TimeOut = 0;
    Ref<GameObject> ref = &effect;
    Run(1);
    EXPECT_FALSE(ref);
}

TEST_F(EffectRemovalTest, TheEffectGoesAfterItsTimeOutTakingOrLeavingItsChildren) {
    for (const bool detach : {false, true}) {
        GameObject& effect = world.CreateObject("splash");
        effect.transform().SetPosition(Vec3(5, 0, 5));
        auto& removal = effect.AddComponent<AutoDestroy>();
        removal.m_TimeOut = 2;
        removal.m_DetachChildren = detach;
        GameObject& child = world.CreateObject("smoke");
        child.transform().SetParent(&effect.transform(), false);
        // Puts the child at (5, 0, 5) + (0, 3, 0) = (5, 3, 5) in the world, the place it must keep
        // once it is detached.
        child.transform().SetLocalPosition(Vec3(0, 3, 0));
        Ref<GameObject> effectRef = &effect;
        Ref<GameObject> childRef = &child;

        // 1.95 s is just short of the 2 s time-out and the next 0.1 s leads to 2.05 s, so the
        // removal is pinned to a narrow window rather than to an exact frame.
        RunSeconds(1.95f);
        EXPECT_TRUE(effectRef);
        RunSeconds(0.1f);
        EXPECT_FALSE(effectRef);
        ASSERT_EQ(static_cast<bool>(childRef), detach) << "detach " << detach;
        if (detach) {
            EXPECT_EQ(childRef->transform().parent(), nullptr);
            EXPECT_NEAR(glm::distance(childRef->transform().position(), Vec3(5, 3, 5)), 0, 1e-4f);
        }
    }
}

TEST_F(EffectRemovalTest, ASplashPlaysItsWaterSoundFadingLinearlyWithDistance) {
    GameObject& effect = world.CreateObject("splash");
    auto& audio = effect.AddComponent<AudioEmitter>();
    effect.AddComponent<AutoDestroy>().m_WaterSoundFX = Clip("water", 3);
    Run(1);
    EXPECT_EQ(audio.clip->name(), "water");
    EXPECT_TRUE(audio.isPlaying());
    EXPECT_EQ(audio.rolloff, AudioRolloff::Linear);
    EXPECT_TRUE(audio.playOnCreate);
}

TEST_F(EffectRemovalTest, AReactivatedTimeKillerKeepsItsFirstRemovalRequest) {
    GameObject& effect = world.CreateObject("spark");
    effect.SetActive(false);
    // Set while the object is inactive, so the activation that starts the clock already finds 2
    // here.
    effect.AddComponent<TimeKiller>().lifeTime = 2;
    effect.SetActive(true);
    Ref<GameObject> ref = &effect;
    RunSeconds(1);
    effect.SetActive(false);
    RunSeconds(0.5f);
    effect.SetActive(true);  // asks for removal 2 s from now as well
    // Since the first activation 1 + 0.5 + 0.45 = 1.95 s have passed, and 2.05 s after the next
    // run. A clock that paused while inactive would then stand at 1.55 s and a restarted one at
    // 0.55 s, so only the first request can explain the removal.
    RunSeconds(0.45f);
    EXPECT_TRUE(ref);
    RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(EffectRemovalTest, ATimeKillerStoredInactiveStartsItsClockWhenItsCloneComesAlive) {
    auto blueprint = std::make_shared<Blueprint>("debris");
    GameObject& prototype = blueprint->AddObject("debris");
    prototype.SetActive(false);
    prototype.AddComponent<TimeKiller>().lifeTime = 1;
    GameObject* clone = world.Clone(Template(blueprint), Vec3(0), Identity());
    ASSERT_NE(clone, nullptr);
    Ref<GameObject> ref = clone;
    // Three times the life time passes with the clone inactive, which shows that the clock waits
    // for the activation.
    RunSeconds(3);
    ASSERT_TRUE(ref);
    clone->SetActive(true);
    RunSeconds(0.95f);
    EXPECT_TRUE(ref);
    RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}

}  // namespace
