#pragma once

// Sound effects synthesised in code, found in the resource store as AudioClip assets by these
// names (mono, 44100 Hz):
//   "machinegun"  one round of the ship's heavy machine gun: crack, blast, low thump
//   "gatling"     one round of the multi-barrel gun
//   "enemy_gun"   an aircraft's guns heard from afar: a muffled four-round burst
//   "impact"      a round striking metal: crack and a short ring
//   "explosion"   a blast with a long rumble and falling debris, about 3 s
//   "splash"      something heavy hitting the sea: thump, spray and bubbles
//   "water"       the sea washing along the hull (loop)
//   "wind"        wind over the deck, in gusts (loop)
//   "engine"      a piston aero engine at cruise (loop)
//   "propeller"   the hum of a spinning propeller (loop)
//   "rotor"       a helicopter's rotor beat with its turbine whine (loop)
//   "click"       an interface click
//   "hit"         the player's round striking an aircraft, as the gunner hears it
//   "music_menu"  the menu's theme (loop)
//   "music_battle" the theme of the levels (loop)
// Loops end where they begin, so they repeat without a seam.

#include "platform/files/audio_clip.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

struct SoundEffect {
    std::string_view name;
    bool loops;
    // Mono samples at 44100 Hz.
    std::vector<float> (*make)();
    // How long the recipe's sound is.
    float seconds;
};

// When the store makes an effect's samples: as it is first looked up, or only when something
// first reads them (a sound device playing it). A run without sound takes the second: it plays
// voices for their length and never needs the samples.
enum class SoundMaking { WhenLookedUp, WhenRead };

// Every effect above, in that order.
std::span<const SoundEffect> SoundEffects();
// The effect of that name, freshly made (its samples at once, or when first read); none for a
// name not listed above.
std::shared_ptr<AudioClip> MakeSoundEffect(std::string_view name,
                                           SoundMaking making = SoundMaking::WhenLookedUp);
// The store makes each effect on first use and keeps it.
void AddSoundEffects(Resources& resources, SoundMaking making = SoundMaking::WhenLookedUp);

}  // namespace engine
