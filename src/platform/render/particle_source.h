#pragma once

// What the renderer needs of any particle effect: its live particles, how they blend and their
// picture. Effects simulate in their frame step on game time, with or without a screen, and
// draw their own random numbers so effects never change the game's draws.

#include "platform/core/behaviour.h"
#include "platform/core/random.h"
#include "platform/core/texture.h"
#include "platform/render/particle.h"

#include <vector>

namespace engine {

class ParticleSource : public Behaviour {
public:
    ParticleBlend blend = ParticleBlend::Alpha;
    // The particle's picture; a soft round puff when none.
    AssetRef<Texture> texture;
    // Live particles stay where they were emitted (true) or move with the emitter (false).
    bool useWorldSpace = true;

    void Describe(Fields& fields) override;

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Where a particle is in the world.
    Vec3 WorldPosition(const Particle& particle) const;
    // Removes every live particle.
    void ClearParticles() { particles_.clear(); }

protected:
    void OnCreate() override;

    // Ages and moves every particle and drops the dead ones.
    void Advance(float dt, Vec3 acceleration, float damping);
    // A point of the emitter's own space in the space particles live in.
    Vec3 SimulationPoint(Vec3 localPoint) const;
    // A direction of the emitter's own space in the space particles live in.
    Vec3 SimulationDirection(Vec3 localDirection) const;
    // A point in the ball of radius 1.
    Vec3 RandomInBall();
    // A number between a and b, whichever is larger.
    float RandomBetween(float a, float b);

    std::vector<Particle> particles_;
    Random random_;
};

}  // namespace engine
