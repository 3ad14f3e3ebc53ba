/*
 * Keeps one key for each action, starting from a table of defaults, and answers whether an action
 * is held or pressed by asking Input about its key. A key other than Unknown belongs to at most
 * one action, which Bind and Swap preserve in different ways. Alternates are not stored with the
 * bindings but worked out at each query.
 */
#include "platform/input/key_bindings.h"

namespace engine {

namespace {

struct ActionInfo {
    std::string_view name;
    Key key;
    Key alternate;
};

// Rows must keep the order of Action, whose value is the index. Unknown in the last column means
// no alternate.
constexpr std::array<ActionInfo, KeyBindings::kActions> kInfo = {{
    {"aimLeft", Key::Left, Key::A},
    {"aimRight", Key::Right, Key::D},
    {"aimUp", Key::Up, Key::W},
    {"aimDown", Key::Down, Key::S},
    {"fire", Key::LeftControl, Key::Unknown},
    {"gun1", Key::Alpha1, Key::Unknown},
    {"gun2", Key::Alpha2, Key::Unknown},
    {"pause", Key::K, Key::Unknown},
    {"sight", Key::Z, Key::Unknown},
}};

const ActionInfo& Info(Action action) {
    return kInfo[static_cast<std::size_t>(action)];
}

}  // namespace

KeyBindings::KeyBindings() {
    for (std::size_t i = 0; i < kActions; ++i) {
        keys_[i] = kInfo[i].key;
    }
}

Key KeyBindings::DefaultKey(Action action) {
    return Info(action).key;
}

std::string_view KeyBindings::ActionName(Action action) {
    return Info(action).name;
}

std::optional<Action> KeyBindings::ActionOf(Key key) const {
    for (std::size_t i = 0; i < kActions; ++i) {
        // Several actions may be unbound at once, so Unknown must not match one of them.
        if (key != Key::Unknown && keys_[i] == key) {
            return static_cast<Action>(i);
        }
    }
    return std::nullopt;
}

void KeyBindings::Bind(Action action, Key key) {
    if (action == Action::Count) {
        return;
    }
    // Clears the key wherever it is, even on this action, which gets it back below. Unbinding
    // skips this, as Unknown may be shared.
    if (key != Key::Unknown) {
        for (Key& k : keys_) {
            if (k == key) {
                k = Key::Unknown;
            }
        }
    }
    keys_[static_cast<std::size_t>(action)] = key;
}

std::optional<Action> KeyBindings::Swap(Action action, Key key) {
    if (action == Action::Count) {
        return std::nullopt;
    }
    // Both lookups must precede the write, or ActionOf could find this action itself. From the
    // defaults, Swap(Fire, K) puts fire on K and pause on LeftControl, and returns Pause.
    const Key old = KeyOf(action);
    const std::optional<Action> other = ActionOf(key);
    keys_[static_cast<std::size_t>(action)] = key;
    if (!other || *other == action) {
        return std::nullopt;
    }
    keys_[static_cast<std::size_t>(*other)] = old;
    return other;
}

Key KeyBindings::Alternate(Action action) const {
    const Key alternate = Info(action).alternate;
    // Binding A to fire, say, stops it from aiming left at once; rebinding fire elsewhere brings
    // it back.
    return alternate != Key::Unknown && !ActionOf(alternate) ? alternate : Key::Unknown;
}

bool KeyBindings::Held(const Input& in, Action action) const {
    const Key key = KeyOf(action);
    const Key alternate = Alternate(action);
    return (key != Key::Unknown && in.GetKey(key)) ||
           (alternate != Key::Unknown && in.GetKey(alternate));
}

bool KeyBindings::Pressed(const Input& in, Action action) const {
    const Key key = KeyOf(action);
    const Key alternate = Alternate(action);
    return (key != Key::Unknown && in.GetKeyDown(key)) ||
           (alternate != Key::Unknown && in.GetKeyDown(alternate));
}

}  // namespace engine
