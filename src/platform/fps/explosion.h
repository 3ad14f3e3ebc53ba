#pragma once

// The harm of an explosion template. At its start-up it spawns its effect templates, sends
// "Damage" with (1 - distance / radius) x damage to every volume within `radius` on the solid
// layers (to the volume's object and all its children; having a receiver is optional; an
// object with several volumes in range is hurt once for each of them), pushes the bodies in
// range away from its centre, and removes itself when its sound has finished, or after
// `duration` seconds when it has none.

#include "platform/core/behaviour.h"
#include "platform/core/layers.h"
#include "platform/files/audio_clip.h"

#include <vector>

namespace engine {

class Explosion : public Behaviour {
public:
    float radius = 10;
    float damage = 100;
    float force = 1000;
    float upwardsModifier = 3;
    // Layers that explosions pass through: ignore-ray, water, pickups, triggers, debris.
    std::vector<int> nonSolidLayers{Layers::kIgnoreRaycast, Layers::kWater, Layers::kPickup,
                                    Layers::kTrigger, Layers::kDebris};
    std::vector<Template> effects;
    AssetRef<AudioClip> sound;
    float duration = 3;

    // The damage a volume whose centre lies `distance` away receives (0 at the rim and beyond).
    float DamageAt(float distance) const;

    void Describe(Fields& f) override;

protected:
    void OnStart() override;

private:
    void SpawnEffects();
    void HurtAndPush();
};

}  // namespace engine
