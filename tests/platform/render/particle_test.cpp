/*
 * Drives the two kinds of particle effect frame by frame and checks how many particles live, how
 * they look and when they end. The older emitter works with energy and emission ranges, the newer
 * system with a rate, a lifetime and play and stop; the tests pin both ranges and randomness where
 * they need exact counts. Expected counts are mostly rate times time, as long as that time is
 * shorter than a particle's life. Emit adds particles at once, while ageing and steady emission
 * need frames to pass.
 */
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

void RunFor(World& world, float seconds) {
    // Adding 0.5 rounds to the nearest frame; a product that lands just under a whole number would
    // otherwise lose one.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
        world.StepFrame(kDt);
    }
}

class LegacyEmitter : public ::testing::Test {
protected:
    LegacyEmitter() : emitter(world.CreateObject("smoke").AddComponent<ParticleEmitter>()) {
        // Equal ends leave no spread: each particle lives 1 s and 30 are born per second, so half
        // a second gives about 15.
        emitter.minEnergy = emitter.maxEnergy = 1;
        emitter.minEmission = emitter.maxEmission = 30;
    }
    World world;
    ParticleEmitter& emitter;
};

TEST_F(LegacyEmitter, EmitsAtItsRateWhileOnWithSizesInRange) {
    emitter.minSize = 0.5f;
    emitter.maxSize = 3;
    RunFor(world, 0.5f);
    EXPECT_NEAR(emitter.particleCount(), 15, 1);
    for (const Particle& p : emitter.particles()) {
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 3);
    }
}

