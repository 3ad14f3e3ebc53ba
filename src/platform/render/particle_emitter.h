#pragma once

// The classic particle effect: while `emit` is on it spawns particles at a rate drawn between
// the minimum and maximum emission, each with a size, an energy (life in seconds) and a
// velocity drawn from its ranges, inside the spawn ellipsoid. Over its life a particle runs
// through the colour animation and grows by `sizeGrow`. Switching `emit` off lets the live
// particles fade out; Emit(count) adds a burst at any time.

#include "platform/render/particle_source.h"

#include <vector>

namespace engine {

class ParticleEmitter : public ParticleSource {
public:
    bool emit = true;
    float minSize = 0.1f;
    float maxSize = 0.1f;
    float minEnergy = 3;
    float maxEnergy = 3;
    // Particles per second.
    float minEmission = 50;
    float maxEmission = 50;
    Vec3 worldVelocity{0};
    Vec3 localVelocity{0};
    Vec3 rndVelocity{0};
    // How much of the emitter's own motion new particles take along.
    float emitterVelocityScale = 0.05f;
    // Diameters of the spawn volume along the emitter's axes.
    Vec3 ellipsoid{1, 1, 1};
    float angularVelocity = 0;
    float rndAngularVelocity = 0;
    bool rndRotation = false;
    // Spawns a whole emission's worth at once, then waits for those to die (and spawns again,
    // unless `burstOnce`).
    bool oneShot = false;
    bool burstOnce = false;
    // Evenly spaced over each particle's life; alpha fades them.
    std::vector<Color> colorAnimation{
        {1, 1, 1, 0.8f}, {1, 1, 1, 1}, {1, 1, 1, 0.8f}, {1, 1, 1, 0.4f}, {1, 1, 1, 0}};
    // Size change per second, as a fraction of the size.
    float sizeGrow = 0;
    // Acceleration, world space.
    Vec3 force{0};
    // Fraction of speed kept after a second (1 keeps all).
    float damping = 1;
    // Removes the object once it has emitted, stopped and every particle is gone.
    bool autodestruct = false;

    void Describe(Fields& fields) override;
    static void DescribeMethods(MethodTable& methods);

    // Spawns `count` particles now, whether or not `emit` is on.
    void Emit(int count);
    void Emit() { Emit(static_cast<int>(RandomBetween(minEmission, maxEmission))); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void Restyle(Particle& particle) const override;

private:
    void Spawn();
    Color ColorAt(float lifeFraction) const;

    float pending_ = 0;
    Vec3 lastPosition_{0};
    Vec3 emitterVelocity_{0};
    bool hasEmitted_ = false;
};

}  // namespace engine
