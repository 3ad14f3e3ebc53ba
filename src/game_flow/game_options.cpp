/*
 * Moves the player's settings between GameOptions and the prefs store. Load checks each stored
 * value for its kind and range and puts the default in place of one that fails; Save writes every
 * setting back in the form Load accepts: numbers as floats, flags as 0 or 1, choices and keys by
 * name. A setting added to one of the two must be added to the other, with the same key and form.
 */
#include "game_flow/game_options.h"

#include "game_flow/prefs_reading.h"

#include "platform/files/prefs.h"

#include <variant>

namespace game {

namespace {

// The order must follow the enum's values, as Save indexes with the enum and ReadChoice casts the
// index back. GraphicsQuality::High is 2, so it is stored as "high" and read back as 2.
constexpr const char* kGraphicsKeys[] = {"low", "medium", "high", "auto"};
// Here "auto" comes first, because AimAssistLevel::Auto is 0, while in the graphics list it is
// last.
constexpr const char* kAimAssistKeys[] = {"auto", "off", "light", "strong"};
constexpr const char* kMarkerColoursKeys[] = {"standard", "distinct"};

// A missing flag quietly gives the fallback. A value of another kind, or a number such as 2, gives
// the fallback too but is reported.
bool ReadFlag(const char* key, bool fallback) {
    const engine::Prefs::Value* v = StoredPref(key);
    if (!v) {
        return fallback;
    }
    const int* i = std::get_if<int>(v);
    if (!i || (*i != 0 && *i != 1)) {
        ReportDamagedPref(key, fallback ? "on" : "off");
        return fallback;
    }
    return *i == 1;
}

// A choice kept by name: one of `names`, whose index is the choice.
template <typename Choice, std::size_t N>
Choice ReadChoice(const char* key, const char* const (&names)[N], Choice fallback) {
    // N comes from the array itself, so a longer list of names is searched in full without a
    // change here. The match is exact: "high" is found, "High" is reported as damaged.
    const engine::Prefs::Value* v = StoredPref(key);
    if (!v) {
        return fallback;
    }
    if (const std::string* s = std::get_if<std::string>(v)) {
        for (std::size_t i = 0; i < N; ++i) {
            if (*s == names[i]) {
                return static_cast<Choice>(i);
            }
        }
    }
    // Reached by a value that is no string as well as by an unknown name. The fallback must itself
    // be a valid index into names.
    ReportDamagedPref(key, names[static_cast<std::size_t>(fallback)]);
    return fallback;
}

engine::KeyBindings ReadKeys() {
    using engine::Action;
    // Starts from a default set of bindings and changes only the actions that have a usable stored
    // name.
    engine::KeyBindings keys;
    for (std::size_t i = 0; i < engine::KeyBindings::kActions; ++i) {
        const auto action = static_cast<Action>(i);
        const std::string name = GameOptions::KeyBindingKey(action);
        const engine::Prefs::Value* v = StoredPref(name.c_str());
        if (!v) {
            continue;
        }
        const std::string* text = std::get_if<std::string>(v);
        // A value that is no string becomes Unknown, and so ends in the damaged branch below.
        const engine::Key key = text ? engine::KeyFromName(*text) : engine::Key::Unknown;
        // Tested before Unknown, so an action the player left without a key stays empty and is not
        // taken for a damaged entry.
        if (text && *text == "none") {
            keys.Bind(action, engine::Key::Unknown);
        } else if (key == engine::Key::Unknown || key == engine::Key::Escape) {
            // Escape is refused like an unknown name. The binding is left as it was, and the
            // report names the action's default key.
            ReportDamagedPref(
                name.c_str(),
                std::string(engine::KeyName(engine::KeyBindings::DefaultKey(action))));
        } else {
            keys.Bind(action, key);
        }
    }
    return keys;
}

}  // namespace

std::string GameOptions::KeyBindingKey(engine::Action action) {
    return "options.key." + std::string(engine::KeyBindings::ActionName(action));
}

GameOptions GameOptions::Load() {
    // A second, untouched object supplies the fallbacks, so the defaults are written down only in
    // the struct's initialisers.
    const GameOptions defaults;
    GameOptions o;
    o.aimSensitivity = ReadNumberPref(kAimSensitivityKey, defaults.aimSensitivity, kMinSensitivity,
                                      kMaxSensitivity);
    o.invertPitch = ReadFlag(kInvertPitchKey, defaults.invertPitch);
    o.effectsVolume = ReadNumberPref(kEffectsVolumeKey, defaults.effectsVolume, 0, 1);
    o.musicVolume = ReadNumberPref(kMusicVolumeKey, defaults.musicVolume, 0, 1);
    o.fullscreen = ReadFlag(kFullscreenKey, defaults.fullscreen);
    o.graphics = ReadChoice(kGraphicsKey, kGraphicsKeys, defaults.graphics);
    // Read by kDifficultyKeys but saved through DifficultyKey, so those two must agree on names
    // and order.
    o.difficulty = ReadChoice(kDifficultyKey, kDifficultyKeys, defaults.difficulty);
    o.aimAssist = ReadChoice(kAimAssistKey, kAimAssistKeys, defaults.aimAssist);
    o.autoFire = ReadFlag(kAutoFireKey, defaults.autoFire);
    o.markerColours = ReadChoice(kMarkerColoursKey, kMarkerColoursKeys, defaults.markerColours);
    o.largerText = ReadFlag(kLargerTextKey, defaults.largerText);
    o.vibration = ReadFlag(kVibrationKey, defaults.vibration);
    o.reduceMotion = ReadFlag(kReduceMotionKey, defaults.reduceMotion);
    o.keys = ReadKeys();
    return o;
}

// Settings still at their defaults are written too, so after a save a new default in the code no
// longer changes what that player gets.
void GameOptions::Save() const {
    engine::Prefs& prefs = engine::Prefs::Instance();
    prefs.SetFloat(kAimSensitivityKey, aimSensitivity);
    prefs.SetInt(kInvertPitchKey, invertPitch ? 1 : 0);
    prefs.SetFloat(kEffectsVolumeKey, effectsVolume);
    prefs.SetFloat(kMusicVolumeKey, musicVolume);
    prefs.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
    // The enum value is used as an index without a check, so it must lie within the list.
    prefs.SetString(kGraphicsKey, kGraphicsKeys[static_cast<int>(graphics)]);
    prefs.SetString(kDifficultyKey, DifficultyKey(difficulty));
    prefs.SetString(kAimAssistKey, kAimAssistKeys[static_cast<int>(aimAssist)]);
    prefs.SetInt(kAutoFireKey, autoFire ? 1 : 0);
    prefs.SetString(kMarkerColoursKey, kMarkerColoursKeys[static_cast<int>(markerColours)]);
    prefs.SetInt(kLargerTextKey, largerText ? 1 : 0);
    prefs.SetInt(kVibrationKey, vibration ? 1 : 0);
    prefs.SetInt(kReduceMotionKey, reduceMotion ? 1 : 0);
    for (std::size_t i = 0; i < engine::KeyBindings::kActions; ++i) {
        const auto action = static_cast<engine::Action>(i);
        const engine::Key key = keys.KeyOf(action);
        // Unknown is written as "none", which ReadKeys turns back into Unknown; an empty binding
        // thus survives saving and loading.
        prefs.SetString(KeyBindingKey(action),
                        key == engine::Key::Unknown ? "none" : std::string(engine::KeyName(key)));
    }
}

const char* GraphicsName(GraphicsQuality quality) {
    switch (quality) {
        case GraphicsQuality::Low:
            return "LOW";
        case GraphicsQuality::Medium:
            return "MEDIUM";
        case GraphicsQuality::High:
            return "HIGH";
        case GraphicsQuality::Auto:
            // Auto leaves the switch, so the last return serves it and any value outside the enum.
            break;
    }
    return "AUTO";
}

const char* GraphicsLine(GraphicsQuality quality) {
    switch (quality) {
        case GraphicsQuality::Low:
            return "A third of the smoke and sparks, a coarse sea, the view at 60% resolution.";
        case GraphicsQuality::Medium:
            return "Most of the smoke and sparks, a finer sea, the view at 80% resolution.";
        case GraphicsQuality::High:
            return "Every particle, the finest sea, the view at full resolution.";
        case GraphicsQuality::Auto:
            break;
    }
    return "As HIGH, with the view's resolution lowered by itself while frames come slowly.";
}

const char* AimAssistName(AimAssistLevel level) {
    // In the order of AimAssistLevel. These are words for the screen, apart from the stored names,
    // so rewording them leaves saved settings readable.
    constexpr const char* kNames[] = {"AUTO", "OFF", "LIGHT", "STRONG"};
    return kNames[static_cast<int>(level)];
}

const char* MarkerColoursName(MarkerColours colours) {
    return colours == MarkerColours::Distinct ? "DISTINCT" : "STANDARD";
}

}  // namespace game
