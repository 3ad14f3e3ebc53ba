#pragma once

// The game's layers, the one table of them. Code names a layer through `Layers`; scene and
// template files write one by name ("layer": "LocalPlayer") or, as before, by number (30).
// Layers without a name here are still valid by number (0 to 31).

#include <optional>
#include <string_view>

namespace engine {

struct Layers {
    static constexpr int kDefault = 0;
    // Unseen by rays unless a query asks for it.
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    // The player's rounds, which never touch each other.
    static constexpr int kPlayerRound = 8;
    static constexpr int kPickup = 26;
    static constexpr int kTrigger = 27;
    // Whatever moves and can be hit: the aircraft.
    static constexpr int kMovable = 28;
    static constexpr int kDebris = 29;
    // The player's ship and gun.
    static constexpr int kLocalPlayer = 30;
    static constexpr int kCount = 32;

    // The layer called `name` ("Water"), if the table has it.
    static std::optional<int> Named(std::string_view name);
    // The name of `layer`, or empty for one the table does not name.
    static std::string_view NameOf(int layer);
};

}  // namespace engine
