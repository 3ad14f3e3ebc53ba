/*
 * Turns key, mouse, touch, pad and focus events into held state plus two sets of edges, one for
 * the tick and one for the frame. A feeding call tells the observer first and then updates the
 * state and both sets, so an observer hears of an event before its effect. Queries read held state
 * directly and take edges from the set that inTick_ selects. EndTick clears the tick's set and
 * BeginFrame the frame's, so events fed between ticks wait for the next tick.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// One row serves both parsing and printing. Key::Unknown and Key::Count have no row, which is why
// both print as "Unknown".
constexpr NamedKey kNames[] = {
    {"Escape", Key::Escape},
    {"Return", Key::Return},
    {"Space", Key::Space},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"LeftControl", Key::LeftControl},
    {"RightControl", Key::RightControl},
    {"LeftShift", Key::LeftShift},
    {"RightShift", Key::RightShift},
    {"LeftAlt", Key::LeftAlt},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"A", Key::A},
    {"B", Key::B},
    {"C", Key::C},
    {"D", Key::D},
    {"E", Key::E},
    {"F", Key::F},
    {"G", Key::G},
    {"H", Key::H},
    {"I", Key::I},
    {"J", Key::J},
    {"K", Key::K},
    {"L", Key::L},
    {"M", Key::M},
    {"N", Key::N},
    {"O", Key::O},
    {"P", Key::P},
    {"Q", Key::Q},
    {"R", Key::R},
    {"S", Key::S},
    {"T", Key::T},
    {"U", Key::U},
    {"V", Key::V},
    {"W", Key::W},
    {"X", Key::X},
    {"Y", Key::Y},
    {"Z", Key::Z},
    {"Alpha0", Key::Alpha0},
    {"Alpha1", Key::Alpha1},
    {"Alpha2", Key::Alpha2},
    {"Alpha3", Key::Alpha3},
    {"Alpha4", Key::Alpha4},
    {"Alpha5", Key::Alpha5},
    {"Alpha6", Key::Alpha6},
    {"Alpha7", Key::Alpha7},
    {"Alpha8", Key::Alpha8},
    {"Alpha9", Key::Alpha9},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F6", Key::F6},
    {"F7", Key::F7},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
    {"F11", Key::F11},
    {"F12", Key::F12},
};

// A button goes down or up: the press or release shows in the tick's and the frame's edges.
template <std::size_t N>
void Change(bool& held, std::array<bool, N>& tickFlags, std::array<bool, N>& frameFlags,
            std::size_t i, bool down) {
    // Only a real change leaves a mark, so a repeated down of a held key is no second press. Flags
    // are not unset here: a press and release within one tick leave both the pressed and the
    // released flag set.
    if (down != held) {
        tickFlags[i] = true;
        frameFlags[i] = true;
    }
    held = down;
}

}  // namespace

Key KeyFromName(std::string_view name) {
    // Relies on Alpha0 to Alpha9 being consecutive in Key: "7" gives Alpha0 + 7, which is Alpha7.
    // Single letters fall through to the table.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    }
    // A one-way alias: KeyName gives "Escape" for this key.
    if (name == "Back") {
        return Key::Escape;
    }
    for (const NamedKey& k : kNames) {
        if (k.name == name) {
            return k.key;
        }
    }
    return Key::Unknown;
}

std::string_view KeyName(Key key) {
    for (const NamedKey& k : kNames) {
        if (k.key == key) {
            return k.name;
        }
    }
    return "Unknown";
}

// The range test comes first, as a negative number cast to size_t would index far outside the
// array. Buttons out of range read as not held.
bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons &&
           edges().mousePressed[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons &&
           edges().mouseReleased[static_cast<std::size_t>(button)];
}

bool Input::GetButton(std::string_view name) const {
    if (name == "Fire1") {
        // An ended touch stays listed until the next Clear, so it is left out here, or the button
        // would seem held after the finger has lifted.
        return GetMouseButton(0) || GetKey(Key::LeftControl) ||
               std::any_of(touches().begin(), touches().end(),
                           [](const Touch& t) { return t.phase != Touch::Phase::Ended; });
    }
    return false;
}

bool Input::GetButtonDown(std::string_view name) const {
    if (name == "Fire1") {
        return GetMouseButtonDown(0) || GetKeyDown(Key::LeftControl) ||
               std::any_of(touches().begin(), touches().end(),
                           [](const Touch& t) { return t.phase == Touch::Phase::Began; });
    }
    return false;
}

// Touches are state as well as edges: those still down stay in the list with their position and
// are merely set to rest, while ended ones are dropped.
void Input::Edges::Clear() {
    pressed.fill(false);
    released.fill(false);
    mousePressed.fill(false);
    mouseReleased.fill(false);
    pointerDelta = Vec2(0);
    padPressed.fill(false);
    padReleased.fill(false);
    focusLost = false;
    std::erase_if(touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches) {
        t.phase = Touch::Phase::Stationary;
        t.delta = Vec2(0);
    }
}

void Input::Edges::Touched(int id, Vec2 position, bool down) {
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; });
    // An id not in this set begins a touch when down. Its release is ignored, as happens when this
    // set has already dropped the ended touch and the other has not.
    if (it == touches.end()) {
        if (down) {
            touches.push_back({id, position, Vec2(0), Touch::Phase::Began});
        }
        return;
    }
    // Adds up over several moves: x going 10, 14, 20 within one tick gives a delta of 10. It needs
    // the old position, so it comes before the assignment.
    it->delta += position - it->position;
    it->position = position;
    // An end replaces whatever phase was there, but a touch that moves before the next Clear keeps
    // Began, so readers still see its start.
    if (!down) {
        it->phase = Touch::Phase::Ended;
    } else if (it->phase != Touch::Phase::Began) {
        it->phase = Touch::Phase::Moved;
    }
}

// Leaves tick_ alone: a frame without a tick must not lose a press that the next tick has yet to
// see.
void Input::BeginFrame() {
    frame_.Clear();
    inTick_ = false;
}

// The frame's set keeps what this tick saw, so GUI steps still find it, while a second tick in the
// same frame starts without it.
void Input::EndTick() {
    tick_.Clear();
    inTick_ = false;
}

void Input::SetKey(Key key, bool down) {
    // Unknown has a slot in the arrays but must not become held, and Count lies one past their
    // end.
    if (key == Key::Unknown || key == Key::Count) {
        return;
    }
    // The observer hears of repeats too, since Change filters them only afterwards.
    if (observer_) {
        observer_->OnKey(key, down);
    }
    const std::size_t i = Index(key);
    // A release does not switch the device: letting go of a key after picking up the pad leaves
    // Pad in place.
    if (down) {
        lastDevice_ = InputDevice::Desktop;
    }
    Change(keys_[i], down ? tick_.pressed : tick_.released, down ? frame_.pressed : frame_.released,
           i, down);
}

void Input::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) {
        return;
    }
    if (observer_) {
        observer_->OnMouseButton(button, down);
    }
    const auto i = static_cast<std::size_t>(button);
    if (down) {
        lastDevice_ = InputDevice::Desktop;
    }
    Change(mouse_[i], down ? tick_.mousePressed : tick_.mouseReleased,
           down ? frame_.mousePressed : frame_.mouseReleased, i, down);
}

void Input::MovePointer(Vec2 position) {
    if (observer_) {
        observer_->OnPointer(position);
    }
    // Must run before pointer_ is replaced. Moves from x 100 to 110 to 105 sum to a delta of 5.
    Both([&](Edges& e) { e.pointerDelta += position - pointer_; });
    pointer_ = position;
}

void Input::SetTouch(int id, Vec2 position, bool down) {
    // Both lists hold the same touches, save those ended and cleared from one already.
    const auto& known = frame_.touches;
    // Looked up before the touch is applied, so that the release of an id in neither list is not
    // passed to the observer.
    const bool held =
        std::any_of(known.begin(), known.end(), [&](const Touch& t) { return t.id == id; }) ||
        std::any_of(tick_.touches.begin(), tick_.touches.end(),
                    [&](const Touch& t) { return t.id == id; });
    if (observer_ && (down || held)) {
        observer_->OnTouch(id, position, down);
    }
    lastDevice_ = InputDevice::Touch;
    Both([&](Edges& e) { e.Touched(id, position, down); });
}

void Input::SetPadConnected(bool connected) {
    if (observer_) {
        observer_->OnPadConnected(connected);
    }
    // Held buttons get a release edge as if let go by hand. The loop reads pad_, so the fill has
    // to follow it.
    if (!connected) {
        for (std::size_t i = 0; i < kPadButtons; ++i) {
            if (pad_[i]) {
                Both([&](Edges& e) { e.padReleased[i] = true; });
            }
        }
        pad_.fill(false);
        axes_.fill(0);
    }
    padConnected_ = connected;
}

void Input::SetPadButton(PadButton button, bool down) {
    if (button == PadButton::Count) {
        return;
    }
    if (observer_) {
        observer_->OnPadButton(button, down);
    }
    const std::size_t i = PadIndex(button);
    if (down) {
        lastDevice_ = InputDevice::Pad;
    }
    Change(pad_[i], down ? tick_.padPressed : tick_.padReleased,
           down ? frame_.padPressed : frame_.padReleased, i, down);
}

void Input::SetPadAxis(PadAxis axis, float value) {
    if (axis == PadAxis::Count) {
        return;
    }
    if (observer_) {
        observer_->OnPadAxis(axis, value);
    }
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    // The observer was given the raw value; the state and the test below use the limited one. A
    // stick at -1.3 becomes -1, a trigger at -0.2 becomes 0.
    value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    // A stick resting a little off centre is no sign of the player picking the pad up.
    constexpr float kDeliberate = 0.5f;
    if (std::abs(value) >= kDeliberate) {
        lastDevice_ = InputDevice::Pad;
    }
    axes_[static_cast<std::size_t>(axis)] = value;
}

void Input::SetFocus(bool focused) {
    if (observer_) {
        observer_->OnFocus(focused);
    }
    // Acts only on the change from focused to unfocused, so a repeated report of no focus marks
    // nothing new.
    if (focused_ && !focused) {
        Both([](Edges& e) { e.focusLost = true; });
        InputObserver* observer = observer_;
        observer_ = nullptr;  // the releases follow from the focus event itself
        // Going through SetKey gives each held key a release edge in both sets. Keys that are not
        // held are skipped, while for mouse buttons Change does that filtering.
        for (std::size_t i = 0; i < kKeys; ++i) {
            if (keys_[i]) {
                SetKey(static_cast<Key>(i), false);
            }
        }
        for (int b = 0; b < kMouseButtons; ++b) {
            SetMouseButton(b, false);
        }
        observer_ = observer;
    }
    focused_ = focused;
}

// Only reports to the observer; held state and edges stay as they are.
void Input::NoteUiClick(std::string_view objectName) {
    if (observer_) {
        observer_->OnUiClick(objectName);
    }
}

}  // namespace engine
