#pragma once

// What the renderer needs of any particle effect: its live particles, how they blend and their
// picture. Effects simulate in their frame step on game time, with or without a screen, and
// draw their own random numbers so effects never change the game's draws.

#include "platform/base/random.h"
#include "platform/core/behaviour.h"
#include "platform/files/texture.h"
#include "platform/render/particle.h"

#include <vector>

namespace engine {

class Camera;

class ParticleSource : public Behaviour {
public:
    // The most a file may ask an effect to emit per second (or at once for a one-shot burst).
    static constexpr float kMaxEmission = 10000;
    // New particles wait while this many of one effect live.
    static constexpr int kMaxLiveParticles = 20000;

    ParticleBlend blend = ParticleBlend::Alpha;
    // The particle's picture; a soft round puff when none.
    AssetRef<Texture> texture;
    // Live particles stay where they were emitted (true) or move with the emitter (false).
    bool useWorldSpace = true;
    // Far off, a new particle is at least this wide per unit of its distance from the main
    // camera, so an effect still shows at range (0: sizes as drawn).
    float sizePerUnit = 0;

    void Describe(Fields& fields) override;

    // The live particles, their colours and sizes brought up to date.
    const std::vector<Particle>& particles() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Where a particle is in the world.
    Vec3 WorldPosition(const Particle& particle) const;
    // Where to draw it: `fraction` of the way from where tick `tick` found it to where it is,
    // with the emitter where the drawing has it (Transform::drawn).
    Vec3 DrawnPosition(const Particle& particle, std::uint64_t tick, float fraction) const;
    // Removes every live particle.
    void ClearParticles() { particles_.clear(); }

protected:
    void OnCreate() override;

    // Ages and moves every particle, drops the dead ones and lets `alsoEach` change each one
    // left, all in one pass over the particles.
    template <class AlsoEach>
    void Advance(float dt, Vec3 acceleration, float damping, AlsoEach alsoEach);
    // Sets what of a particle follows from its age alone (colour, and size where it does):
    // worked out only when the particles are looked at, as a world without a screen never does.
    virtual void Restyle(Particle& particle) const;
    // A point of the emitter's own space in the space particles live in.
    Vec3 SimulationPoint(Vec3 localPoint) const;
    // A direction of the emitter's own space in the space particles live in.
    Vec3 SimulationDirection(Vec3 localDirection) const;
    // A point in the ball of radius 1.
    Vec3 RandomInBall();
    // A number between a and b, whichever is larger.
    float RandomBetween(float a, float b);
    // A new particle's size at `worldPoint`: `size`, or larger far off (see `sizePerUnit`).
    float SizeSeenAt(float size, Vec3 worldPoint);

    // Mutable: bringing the looks up to date on reading changes nothing the effect shows.
    mutable std::vector<Particle> particles_;
    Random random_;
    Ref<Camera> camera_;  // found when a size first needs it

private:
    // How much of its velocity a particle keeps over dt.
    static float Kept(float damping, float dt);

    // Engine use: the particles moved in this tick.
    void NoteAdvanced();

    mutable bool styled_ = true;
    std::uint64_t advancedTick_ = 0;
};

template <class AlsoEach>
void ParticleSource::Advance(float dt, Vec3 acceleration, float damping, AlsoEach alsoEach) {
    const float keep = Kept(damping, dt);
    NoteAdvanced();
    auto alive = particles_.begin();
    for (Particle& p : particles_) {
        p.previous = p.position;
        p.age += dt;
        if (p.age >= p.lifetime) {
            continue;
        }
        p.velocity = (p.velocity + acceleration * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        alsoEach(p);
        if (&*alive != &p) {
            *alive = p;
        }
        ++alive;
    }
    particles_.erase(alive, particles_.end());
    styled_ = false;
}

}  // namespace engine
