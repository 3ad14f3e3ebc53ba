#pragma once

// The recipes behind the sound effects (see sound_effects.h): mono samples at
// synth::kSampleRate, peaks below 1. Every recipe seeds its own noise, so each call gives the
// same samples.

#include <vector>

namespace engine::recipes {

std::vector<float> MachineGun();
std::vector<float> Gatling();
std::vector<float> EnemyGun();
std::vector<float> Impact();
std::vector<float> Explosion();
std::vector<float> Splash();
std::vector<float> Water();
std::vector<float> Wind();
std::vector<float> Engine();
std::vector<float> Propeller();
std::vector<float> Rotor();
std::vector<float> Click();
std::vector<float> Hit();
std::vector<float> MenuTheme();
std::vector<float> BattleTheme();

// The themes' lengths: 16 bars of 4 beats at 84 and at 132 beats a minute.
inline constexpr float kMenuThemeSeconds = 64 * (60.0f / 84.0f);
inline constexpr float kBattleThemeSeconds = 64 * (60.0f / 132.0f);

}  // namespace engine::recipes
