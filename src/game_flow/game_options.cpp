/*
 * Moves the player's settings between a GameOptions value and the prefs store, and gives the
 * graphics levels their display texts. Load passes each setting through a reader for its kind,
 * which checks the stored type and range and otherwise hands back the default. Save writes the
 * same keys in the form those readers accept, so a saved value in range reads back as it was. The
 * readers share one set of already reported keys, which keeps repeated loads from filling the log.
 */
#include "game_flow/game_options.h"

#include "platform/core/log.h"
#include "platform/core/prefs.h"

#include <cmath>
#include <set>
#include <variant>

namespace game {

namespace {

// Indexed by the value of GraphicsQuality for both reading and writing, so the order here must
// match the enum: "medium" at index 1 is Medium.
constexpr const char* kGraphicsKeys[] = {"low", "medium", "high"};

// Each damaged setting is reported once a run, however often it is read.
void ReportOnce(const std::string& key, const std::string& fallback) {
    static std::set<std::string> reported;
    // The insert succeeds only the first time a key is seen, and that result alone decides whether
    // to log.
    if (reported.insert(key).second) {
        engine::Log::Warning("Setting " + key + " is damaged or out of range; using the default, " +
                             fallback);
    }
}

// Gives nullptr for a key that is not stored, which the readers take as a plain default without a
// warning.
const engine::Prefs::Value* Stored(const std::string& key) {
    const auto& values = engine::Prefs::Instance().values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

float ReadNumber(const char* key, float fallback, float min, float max) {
    const engine::Prefs::Value* v = Stored(key);
    if (!v) {
        return fallback;
    }
    // Stays NaN when the stored value is neither a float nor an int, so a wrong type fails the
    // range test below and needs no branch of its own.
    float value = NAN;
    if (const float* f = std::get_if<float>(v)) {
        value = *f;
    } else if (const int* i = std::get_if<int>(v)) {
        value = static_cast<float>(*i);
    }
    // Written as a negated "inside" test because every comparison with NaN is false. A value
    // outside is not clamped: a sensitivity of 500 gives the default 160, not the maximum 400.
    // Both limits themselves are accepted.
    if (!(value >= min && value <= max)) {  // NaN too
        ReportOnce(key, std::to_string(fallback));
        return fallback;
    }
    return value;
}

bool ReadFlag(const char* key, bool fallback) {
    const engine::Prefs::Value* v = Stored(key);
    if (!v) {
        return fallback;
    }
    const int* i = std::get_if<int>(v);
    // Flags are stored as the ints 0 and 1; a 2, a float or a string counts as damaged.
    if (!i || (*i != 0 && *i != 1)) {
        ReportOnce(key, fallback ? "on" : "off");
        return fallback;
    }
    return *i == 1;
}

GraphicsQuality ReadGraphics(GraphicsQuality fallback) {
    const engine::Prefs::Value* v = Stored(GameOptions::kGraphicsKey);
    if (!v) {
        return fallback;
    }
    if (const std::string* s = std::get_if<std::string>(v)) {
        for (int q = 0; q < 3; ++q) {
            if (*s == kGraphicsKeys[q]) {
                return static_cast<GraphicsQuality>(q);
            }
        }
    }
    // Reached by a value that is no string as well as by a string that matches none of the three
    // names, capitals included.
    ReportOnce(GameOptions::kGraphicsKey, kGraphicsKeys[static_cast<int>(fallback)]);
    return fallback;
}

engine::KeyBindings ReadKeys() {
    using engine::Action;
    // Starts from a freshly built set of bindings; an action whose entry is missing or refused is
    // not bound again below.
    engine::KeyBindings keys;
    for (std::size_t i = 0; i < engine::KeyBindings::kActions; ++i) {
        const auto action = static_cast<Action>(i);
        const std::string name = GameOptions::KeyBindingKey(action);
        const engine::Prefs::Value* v = Stored(name.c_str());
        if (!v) {
            continue;
        }
        const std::string* text = std::get_if<std::string>(v);
        const engine::Key key = text ? engine::KeyFromName(*text) : engine::Key::Unknown;
        // "none" is tested before the Unknown case, since an action left without a key on purpose
        // must not be reported as damaged.
        if (text && *text == "none") {
            // Unknown is how an action without a key is held in memory; Save turns it back into
            // "none".
            keys.Bind(action, engine::Key::Unknown);
        } else if (key == engine::Key::Unknown || key == engine::Key::Escape) {
            // Escape is refused like an unreadable name: the screens use it to step back, so no
            // action may take it from the store.
            ReportOnce(name.c_str(),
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
    // A default-built object supplies the fallbacks, so the defaults are set in one place, the
    // member initialisers in the header.
    const GameOptions defaults;
    GameOptions o;
    o.aimSensitivity =
        ReadNumber(kAimSensitivityKey, defaults.aimSensitivity, kMinSensitivity, kMaxSensitivity);
    o.invertPitch = ReadFlag(kInvertPitchKey, defaults.invertPitch);
    o.effectsVolume = ReadNumber(kEffectsVolumeKey, defaults.effectsVolume, 0, 1);
    o.fullscreen = ReadFlag(kFullscreenKey, defaults.fullscreen);
    o.graphics = ReadGraphics(defaults.graphics);
    o.keys = ReadKeys();
    return o;
}

void GameOptions::Save() const {
    engine::Prefs& prefs = engine::Prefs::Instance();
    prefs.SetFloat(kAimSensitivityKey, aimSensitivity);
    prefs.SetInt(kInvertPitchKey, invertPitch ? 1 : 0);
    prefs.SetFloat(kEffectsVolumeKey, effectsVolume);
    prefs.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
    prefs.SetString(kGraphicsKey, kGraphicsKeys[static_cast<int>(graphics)]);
    // Every action is written, also those still on their default key, so after a save later
    // changes to the defaults do not reach these entries.
    for (std::size_t i = 0; i < engine::KeyBindings::kActions; ++i) {
        const auto action = static_cast<engine::Action>(i);
        const engine::Key key = keys.KeyOf(action);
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
            break;
    }
    // High leaves the switch and ends here, which also gives every path a return value.
    return "HIGH";
}

const char* GraphicsLine(GraphicsQuality quality) {
    switch (quality) {
        case GraphicsQuality::Low:
            return "A third of the smoke and sparks, a coarse sea, the view at 60% resolution.";
        case GraphicsQuality::Medium:
            return "Most of the smoke and sparks, a finer sea, the view at 80% resolution.";
        case GraphicsQuality::High:
            break;
    }
    return "Every particle, the finest sea, the view at full resolution.";
}

}  // namespace game
