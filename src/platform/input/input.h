#pragma once

// What the player does: keys, mouse buttons, the pointer, touches, the gamepad and the window's
// focus. A window back end, an input script or a test feeds it; behaviours read it.
// Pointer and touch positions are in screen pixels with the origin at the bottom left.
// Presses, releases, pointer motion and touch phases are kept twice: since the last tick (what
// a tick's steps read) and since the last drawn frame (what the GUI steps read). A press shows
// in exactly one tick and one frame, however the two fall: a press and release between two
// ticks is one press, a frame of two ticks shows it in the first only.

#include "platform/base/math.h"
#include "platform/input/gamepad.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

enum class Key {
    Unknown,
    Escape,  // the phone's back key arrives as Escape too
    Return,
    Space,
    Tab,
    Backspace,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    LeftAlt,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// "Escape", "K", "1" or "Alpha1", "LeftControl", "Up", ...; Unknown for other names.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Phase phase = Phase::Began;
};

// Told of everything fed into an input, in the order it is fed (a session recorder).
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void OnKey(Key key, bool down) = 0;
    virtual void OnMouseButton(int button, bool down) = 0;
    virtual void OnPointer(Vec2 position) = 0;
    virtual void OnTouch(int id, Vec2 position, bool down) = 0;
    virtual void OnPadButton(PadButton button, bool down) = 0;
    virtual void OnPadAxis(PadAxis axis, float value) = 0;
    virtual void OnPadConnected(bool connected) = 0;
    virtual void OnFocus(bool focused) = 0;
    // A widget clicked by the name of its object rather than by the pointer.
    virtual void OnUiClick(std::string_view objectName) = 0;
};

// The kind of control the player used last.
enum class InputDevice { Desktop, Touch, Pad };

class Input {
public:
    static constexpr int kMouseButtons = 3;

    bool GetKey(Key key) const { return keys_[Index(key)]; }
    bool GetKeyDown(Key key) const { return edges().pressed[Index(key)]; }
    bool GetKeyUp(Key key) const { return edges().released[Index(key)]; }

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    // Virtual buttons: "Fire1" is the left mouse button, a touch or Left Ctrl.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;

    Vec2 pointerPosition() const { return pointer_; }
    // Pointer motion since the last tick (in a tick) or frame (in the GUI step), in pixels.
    Vec2 pointerDelta() const { return edges().pointerDelta; }
    const std::vector<Touch>& touches() const { return edges().touches; }

    bool padConnected() const { return padConnected_; }
    bool GetPadButton(PadButton button) const { return pad_[PadIndex(button)]; }
    bool GetPadButtonDown(PadButton button) const { return edges().padPressed[PadIndex(button)]; }
    bool GetPadButtonUp(PadButton button) const { return edges().padReleased[PadIndex(button)]; }
    float GetPadAxis(PadAxis axis) const { return axes_[static_cast<std::size_t>(axis)]; }

    // Whether the window has the keyboard focus, and whether it lost it this tick or frame.
    bool focused() const { return focused_; }
    bool focusLost() const { return edges().focusLost; }
    InputDevice lastDevice() const { return lastDevice_; }

    // Feeding. BeginFrame clears what the last frame's GUI steps saw. Between BeginTick and
    // EndTick reads see the tick's presses, releases and motion, elsewhere the frame's;
    // EndTick clears the tick's.
    void BeginFrame();
    void BeginTick() { inTick_ = true; }
    void EndTick();
    bool inTick() const { return inTick_; }
    void SetKey(Key key, bool down);
    void SetMouseButton(int button, bool down);
    void MovePointer(Vec2 position);
    // Touches: begin, move or end the touch of that id.
    void SetTouch(int id, Vec2 position, bool down);
    // Unplugging the last pad lets go of its buttons and centres its axes.
    void SetPadConnected(bool connected);
    void SetPadButton(PadButton button, bool down);
    // Sticks -1 to 1 with y upward, triggers 0 to 1; values outside are held to the range.
    void SetPadAxis(PadAxis axis, float value);
    // Losing the focus lets go of every key and button, since their releases go elsewhere.
    void SetFocus(bool focused);
    // Says that a widget was clicked by name (an input script's "ui" event).
    void NoteUiClick(std::string_view objectName);

    // One observer at a time; none to stop.
    void SetObserver(InputObserver* observer) { observer_ = observer; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t PadIndex(PadButton b) { return static_cast<std::size_t>(b); }
    static constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Count);
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

    // What changed since a tick or a frame began.
    struct Edges {
        std::array<bool, kKeys> pressed{};
        std::array<bool, kKeys> released{};
        std::array<bool, kMouseButtons> mousePressed{};
        std::array<bool, kMouseButtons> mouseReleased{};
        Vec2 pointerDelta{0};
        std::vector<Touch> touches;
        std::array<bool, kPadButtons> padPressed{};
        std::array<bool, kPadButtons> padReleased{};
        bool focusLost = false;

        void Clear();
        void Touched(int id, Vec2 position, bool down);
    };
    const Edges& edges() const { return inTick_ ? tick_ : frame_; }
    // Feeds a change into both the tick's and the frame's edges.
    template <class Change>
    void Both(Change change) {
        change(tick_);
        change(frame_);
    }

    std::array<bool, kKeys> keys_{};
    std::array<bool, kMouseButtons> mouse_{};
    Vec2 pointer_{0};
    bool padConnected_ = false;
    std::array<bool, kPadButtons> pad_{};
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> axes_{};
    bool focused_ = true;
    Edges tick_;
    Edges frame_;
    bool inTick_ = false;
    InputDevice lastDevice_ = InputDevice::Desktop;
    InputObserver* observer_ = nullptr;
};

}  // namespace engine
