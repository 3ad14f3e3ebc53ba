/*
 * Holds what particle effects share: their stored particles, the space these live in and their
 * random draws. A step runs Advance, which moves the particles and marks their looks stale;
 * particles() restyles them on the next read, and DrawnPosition blends between steps. Stored
 * positions are world or emitter-local by useWorldSpace, so the conversions in and out must both
 * follow it.
 */
#include "platform/render/particle_source.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSource::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    DescribeEnum(fields, "blend", blend, kParticleBlendNames);
    GUNNER_FIELD(fields, texture);
    GUNNER_FIELD(fields, useWorldSpace);
    GUNNER_FIELD(fields, sizePerUnit);
}

// Must run before the first random draw, so an override calls it first.
void ParticleSource::OnCreate() {
    // Seeded from the object, so the same scene gives the same effects.
    random_.Seed(static_cast<std::uint32_t>(object().serial() * 2654435761u + 12345u));
}

const std::vector<Particle>& ParticleSource::particles() const {
    if (!styled_) {
        for (Particle& p : particles_) {
            Restyle(p);
        }
        styled_ = true;
    }
    return particles_;
}

void ParticleSource::Restyle(Particle&) const {}

Vec3 ParticleSource::WorldPosition(const Particle& particle) const {
    return useWorldSpace ? particle.position : transform().TransformPoint(particle.position);
}

Vec3 ParticleSource::DrawnPosition(const Particle& particle, std::uint64_t tick,
                                   float fraction) const {
    // `previous` is the start of this tick only if the particles moved in it; otherwise they stand
    // still. From x 2 to x 4, fraction 0.25 gives 2.5.
    const Vec3 at = advancedTick_ == tick ? glm::mix(particle.previous, particle.position, fraction)
                                          : particle.position;
    if (useWorldSpace) {
        return at;
    }
    return Vec3(transform().drawn(tick, fraction).matrix * Vec4(at, 1));
}

void ParticleSource::NoteAdvanced() {
    advancedTick_ = world().clock().tickCount();
}

float ParticleSource::Kept(float damping, float dt) {
    // Damping is the share of velocity kept per second: 0.25 over half a second keeps 0.5. A
    // negative base would give NaN, hence the floor at 0.
    return damping >= 1 ? 1.0f : std::pow(std::max(damping, 0.0f), dt);
}

Vec3 ParticleSource::SimulationPoint(Vec3 localPoint) const {
    return useWorldSpace ? transform().TransformPoint(localPoint) : localPoint;
}

Vec3 ParticleSource::SimulationDirection(Vec3 localDirection) const {
    return useWorldSpace ? transform().TransformDirection(localDirection) : localDirection;
}

Vec3 ParticleSource::RandomInBall() {
    for (;;) {
        const Vec3 p{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f),
                     random_.Range(-1.0f, 1.0f)};
        // Points in the cube's corners are drawn again, which keeps the spread even; about half
        // the tries pass.
        if (glm::dot(p, p) <= 1) {
            return p;
        }
    }
}

float ParticleSource::SizeSeenAt(float size, Vec3 worldPoint) {
    if (sizePerUnit <= 0) {
        return size;
    }
    if (!camera_) {
        camera_ = Camera::Main(world());
    }
    const Camera* camera = camera_.get();
    // With sizePerUnit 0.01, a size of 1 at distance 300 becomes 3.
    return camera ? std::max(size,
                             sizePerUnit * glm::length(worldPoint - camera->transform().position()))
                  : size;
}

float ParticleSource::RandomBetween(float a, float b) {
    return a < b ? random_.Range(a, b) : random_.Range(b, a);
}

}  // namespace engine
