#pragma once

// How a wreck falls: an aeroplane rolls about its nose and flies on, a helicopter spins flat.

#include <cstdint>

namespace game {

enum class TypeOfPlane : std::int32_t { Flighter = 0, Chopper = 1 };

}  // namespace game
