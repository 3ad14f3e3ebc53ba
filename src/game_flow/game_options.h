#pragma once

// The player's settings: aim sensitivity, pitch, effects volume, full screen, graphics,
// difficulty, vibration and less motion. They are kept in the prefs store under keys of their
// own, beside (never in) the saved level under "Keldrane". A value that is missing reads as
// its default; one that is damaged (of the wrong kind) or out of range also falls back to its
// default, said once in the log.

#include "mission/difficulty.h"

#include "platform/input/key_bindings.h"

#include <string>

namespace game {

// Auto draws as High does, but lowers the 3D view's resolution by itself while frames come too
// slowly.
enum class GraphicsQuality { Low = 0, Medium = 1, High = 2, Auto = 3 };
// AUTO: strong on a touch screen, off with mouse and keys.
enum class AimAssistLevel { Auto = 0, Off = 1, Light = 2, Strong = 3 };
// The colours of the markers: STANDARD, or DISTINCT, told apart without red and green.
enum class MarkerColours { Standard = 0, Distinct = 1 };

struct GameOptions {
    static constexpr float kMinSensitivity = 40;
    static constexpr float kMaxSensitivity = 400;
    static constexpr float kSensitivityStep = 20;
    static constexpr float kVolumeStep = 0.1f;

    static constexpr const char* kAimSensitivityKey = "options.aimSensitivity";
    static constexpr const char* kInvertPitchKey = "options.invertPitch";
    static constexpr const char* kEffectsVolumeKey = "options.effectsVolume";
    static constexpr const char* kMusicVolumeKey = "options.musicVolume";
    static constexpr const char* kFullscreenKey = "options.fullscreen";
    static constexpr const char* kGraphicsKey = "options.graphics";
    static constexpr const char* kDifficultyKey = "options.difficulty";
    static constexpr const char* kAimAssistKey = "options.aimAssist";
    static constexpr const char* kAutoFireKey = "options.autoFire";
    static constexpr const char* kMarkerColoursKey = "options.markerColours";
    static constexpr const char* kLargerTextKey = "options.largerText";
    static constexpr const char* kVibrationKey = "options.vibration";
    static constexpr const char* kReduceMotionKey = "options.reduceMotion";
    // Each action's key under "options.key.<action>" ("options.key.fire"), by its name ("Space");
    // "none" for an action left without a key.
    static std::string KeyBindingKey(engine::Action action);

    // Degrees the aim turns for a drag or swipe across the whole width of the screen; a pad's
    // stick held over turns as far in a second.
    float aimSensitivity = 160;
    bool invertPitch = false;
    float effectsVolume = 1;   // 0 to 1
    float musicVolume = 0.8f;  // 0 to 1
    bool fullscreen = false;
    GraphicsQuality graphics = GraphicsQuality::Auto;
    Difficulty difficulty = Difficulty::Regular;
    AimAssistLevel aimAssist = AimAssistLevel::Auto;
    bool autoFire = false;
    MarkerColours markerColours = MarkerColours::Standard;
    // The HUD aids' text a third larger.
    bool largerText = false;
    // A short shake on hull hits and kills, where the device has a motor.
    bool vibration = true;
    // No kick of the view on firing and on hits.
    bool reduceMotion = false;
    engine::KeyBindings keys;

    // The settings in the prefs store.
    static GameOptions Load();
    // Writes every setting to the prefs store.
    void Save() const;

    bool operator==(const GameOptions&) const = default;
};

// "LOW", "MEDIUM", "HIGH", "AUTO"; and one line of what each draws.
const char* GraphicsName(GraphicsQuality quality);
const char* GraphicsLine(GraphicsQuality quality);
// "AUTO", "OFF", "LIGHT", "STRONG".
const char* AimAssistName(AimAssistLevel level);
// "STANDARD", "DISTINCT".
const char* MarkerColoursName(MarkerColours colours);

}  // namespace game
