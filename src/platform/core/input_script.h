#pragma once

// Timed input read from a JSON file, fed into a world's input as if a player did it:
//   { "events": [
//       { "at": 1.0, "key": "Escape" },            // a press and release (the next tick)
//       { "at": 2.0, "down": "K" }, { "at": 2.5, "up": "K" },
//       { "at": 3.0, "hold": "Fire1" }, { "at": 5.0, "release": "Fire1" },
//       { "at": 3.0, "pointer": [400, 240] },     // pixels, origin bottom left
//       { "at": 3.5, "click": [400, 240] },       // press there and release the next tick
//       { "at": 4.0, "touch": [100, 100], "id": 0 }, { "at": 4.5, "untouch": 0 },
//       { "at": 6.0, "ui": "PlayButton" },        // clicks the widget on that object
//       { "at": 7.0, "padConnected": true },      // a gamepad is plugged in (false: unplugged)
//       { "at": 7.1, "pad": "A" },                // a pad button pressed and released
//       { "at": 7.2, "padDown": "RightShoulder" }, { "at": 7.4, "padUp": "RightShoulder" },
//       { "at": 7.5, "axis": "LeftX", "value": 0.8 },  // sticks -1..1 (y up), triggers 0..1
//       { "at": 8.0, "focus": false },            // the window loses the focus (true: regains)
//       { "at": 8.5, "screen": [1280, 720] },     // the window takes a new size
//       { "frame": 600, "quit": true } ] }
// "at" is in seconds of ticks run since the run began, whatever the time scale (Clock::realtime),
// so a script plays the same at every frame rate; an event happens as the first tick that
// begins at or after it begins. "frame" counts drawn frames; such an event happens as that frame
// begins, where a window gives its events (a recorded session's). "Fire1" is held as Left Ctrl,
// "Mouse0" to "Mouse2" as mouse buttons.

#include "platform/base/math.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

// The largest window side a "screen" event may give, in pixels.
inline constexpr int kMaxScreenSide = 8192;

class InputScript {
public:
    // The script in `file`, or none with `error` set ("<file>: <path>: <problem>").
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, const std::string& file,
                                            std::string& error);
    // The script in a document already read (a recording's, say).
    static std::optional<InputScript> FromDocument(const nlohmann::json& document,
                                                   const std::string& file, std::string& error);

    // Feeds every event that is due into the world's input, and lets go of the taps made in
    // the last tick (in a tick) or the last frame's start (else). Call it in every tick's
    // input feeder, and for "frame" events in the frame's.
    void Apply(World& world);
    bool finished() const;
    // The first event that could not happen (a click on a widget that is not there), or empty.
    const std::string& failure() const { return failure_; }

private:
    struct Event {
        enum class Kind {
            Tap,
            Down,
            Up,
            Hold,
            Release,
            Pointer,
            Click,
            Touch,
            Untouch,
            Ui,
            PadConnected,
            PadTap,
            PadDown,
            PadUp,
            Axis,
            Focus,
            Screen,
            Quit
        };
        Kind kind;
        double at = -1;
        long long frame = -1;
        std::string name;
        Vec2 position{0};
        int id = 0;
        float value = 0;  // an axis value; 1 or 0 for the yes-or-no events
        bool done = false;
    };
    struct PendingRelease {
        enum class Kind { Key, Mouse, Pad } kind;
        int code;
        bool inTick;  // let go in the next tick, or else as the next frame begins
    };

    void Run(const Event& event, World& world);

    std::vector<Event> events_;
    std::vector<PendingRelease> releases_;
    std::string failure_;
};

}  // namespace engine
