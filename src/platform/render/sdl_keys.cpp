/*
 * Translates SDL key codes to the engine's keys: letters, digits and function keys by their offset
 * within a run, the others one by one, and Unknown for the rest.
 */
#include "platform/render/sdl_keys.h"

namespace engine {

Key KeyFromSdl(SDL_Keycode code) {
    // Relies on Key::A to Key::Z being consecutive, as SDL's codes are: SDLK_c is 2 past SDLK_a
    // and gives Key::A + 2. The digits and function keys need the same of their enum values.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    // Only the top row; keypad digits have codes of their own.
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    }
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return Key::Unknown;
    }
}

}  // namespace engine
