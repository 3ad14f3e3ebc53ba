/*
 * Runs a cone-shaped emitter on top of the shared particle store. Each frame goes through
 * Simulate, which first moves the live particles and then, while playing, turns the emission rate
 * into whole particles that Emit spawns. The part of a particle still owed is carried in pending_
 * from step to step. Colour and size over life are left to Restyle, which runs when the particles
 * are read.
 */
#include "platform/render/particle_system.h"

#include "platform/core/transform.h"
#include "platform/render/draw_detail.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::Describe(Fields& fields) {
    ParticleSource::Describe(fields);
    GUNNER_BOUNDED_FIELD(fields, emissionRate, 0, kMaxEmission);
    GUNNER_FIELD(fields, startLifetime);
    GUNNER_FIELD(fields, startSpeed);
    GUNNER_FIELD(fields, startSize);
    GUNNER_FIELD(fields, startColor);
    GUNNER_FIELD(fields, endColor);
    GUNNER_FIELD(fields, endSizeScale);
    GUNNER_FIELD(fields, randomness);
    GUNNER_FIELD(fields, gravityModifier);
    GUNNER_FIELD(fields, shapeAngle);
    GUNNER_FIELD(fields, shapeRadius);
    GUNNER_BOUNDED_FIELD(fields, maxParticles, 0, kMaxLiveParticles);
    GUNNER_FIELD(fields, loop);
    GUNNER_FIELD(fields, duration);
    GUNNER_FIELD(fields, playOnAwake);
    GUNNER_FIELD(fields, prewarm);
    GUNNER_FIELD(fields, randomRotation);
}

void ParticleSystem::DescribeMethods(MethodTable& methods) {
    ParticleSource::DescribeMethods(methods);
    methods.Add("Play", &ParticleSystem::Play);
    methods.Add("Stop", &ParticleSystem::Stop);
    methods.Add("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnCreate() {
    // Seeds the random numbers, which the prewarm below already draws from.
    ParticleSource::OnCreate();
    if (playOnAwake) {
        Play();
        if (prewarm && loop) {
            // As long as the longest life, in whole steps, and never more than a minute.
            const float warm =
                std::min(startLifetime * (1 + std::max(randomness, 0.0f)), kLongestWarm);
            // With a lifetime of 2 and randomness 0.25 this is 2.5 seconds, so 75 steps. Play()
            // has to come first, as Simulate emits nothing while stopped.
            const int steps = warm > 0 ? static_cast<int>(std::ceil(warm * kWarmRate)) : 0;
            for (int step = 0; step < steps; ++step) {
                Simulate(1 / kWarmRate);
            }
        }
    }
}

void ParticleSystem::Play() {
    // Playing again while already playing changes nothing; the cycle does not start over.
    if (!playing_) {
        playing_ = true;
        playTime_ = 0;
    }
}

void ParticleSystem::Stop() {
    playing_ = false;
    pending_ = 0;
}

void ParticleSystem::Emit(int count) {
    // A full effect or a negative count leaves nothing to do, as the loop then never runs.
    count = std::min(count, maxParticles - particleCount());
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleSystem::OnFrame() {
    Simulate(deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    // Runs even when stopped, so that live particles finish their lives. It comes before the
    // emission, so new particles are first moved in the next step. Damping 1 keeps all the
    // velocity.
    Advance(dt, Vec3(0, -9.81f * gravityModifier, 0), 1, [](Particle&) {});
    if (!playing_) {
        return;
    }
    playTime_ += dt;
    if (!loop && playTime_ >= duration) {
        Stop();
        return;
    }
    // More than can live at once would be dropped anyway; held below that it stays a count.
    pending_ =
        std::min(pending_ + std::max(emissionRate, 0.0f) * dt * DrawDetail::ParticleShare(world()),
                 static_cast<float>(kMaxLiveParticles));
    const int count = static_cast<int>(pending_);
    // Taken off before Emit, so particles that find no room are dropped rather than owed. At 50 a
    // second, a full share and steps of 0.03, the first step has 1.5 and spawns 1; the next has 2
    // and spawns 2.
    pending_ -= static_cast<float>(count);
    Emit(count);
}

void ParticleSystem::Restyle(Particle& p) const {
    const float t = p.lifeFraction();
    p.color = Lerp(startColor, endColor, t);
    // Scaled from startSize, never from the current size, so restyling twice does not compound. A
    // start size of 2 with endSizeScale 3 is 4 at half life.
    p.size = p.startSize * Lerp(1.0f, endSizeScale, t);
}

float ParticleSystem::Vary(float value) {
    // With randomness 0.25, a value of 2 lands between 1.5 and 2.5.
    return value * (1 + RandomBetween(-randomness, randomness));
}

void ParticleSystem::Spawn() {
    if (particleCount() >= maxParticles) {
        return;
    }
    Particle p;
    const float angle = random_.Range(0.0f, 360.0f);
    // The square root spreads the starts evenly over the disc's area: the inner half of the radius
    // holds a quarter of it, and a draw of 0.25 gives 0.5.
    const float along = std::sqrt(random_.Value());
    const Vec3 onDisc = AngleAxis(angle, kForward) * Vec3(shapeRadius * along, 0, 0);
    // Directions spread evenly over the cone's cap.
    const float cosLimit = std::cos(glm::radians(Clamp(shapeAngle, 0, 180)));
    // Equal steps of the cosine cover equal areas of a sphere. A shapeAngle of 60 draws from 0.5
    // to 1, and 180 from -1 to 1.
    const float cosTheta = RandomBetween(cosLimit, 1);
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    // Uses the same angle as the starting point, so particles lean outward from the axis instead
    // of crossing it.
    const Vec3 direction = AngleAxis(angle, kForward) * Vec3(sinTheta, 0, cosTheta);
    p.position = SimulationPoint(onDisc);
    p.velocity = SimulationDirection(direction) * Vary(startSpeed);
    // Needs p.position set, as the size may depend on the distance to the camera.
    p.size = p.startSize = SizeSeenAt(Vary(startSize), WorldPosition(p));
    p.lifetime = Vary(startLifetime);
    p.rotation = randomRotation ? random_.Range(0.0f, 360.0f) : 0;
    p.color = startColor;
    if (p.lifetime > 0) {
        // Without this, the first drawing could blend from a place the particle never was.
        p.previous = p.position;
        particles_.push_back(p);
    }
}

}  // namespace engine
