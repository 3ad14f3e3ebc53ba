/*
 * Ties each effect's name to its recipe in one constant table and turns an entry into an AudioClip
 * on request. AddSoundEffects registers a provider with the store; a lookup there reaches
 * MakeSoundEffect, which searches the table and either runs the recipe at once or hands it to the
 * clip to run later.
 */
#include "platform/audio/sound_effects.h"

#include "platform/audio/sound_recipes.h"
#include "platform/audio/sound_synthesis.h"
#include "platform/core/resources.h"

#include <array>
#include <string>

namespace engine {

namespace {
// The seconds must match the length the recipe returns, as a WhenRead clip takes its length from
// here before any sample exists.
constexpr std::array kEffects{
    SoundEffect{"machinegun", false, recipes::MachineGun, 0.38f},
    SoundEffect{"gatling", false, recipes::Gatling, 0.18f},
    SoundEffect{"enemy_gun", false, recipes::EnemyGun, 0.55f},
    SoundEffect{"impact", false, recipes::Impact, 0.4f},
    SoundEffect{"explosion", false, recipes::Explosion, 3.0f},
    SoundEffect{"splash", false, recipes::Splash, 1.5f},
    SoundEffect{"water", true, recipes::Water, 4.0f},
    SoundEffect{"wind", true, recipes::Wind, 8.0f},
    SoundEffect{"engine", true, recipes::Engine, 2.0f},
    SoundEffect{"propeller", true, recipes::Propeller, 2.0f},
    SoundEffect{"rotor", true, recipes::Rotor, 2.0f},
    SoundEffect{"click", false, recipes::Click, 0.05f},
    SoundEffect{"hit", false, recipes::Hit, 0.12f},
    SoundEffect{"music_menu", true, recipes::MenuTheme, recipes::kMenuThemeSeconds},
    SoundEffect{"music_battle", true, recipes::BattleTheme, recipes::kBattleThemeSeconds},
};
}  // namespace

std::span<const SoundEffect> SoundEffects() {
    return kEffects;
}

std::shared_ptr<AudioClip> MakeSoundEffect(std::string_view name, SoundMaking making) {
    for (const SoundEffect& effect : kEffects) {
        if (effect.name != name) {
            continue;
        }
        // For "engine", 2.0 s at 44100 Hz gives 88200 samples, known without running the recipe.
        if (making == SoundMaking::WhenRead) {
            return std::make_shared<AudioClip>(std::string(name), synth::kSampleRate,
                                               synth::SampleAt(effect.seconds), effect.make);
        }
        return std::make_shared<AudioClip>(std::string(name), synth::kSampleRate, effect.make());
    }
    return nullptr;
}

void AddSoundEffects(Resources& resources, SoundMaking making) {
    // The lambda holds its own copy of making, since it runs after this call has returned.
    resources.AddProvider(AudioClip::kKind,
                          [making](std::string_view name) -> std::shared_ptr<const Asset> {
                              return MakeSoundEffect(name, making);
                          });
}

}  // namespace engine
