#pragma once

// The newer particle effect: while playing it emits `emissionRate` particles a second from a
// cone along its object's +z, each starting with the start values (varied by `randomness`) and
// blending from the start to the end colour and size over its life. Stop() ends the emission
// and lets the live particles fade; Play() starts it again.

#include "platform/render/particle_source.h"

namespace engine {

class ParticleSystem : public ParticleSource {
public:
    // A prewarm simulates at this many steps a second, for at most this many seconds.
    static constexpr float kWarmRate = 30;
    static constexpr float kLongestWarm = 60;

    float emissionRate = 10;
    float startLifetime = 2;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    // Size at the end of life as a multiple of the start size.
    float endSizeScale = 1;
    // Fraction of the start values that each particle varies by, up and down.
    float randomness = 0.25f;
    // Multiple of the world's gravity (9.81 down).
    float gravityModifier = 0;
    // Half angle of the emission cone, degrees; 180 spreads over every direction.
    float shapeAngle = 25;
    // Radius of the disc across +z that particles start on.
    float shapeRadius = 0.5f;
    int maxParticles = 1000;
    bool loop = true;
    // Seconds of one emission cycle; without `loop` the emission ends after it.
    float duration = 5;
    bool playOnAwake = true;
    // A looping effect that plays on creation starts as if it had been running for a while
    // (a column of smoke already standing, say).
    bool prewarm = false;
    bool randomRotation = true;

    void Describe(Fields& fields) override;
    static void DescribeMethods(MethodTable& methods);

    void Play();
    void Stop();
    // Spawns `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    // Playing, or stopped with particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void Restyle(Particle& particle) const override;

private:
    void Simulate(float dt);
    void Spawn();
    float Vary(float value);

    bool playing_ = false;
    float playTime_ = 0;
    float pending_ = 0;
};

}  // namespace engine
