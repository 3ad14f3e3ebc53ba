#pragma once

// The engine's key for an SDL key code.

#include "platform/input/input.h"

#include <SDL2/SDL_keycode.h>

namespace engine {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace engine
