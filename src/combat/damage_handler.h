#pragma once

// The health of an enemy aircraft (and, through a subclass, of the player's ship). It takes
// the named message "Damage"; when health runs out it plays the death sound, waits a random
// death delay, credits the kill, hides the aircraft and puts its wreck in its place. It can
// bring the object back at its start placement once that place is free.

#include "platform/core/behaviour.h"
#include "platform/files/audio_clip.h"

namespace engine {
class AudioEmitter;
}

namespace game {

class DamageHandler : public engine::Behaviour {
public:
    float MaxHealth = 1;
    engine::Template DeathEffect;
    float MinDeathDelay = 0;
    float MaxDeathDelay = 0;
    float m_CurrentHealth = 0;
    bool Respawns = false;
    float MinRespawnTime = 3;
    float MaxRespawnTime = 3;
    float RespawnCheckRadius = 1;
    engine::AssetRef<engine::AudioClip> DeathSound;
    engine::AssetRef<engine::AudioClip> RespawnSound;
    engine::Template DeathReplacement;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);

    virtual void Damage(float damage);
    virtual void Die();
    virtual void Respawn();
    virtual void Reset();
    virtual void Reactivate();
    virtual void RemoveBulletHoles();
    void CalculatePoints();

protected:
    void OnCreate() override;

    engine::Ref<engine::AudioEmitter> m_Audio;
    engine::Vec3 m_StartPosition{0};
    engine::Quat m_StartRotation = engine::Identity();

private:
    // A one-shot timer of a random length between the two delays.
    void After(float minDelay, float maxDelay, void (DamageHandler::*step)());

    float points = 100;
    float bonusPoints = 0;
    float appearedTime = 0;
    float destroyedTime = 0;
};

}  // namespace game