TEST_F(LegacyEmitter, SwitchedOffItLetsLiveParticlesFadeAndDie) {
    RunFor(world, 0.5f);
    emitter.emit = false;
    const int live = emitter.particleCount();
    ASSERT_GT(live, 0);
    world.StepFrame(kDt);
    EXPECT_EQ(emitter.particleCount(), live);  // nothing new, nothing gone yet
    // The oldest particles are now about 0.97 s into a life of 1 s. The further 0.6 s below takes
    // even the youngest past its end.
    RunFor(world, 0.45f);
    // The oldest are near the end of their life and nearly transparent.
    float faintest = 1;
    for (const Particle& p : emitter.particles()) {
        faintest = std::min(faintest, p.color.a);
    }
    EXPECT_LT(faintest, 0.15f);
    RunFor(world, 0.6f);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(LegacyEmitter, BurstOnRequestEvenWhenNotEmitting) {
    emitter.emit = false;
    emitter.Emit(25);
    EXPECT_EQ(emitter.particleCount(), 25);
    world.StepFrame(kDt);
    EXPECT_EQ(emitter.particleCount(), 25);
    // The same burst asked for by name through the object, with the count as argument; true means
    // that something received it.
    EXPECT_TRUE(emitter.object().SendMessage("Emit", 5));
    EXPECT_EQ(emitter.particleCount(), 30);
}

TEST_F(LegacyEmitter, StandsStillWhileGameTimeIsStopped) {
    emitter.Emit(10);
    world.clock().SetTimeScale(0);
    const Vec3 before = emitter.particles()[0].position;
    // Three seconds would outlast a life of 1 s three times over. Emission is still on, so the
    // unchanged count also shows that nothing new is born.
    RunFor(world, 3);
    EXPECT_EQ(emitter.particleCount(), 10);
    EXPECT_EQ(emitter.particles()[0].position, before);
}

TEST_F(LegacyEmitter, AutodestructRemovesTheObjectOnceEverythingIsGone) {
    emitter.autodestruct = true;
    emitter.emit = false;
    emitter.Emit(3);
    // A Ref turns false when its object is destroyed. The emitter reference dangles from then on,
    // so nothing after the last run may touch it.
    Ref<GameObject> object(emitter.object());
    RunFor(world, 0.9f);
    EXPECT_TRUE(object);
    RunFor(world, 0.3f);
    EXPECT_FALSE(object);
}

TEST_F(LegacyEmitter, WorldSpaceParticlesStayWhereTheyWereBorn) {
    emitter.emit = false;
    // With no spread the particle is born exactly at the emitter, so its x can be compared
    // closely.
    emitter.ellipsoid = Vec3(0);
    emitter.Emit(1);
    emitter.transform().SetPosition({50, 0, 0});
    world.StepFrame(kDt);
    EXPECT_NEAR(emitter.WorldPosition(emitter.particles()[0]).x, 0, 1e-4);
    // The next particle is kept relative to the emitter: born with it at x = 50, it is reported at
    // 80 after the move, without a frame in between. The old one is cleared first so that index 0
    // is the new one.
    emitter.useWorldSpace = false;
    emitter.ClearParticles();
    emitter.Emit(1);
    emitter.transform().SetPosition({80, 0, 0});
    EXPECT_NEAR(emitter.WorldPosition(emitter.particles()[0]).x, 80, 1e-4);
}

// Far from the main camera a particle is at least `sizePerUnit` wide per unit of distance; near
// it, its own size stands.
TEST_F(LegacyEmitter, FarOffParticlesKeepASizeOnTheScreen) {
    GameObject& eye = world.CreateObject("Eye");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    emitter.emit = false;
    emitter.minSize = emitter.maxSize = 0.5f;
    emitter.sizePerUnit = 0.01f;
    for (const float distance : {10.0f, 900.0f}) {
        emitter.ClearParticles();
        emitter.transform().SetPosition({0, 0, distance});
        emitter.Emit(3);
        for (const Particle& p : emitter.particles()) {
            // At 10 units the minimum is 0.1, so the particle's own 0.5 stands; at 900 it is 9 and
            // takes over.
            EXPECT_NEAR(p.size, std::max(0.5f, distance * 0.01f), 0.05f) << distance;
        }
    }
}

// A one-shot burst spawns again once its particles are gone, unless it bursts only once.
TEST_F(LegacyEmitter, AOneShotBurstsAgainUnlessItBurstsOnce) {
    emitter.oneShot = true;
    emitter.minEnergy = emitter.maxEnergy = 0.1f;
    // For a one-shot this is the size of the burst, not a rate: 4 per second with a life of 0.1 s
    // would keep less than one particle alive on average.
    emitter.minEmission = emitter.maxEmission = 4;
    RunFor(world, 0.5f);
    EXPECT_EQ(emitter.particleCount(), 4);
    emitter.burstOnce = true;
    RunFor(world, 0.5f);
    EXPECT_EQ(emitter.particleCount(), 0);
}

class NewerSystem : public ::testing::Test {
protected:
    NewerSystem() : system(world.CreateObject("fire").AddComponent<ParticleSystem>()) {
        system.emissionRate = 40;
        system.startLifetime = 1;
        system.randomness = 0;
    }
    World world;
    ParticleSystem& system;
};

TEST_F(NewerSystem, StopEndsEmissionAndLiveParticlesFadeOut) {
    RunFor(world, 0.5f);
    ASSERT_TRUE(system.isPlaying());
    EXPECT_NEAR(system.particleCount(), 20, 1);
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    // Playing and alive are separate: a stopped system stays alive until its last particle is
    // gone, and Play can start it again after that.
    EXPECT_TRUE(system.isAlive());
    const int live = system.particleCount();
    world.StepFrame(kDt);
    EXPECT_EQ(system.particleCount(), live);
    RunFor(world, 1.0f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());
    system.Play();
    RunFor(world, 0.25f);
    EXPECT_NEAR(system.particleCount(), 10, 1);
}

TEST_F(NewerSystem, AnEmissionRateOfZeroEmitsNothing) {
    system.emissionRate = 0;
    RunFor(world, 1);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(NewerSystem, ColourAndSizeBlendFromStartToEndOverLife) {
    system.emissionRate = 0;
    system.startColor = {1, 0.5f, 0, 1};
    system.endColor = {0, 0, 0, 0};
    system.startSize = 2;
    // The end size is a multiple of the start size, so size runs from 2 to 6 and stands at 4
    // halfway through the life of 1 s. Alpha is then 0.5 and green 0.25.
    system.endSizeScale = 3;
    system.Emit(1);
    RunFor(world, 0.5f);
    const Particle& p = system.particles()[0];
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.g, 0.25f, 0.02f);
    EXPECT_NEAR(p.size, 4, 0.05f);
}

TEST_F(NewerSystem, NeverHoldsMoreThanItsMaximum) {
    system.maxParticles = 7;
    system.Emit(20);
    EXPECT_EQ(system.particleCount(), 7);
}

// A prewarmed looping system, made while its object is inactive so that the fields are set
// before it starts.
ParticleSystem& Prewarmed(World& world, float lifetime, float randomness = 0.25f) {
    GameObject& smoke = world.CreateObject("smoke");
    // Starting happens on activation; on an active object the system could start before prewarm
    // and the other fields are set.
    smoke.SetActive(false);
    auto& system = smoke.AddComponent<ParticleSystem>();
    system.emissionRate = 10;
    system.startLifetime = lifetime;
    system.randomness = randomness;
    system.prewarm = true;
    smoke.SetActive(true);
    return system;
}

TEST(ParticleSystemPrewarm, StartsWithALifetimeOfParticlesAlready) {
    World world;
    // A rate of 10 over a life of 3 s makes 30; the tolerance leaves room for the randomness.
    EXPECT_NEAR(Prewarmed(world, 3).particleCount(), 30, 3);
}

TEST(ParticleSystemPrewarm, AnEndlessLifeWarmsForAMinuteAtMost) {
    World world;
    // Rate times lifetime would ask for 1e8 particles here, so the warm-up is cut at kLongestWarm
    // seconds.
    EXPECT_NEAR(Prewarmed(world, 1e7f, 0).particleCount(), 10 * ParticleSystem::kLongestWarm, 3);
}

// Bursts and rates of any size end at the effect's limit, without spawning past it.
TEST(ParticleLimits, BurstsAndRatesOfAnySizeStopAtTheLimit) {
    World world;
    auto& emitter = world.CreateObject("smoke").AddComponent<ParticleEmitter>();
    emitter.emit = false;
    emitter.minEnergy = emitter.maxEnergy = 5;
    emitter.Emit(std::numeric_limits<int>::max());
    EXPECT_EQ(emitter.particleCount(), ParticleSource::kMaxLiveParticles);

    auto& burst = world.CreateObject("fire").AddComponent<ParticleSystem>();
    burst.emissionRate = 0;
    burst.maxParticles = 300;
    burst.Emit(std::numeric_limits<int>::max());
    EXPECT_EQ(burst.particleCount(), 300);

    auto& flood = world.CreateObject("flood").AddComponent<ParticleSystem>();
    // One frame at this rate asks for about 1.7e28 particles, far beyond the range of int, so the
    // amount has to be capped before it becomes a count.
    flood.emissionRate = 1e30f;  // set in code, past what a file may ask
    flood.maxParticles = 500;
    world.StepFrame(kDt);
    EXPECT_EQ(flood.particleCount(), 500);
}

TEST_F(NewerSystem, WithoutLoopItStopsAfterOneDuration) {
    system.loop = false;
    system.duration = 0.5f;
    // Runs 0.1 s past the duration, so the end falls clearly inside the run.
    RunFor(world, 0.6f);
    EXPECT_FALSE(system.isPlaying());
}

}  // namespace
