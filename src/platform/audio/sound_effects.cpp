/*
 * Maps effect names to the recipes that synthesise them and offers them to the resource store.
 * Nothing is synthesised until a name is asked for: the table holds only function pointers, and
 * the provider runs the matching one.
 */
#include "platform/audio/sound_effects.h"

#include "platform/audio/sound_recipes.h"
#include "platform/audio/sound_synthesis.h"
#include "platform/core/resources.h"

#include <array>
#include <string>

namespace engine {

namespace {
// The flag says whether the sound is meant to repeat; the recipe itself has to shape its ends to
// suit.
constexpr std::array kEffects{
    SoundEffect{"machinegun", false, recipes::MachineGun},
    SoundEffect{"gatling", false, recipes::Gatling},
    SoundEffect{"enemy_gun", false, recipes::EnemyGun},
    SoundEffect{"impact", false, recipes::Impact},
    SoundEffect{"explosion", false, recipes::Explosion},
    SoundEffect{"splash", false, recipes::Splash},
    SoundEffect{"water", true, recipes::Water},
    SoundEffect{"engine", true, recipes::Engine},
    SoundEffect{"propeller", true, recipes::Propeller},
    SoundEffect{"rotor", true, recipes::Rotor},
    SoundEffect{"click", false, recipes::Click},
};
}  // namespace

std::span<const SoundEffect> SoundEffects() {
    // The table has static storage, so the span stays good for the whole run.
    return kEffects;
}

std::shared_ptr<AudioClip> MakeSoundEffect(std::string_view name) {
    for (const SoundEffect& effect : kEffects) {
        if (effect.name == name) {
            return std::make_shared<AudioClip>(std::string(name), synth::kSampleRate,
                                               effect.make());
        }
    }
    // An unknown name gives null, which the provider below passes on to the store.
    return nullptr;
}

void AddSoundEffects(Resources& resources) {
    resources.AddProvider(AudioClip::kKind,
                          [](std::string_view name) -> std::shared_ptr<const Asset> {
                              return MakeSoundEffect(name);
                          });
}

}  // namespace engine
