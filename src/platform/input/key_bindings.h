#pragma once

// Which key does what in play: the four aim directions, fire, the two guns, pause and the gun
// sight, one key each. Binding a key to an action takes it from any other action, which falls
// back to no key; swapping gives that other action the first one's old key instead.
// The aim directions also answer to W, A, S and D while no action is bound to those.

#include "platform/input/input.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class Action { AimLeft, AimRight, AimUp, AimDown, Fire, Gun1, Gun2, Pause, Sight, Count };

class KeyBindings {
public:
    static constexpr std::size_t kActions = static_cast<std::size_t>(Action::Count);

    KeyBindings();

    Key KeyOf(Action action) const { return keys_[static_cast<std::size_t>(action)]; }
    // The action bound to the key, if any.
    std::optional<Action> ActionOf(Key key) const;
    // Unknown unbinds.
    void Bind(Action action, Key key);
    // Binds the key to the action; the action that had the key takes this action's old key in
    // exchange, so rebinding never leaves an action without a key. Returns that other action.
    std::optional<Action> Swap(Action action, Key key);
    static Key DefaultKey(Action action);

    // Held / pressed this frame: the bound key, or for an aim direction its WASD key.
    bool Held(const Input& in, Action action) const;
    bool Pressed(const Input& in, Action action) const;

    // "aimLeft", "fire", "gun1", "pause", "sight", ...
    static std::string_view ActionName(Action action);

    bool operator==(const KeyBindings&) const = default;

private:
    // The aim direction's letter key while nothing else is bound to it.
    Key Alternate(Action action) const;

    std::array<Key, kActions> keys_;
};

}  // namespace engine
