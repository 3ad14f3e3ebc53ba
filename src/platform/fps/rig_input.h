#pragma once

// The one reader of the player's gameplay input on the rig: aiming (mouse drag, touch swipes,
// aim keys), the fire control and the weapon keys. While AllowGameplayInput is false it reports
// no input at all, so the rig neither aims nor fires.
//
// Aiming and firing never mix up:
// - A left mouse press that moves `dragThreshold` (a fraction of the screen's height) before
//   `holdToFire` seconds is a drag: it aims and never fires. One held still that long fires
//   until it is let go (and aims if it moves after that); a click let go sooner fires one round.
//   The other mouse buttons only aim; the right one also holds the gun sight.
// - Touches aim by swiping; they fire only through a zone reserved as a fire control (the
//   on-screen fire button), and hold the sight only through a sight zone. Left Ctrl fires too.
// - The sight is held by the right mouse button, the pad's left trigger or the sight key.
// - A press or touch that begins on a widget that takes clicks (a button) belongs to the UI: it
//   neither aims nor fires.

#include "platform/core/behaviour.h"
#include "platform/input/key_bindings.h"

#include <unordered_map>
#include <vector>

namespace engine {

class RigInput : public Behaviour {
public:
    enum class Device { Desktop, Touch };
    enum class ZoneRole { Control, Fire, Sight };

    bool AllowGameplayInput = true;
    // Set by an aid of the game (auto-fire): the fire control is held this frame.
    bool assistFire = false;
    float dragThreshold = 0.02f;
    float holdToFire = 0.15f;

    // Pointer motion this frame, in pixels, of a mouse press that aims.
    Vec2 MouseDrag();
    // Motion this frame, in pixels, of the touches that aim (begun outside every reserved zone
    // and off the UI).
    Vec2 SwipeDrag();
    // Aim keys as axes in [-1, 1]: x to the right (Right, D), y upward (Up, W), or the keys
    // the player bound to them.
    Vec2 AimKeys() const;
    bool FireHeld();
    // Whether the player looks through the gun sight.
    bool SightHeld();
    // The pad's sticks as one aim in [-1, 1] each way (y up): nothing within the dead zone
    // at the centre, then a curve that is gentle near it, for fine aim, and full at the rim.
    Vec2 PadAim() const;
    // A shoulder button pressed this frame: +1 the right (next gun), -1 the left, else 0.
    int WeaponStepPressed() const;
    // The weapon key pressed this frame as an index (key 1 gives 0, key 2 gives 1), or -1.
    int WeaponKeyPressed() const;
    // The kind of input the player used last: touches, or mouse and keys. Desktop until a
    // touch is seen.
    Device device();

    // Touches that begin inside `zone` (pixels, origin bottom left: x, y, width, height) belong
    // to `owner`, an on-screen control, and are no swipes; those of a Fire zone hold the fire
    // control. Reserving again moves the zone.
    void ReserveTouchZone(const Referable& owner, Vec4 zone, ZoneRole role = ZoneRole::Control);
    void ReleaseTouchZone(const Referable& owner);
    // Whether the touch of that id began inside the zone reserved by `owner`.
    bool TouchBelongsTo(int touchId, const Referable& owner);

    void Describe(Fields& f) override;

    static bool ZoneContains(Vec4 zone, Vec2 point);
    // The aim keys of `in` as axes, whatever the switch says.
    static Vec2 ReadAimKeys(const Input& in, const KeyBindings& keys);
    // A stick's position after the dead zone and the response curve.
    static Vec2 StickResponse(Vec2 stick);
    static constexpr float kStickDeadZone = 0.15f;
    static constexpr float kTriggerPressed = 0.35f;
    // Whether a widget that takes clicks lies under the point (pixels, origin bottom left).
    static bool OnUi(const World& world, Vec2 point);

private:
    enum class Press { None, Undecided, Drag, Fire, Ui };
    struct Zone {
        const Referable* owner;
        Lifeline life;
        Vec4 rect;
        ZoneRole role;
    };
    struct TouchOwner {
        const Referable* owner = nullptr;  // none: a swipe, or a touch of the UI
        ZoneRole role = ZoneRole::Control;
        bool ui = false;
    };

    // Once a tick: judges new mouse presses and touches and notes who owns each touch.
    void Track();
    void TrackMouse();
    void TrackTouches();
    const Zone* ZoneAt(Vec2 point) const;
    // Whether a touch that began in a zone of that role is held.
    bool ZoneTouchHeld(ZoneRole role) const;

    std::vector<Zone> zones_;
    std::unordered_map<int, TouchOwner> touchOwners_;
    std::uint64_t trackedTick_ = ~std::uint64_t{0};
    Press press_ = Press::None;
    Vec2 pressStart_{0};
    double pressTime_ = 0;
    Vec2 mouseAim_{0};
    bool clickShot_ = false;
    Device device_ = Device::Desktop;
};

}  // namespace engine
