#pragma once

// The gamepads SDL's game controller API knows, read into a world's input as one pad: the
// buttons and sticks of whichever pad is used, plugged in or out while the game runs. Pads
// plugged in before the window opened arrive as plug-in events too.

#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;

class SdlGamepads {
public:
    // Starts SDL's game controller part; without it no pad is read (and nothing fails).
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when the event was a pad's.
    bool Handle(const SDL_Event& event, Input& input);

private:
    bool ready_ = false;
    std::vector<_SDL_GameController*> pads_;
};

}  // namespace engine
