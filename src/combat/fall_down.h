#pragma once

// The wreck of a shot-down aircraft. Gravity pulls it down while this spins a helicopter wreck
// flat or rolls an aeroplane wreck about its nose as it flies on. On the sea or the ship it
// detonates: explosion, spray, its smoke cut loose, the explosion sound, and its collision
// volume off so it sinks. Untouched, it detonates at 7 s; it is gone by 7.5 s at the latest.

#include "combat/type_of_plane.h"

#include "platform/core/behaviour.h"
#include "platform/files/audio_clip.h"

namespace game {

class FallDown : public engine::Behaviour {
public:
    TypeOfPlane m_TypeOfPlane = TypeOfPlane::Chopper;
    engine::Template explosion;
    engine::Template waterParticle;
    engine::Ref<engine::GameObject> brokenParticleEffect;
    engine::AssetRef<engine::AudioClip> m_ExplosionSoundFx;

    void Describe(engine::Fields& f) override;
    static void DescribeMethods(engine::MethodTable& m);
    void OnContactEnter(const engine::Contact& contact) override;

    void Detonate();
    void EffectWaterParticle();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void HideMeshes();

    float rotationSpeed = 150;
    float speed = 100;
    bool explosed = false;
};

}  // namespace game
