/*
 * Spawns particles at a steady rate or in bursts, and styles them over their lives. Each frame
 * OnFrame measures the emitter's velocity, advances the live particles, spawns new ones through
 * Emit and Spawn, and finally may destroy the object. Both spawning paths scale their count by the
 * world's particle share, while a direct call to Emit does not.
 */
#include "platform/render/particle_emitter.h"

#include "platform/core/transform.h"
#include "platform/render/draw_detail.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleEmitter::Describe(Fields& fields) {
    ParticleSource::Describe(fields);
    GUNNER_FIELD(fields, emit);
    GUNNER_FIELD(fields, minSize);
    GUNNER_FIELD(fields, maxSize);
    GUNNER_FIELD(fields, minEnergy);
    GUNNER_FIELD(fields, maxEnergy);
    GUNNER_BOUNDED_FIELD(fields, minEmission, 0, kMaxEmission);
    GUNNER_BOUNDED_FIELD(fields, maxEmission, 0, kMaxEmission);
    GUNNER_FIELD(fields, worldVelocity);
    GUNNER_FIELD(fields, localVelocity);
    GUNNER_FIELD(fields, rndVelocity);
    GUNNER_FIELD(fields, emitterVelocityScale);
    GUNNER_FIELD(fields, ellipsoid);
    GUNNER_FIELD(fields, angularVelocity);
    GUNNER_FIELD(fields, rndAngularVelocity);
    GUNNER_FIELD(fields, rndRotation);
    GUNNER_FIELD(fields, oneShot);
    GUNNER_FIELD(fields, burstOnce);
    GUNNER_FIELD(fields, colorAnimation);
    GUNNER_FIELD(fields, sizeGrow);
    GUNNER_FIELD(fields, force);
    GUNNER_FIELD(fields, damping);
    GUNNER_FIELD(fields, autodestruct);
}

void ParticleEmitter::DescribeMethods(MethodTable& methods) {
    ParticleSource::DescribeMethods(methods);
    // The cast picks the overload that takes a count.
    methods.Add("Emit", static_cast<void (ParticleEmitter::*)(int)>(&ParticleEmitter::Emit));
    methods.Add("ClearParticles", &ParticleEmitter::ClearParticles);
}

void ParticleEmitter::OnCreate() {
    ParticleSource::OnCreate();
    // Otherwise the first frame would measure the emitter's velocity from the origin.
    lastPosition_ = transform().position();
}

void ParticleEmitter::Emit(int count) {
    // Noted before the cap is applied, so a burst that finds no room still counts as emitted.
    hasEmitted_ = hasEmitted_ || count > 0;
    count = std::min(count, kMaxLiveParticles - particleCount());
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleEmitter::OnFrame() {
    const float dt = deltaTime();
    if (dt > 0) {
        emitterVelocity_ = (transform().position() - lastPosition_) / dt;
        lastPosition_ = transform().position();
    }
    const float grow = 1 + sizeGrow * dt;
    // Runs before spawning, so particles born this frame first move in the next. With sizeGrow 0.5
    // and a step of 0.1 s, size is multiplied by 1.05; shrinking stops at zero.
    Advance(dt, force, damping, [grow](Particle& p) { p.size = std::max(0.0f, p.size * grow); });
    if (emit) {
        if (oneShot) {
            if (particles_.empty() && !(burstOnce && hasEmitted_)) {
                const float count = RandomBetween(minEmission, maxEmission);
                Emit(static_cast<int>(count * DrawDetail::ParticleShare(world())));
            }
        } else {
            // The fraction carries over, or low rates would never spawn. At 50 per second, a step
            // of 0.016 s and a full share, the first frame adds 0.8 and spawns none; the second
            // reaches 1.6, spawns one and keeps 0.6.
            pending_ +=
                RandomBetween(minEmission, maxEmission) * dt * DrawDetail::ParticleShare(world());
            const int count = static_cast<int>(pending_);
            pending_ -= static_cast<float>(count);
            Emit(count);
        }
    } else {
        pending_ = 0;
    }
    if (autodestruct && hasEmitted_ && !emit && particles_.empty()) {
        Destroy(object());
    }
}

void ParticleEmitter::Spawn() {
    Particle p;
    // The ellipsoid holds diameters, so half of it gives the radii.
    p.position = SimulationPoint(RandomInBall() * ellipsoid * 0.5f);
    Vec3 velocity =
        SimulationDirection(localVelocity) +
        Vec3{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)} *
            rndVelocity;
    // Particles simulated locally already move with the emitter, so they take no share of its
    // velocity, and the world velocity is turned into its axes.
    velocity += useWorldSpace ? worldVelocity + emitterVelocity_ * emitterVelocityScale
                              : transform().InverseTransformDirection(worldVelocity);
    p.velocity = velocity;
    // Needs p.position set first, since the size depends on where the particle is.
    p.size = p.startSize = SizeSeenAt(RandomBetween(minSize, maxSize), WorldPosition(p));
    p.lifetime = RandomBetween(minEnergy, maxEnergy);
    p.rotation = rndRotation ? random_.Range(0.0f, 360.0f) : 0;
    p.angularVelocity = angularVelocity + RandomBetween(-rndAngularVelocity, rndAngularVelocity);
    p.color = ColorAt(0);
    if (p.lifetime > 0 && particleCount() < kMaxLiveParticles) {
        // Keeps the first drawn frame from sweeping the particle in from the origin.
        p.previous = p.position;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Restyle(Particle& p) const {
    p.color = ColorAt(p.lifeFraction());
}

Color ParticleEmitter::ColorAt(float lifeFraction) const {
    if (colorAnimation.empty()) {
        return {};
    }
    if (colorAnimation.size() == 1) {
        return colorAnimation[0];
    }
    // With five colours, a life fraction of 0.6 scales to 2.4: 0.4 of the way from colour 2 to
    // colour 3, counting from zero. At 1 the index is held at 3, so the blend ends exactly on the
    // last colour without reading past it.
    const float scaled = Clamp01(lifeFraction) * static_cast<float>(colorAnimation.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(scaled), colorAnimation.size() - 2);
    return Lerp(colorAnimation[index], colorAnimation[index + 1],
                scaled - static_cast<float>(index));
}

}  // namespace engine
