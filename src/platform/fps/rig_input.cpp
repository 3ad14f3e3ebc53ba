/*
 * Answers questions about aiming, firing and weapon choice from mouse, touch, keys and pad. Mouse
 * presses and touches need memory between frames, so the queries that rely on them call Track
 * first; it runs once per tick and sorts each press or touch into UI, a reserved zone or aiming.
 * The other keys and the pad are read directly. While AllowGameplayInput is false, the aim, fire,
 * sight and weapon queries answer zero, false or -1, but device and TouchBelongsTo still track.
 */
#include "platform/fps/rig_input.h"

#include "platform/core/world.h"

#include <algorithm>

namespace engine {

namespace {
// Opposite keys held together cancel out to 0.
float Axis(const Input& in, const KeyBindings& keys, Action negative, Action positive) {
    return (keys.Held(in, positive) ? 1.0f : 0.0f) - (keys.Held(in, negative) ? 1.0f : 0.0f);
}

// Buttons and keys count only in the tick they go down, so one that stays held does not keep
// claiming the device.
bool AnyDesktopInput(const Input& in) {
    if (in.pointerDelta() != Vec2(0)) {
        return true;
    }
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        if (in.GetMouseButtonDown(b)) {
            return true;
        }
    }
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        if (in.GetKeyDown(static_cast<Key>(k))) {
            return true;
        }
    }
    return false;
}
}  // namespace

Vec2 RigInput::ReadAimKeys(const Input& in, const KeyBindings& keys) {
    return {Axis(in, keys, Action::AimLeft, Action::AimRight),
            Axis(in, keys, Action::AimDown, Action::AimUp)};
}

// Walks through every Clickable in the world, so it is called when a press or touch is first seen
// and the answer is remembered.
bool RigInput::OnUi(const World& world, Vec2 point) {
    for (const Clickable* widget : world.FindObjectsOfType<Clickable>()) {
        if (widget->TakesPressAt(point)) {
            return true;
        }
    }
    return false;
}

Vec2 RigInput::MouseDrag() {
    if (!AllowGameplayInput) {
        return Vec2(0);
    }
    Track();
    return mouseAim_;
}

Vec2 RigInput::SwipeDrag() {
    if (!AllowGameplayInput) {
        return Vec2(0);
    }
    Track();
    Vec2 sum(0);
    for (const Touch& t : input().touches()) {
        auto owner = touchOwners_.find(t.id);
        // Only touches that belong to neither a zone nor the UI aim. Their movements add up, so
        // two fingers swiping together turn twice as far.
        if (owner != touchOwners_.end() && !owner->second.owner && !owner->second.ui) {
            sum += t.delta;
        }
    }
    return sum;
}

Vec2 RigInput::AimKeys() const {
    if (!AllowGameplayInput) {
        return Vec2(0);
    }
    return ReadAimKeys(input(), world().keyBindings());
}

bool RigInput::FireHeld() {
    if (!AllowGameplayInput) {
        return false;
    }
    Track();
    // clickShot_ lasts a single tick, which makes a quick click look like a trigger held for just
    // that tick.
    if (assistFire || world().keyBindings().Held(input(), Action::Fire) || press_ == Press::Fire ||
        clickShot_ || input().GetPadAxis(PadAxis::RightTrigger) >= kTriggerPressed) {
        return true;
    }
    return ZoneTouchHeld(ZoneRole::Fire);
}

bool RigInput::SightHeld() {
    if (!AllowGameplayInput) {
        return false;
    }
    Track();
    const Input& in = input();
    return world().keyBindings().Held(in, Action::Sight) || in.GetMouseButton(1) ||
           in.GetPadAxis(PadAxis::LeftTrigger) >= kTriggerPressed || ZoneTouchHeld(ZoneRole::Sight);
}

bool RigInput::ZoneTouchHeld(ZoneRole role) const {
    for (const Touch& t : input().touches()) {
        auto owner = touchOwners_.find(t.id);
        // A touch is still listed in the tick it ends, but no longer counts as holding the zone.
        if (t.phase != Touch::Phase::Ended && owner != touchOwners_.end() && owner->second.owner &&
            owner->second.role == role) {
            return true;
        }
    }
    return false;
}

int RigInput::WeaponKeyPressed() const {
    if (!AllowGameplayInput) {
        return -1;
    }
    // The first two guns have keys of the player's choice; any more keep 3 to 9.
    const KeyBindings& bound = world().keyBindings();
    if (bound.Pressed(input(), Action::Gun1)) {
        return 0;
    }
    if (bound.Pressed(input(), Action::Gun2)) {
        return 1;
    }
    // The two Unknown entries keep the array position equal to the weapon index, so Alpha3 gives
    // 2, the third weapon.
    constexpr Key keys[] = {Key::Unknown, Key::Unknown, Key::Alpha3, Key::Alpha4, Key::Alpha5,
                            Key::Alpha6,  Key::Alpha7,  Key::Alpha8, Key::Alpha9};
    for (int i = 2; i < static_cast<int>(std::size(keys)); ++i) {
        if (input().GetKeyDown(keys[i])) {
            return i;
        }
    }
    return -1;
}

Vec2 RigInput::StickResponse(Vec2 stick) {
    const float length = glm::length(stick);
    if (length <= kStickDeadZone) {
        return Vec2(0);
    }
    // Measured from the edge of the dead zone, so the response starts from 0 there without a jump,
    // and capped at 1 for corners beyond the rim. Squaring it gives finer control near the centre:
    // halfway out, a reach of 0.5 turns at 0.25 of full speed.
    const float reach = std::min((length - kStickDeadZone) / (1 - kStickDeadZone), 1.0f);
    return stick / length * (reach * reach);
}

Vec2 RigInput::PadAim() const {
    if (!AllowGameplayInput) {
        return Vec2(0);
    }
    const Input& in = input();
    const Vec2 left{in.GetPadAxis(PadAxis::LeftX), in.GetPadAxis(PadAxis::LeftY)};
    const Vec2 right{in.GetPadAxis(PadAxis::RightX), in.GetPadAxis(PadAxis::RightY)};
    // Either stick aims. The clamp on each axis means pushing both the same way is no faster than
    // one at its rim.
    return glm::clamp(StickResponse(left) + StickResponse(right), Vec2(-1), Vec2(1));
}

int RigInput::WeaponStepPressed() const {
    if (!AllowGameplayInput) {
        return 0;
    }
    return (input().GetPadButtonDown(PadButton::RightShoulder) ? 1 : 0) -
           (input().GetPadButtonDown(PadButton::LeftShoulder) ? 1 : 0);
}

RigInput::Device RigInput::device() {
    Track();
    return device_;
}

// Reserving again with the same owner moves its zone instead of adding a second. The stored
// lifeline lets Track drop the zone once the owner is gone.
void RigInput::ReserveTouchZone(const Referable& owner, Vec4 zone, ZoneRole role) {
    for (Zone& z : zones_) {
        if (z.owner == &owner) {
            z.rect = zone;
            z.role = role;
            return;
        }
    }
    zones_.push_back({&owner, owner.lifeline(), zone, role});
}

void RigInput::ReleaseTouchZone(const Referable& owner) {
    std::erase_if(zones_, [&](const Zone& z) { return z.owner == &owner; });
    // Touches still down in the zone lose their owner as well. As they were never marked as UI,
    // they aim like a swipe from then on.
    for (auto& [id, o] : touchOwners_) {
        if (o.owner == &owner) {
            o.owner = nullptr;
        }
    }
}

bool RigInput::TouchBelongsTo(int touchId, const Referable& owner) {
    Track();
    auto found = touchOwners_.find(touchId);
    return found != touchOwners_.end() && found->second.owner == &owner;
}

// A zone is x, y, width and height. The far edges are left out, so zones that share an edge do not
// both claim a point on it.
bool RigInput::ZoneContains(Vec4 zone, Vec2 point) {
    return point.x >= zone.x && point.x < zone.x + zone.z && point.y >= zone.y &&
           point.y < zone.y + zone.w;
}

void RigInput::Track() {
    const std::uint64_t tick = clock().tickCount();
    // Many queries may come in one tick, and the press state must advance only once. A second pass
    // would clear clickShot_ and lose the click's round.
    if (tick == trackedTick_) {
        return;
    }
    trackedTick_ = tick;
    // Done before touches are sorted, so a new touch cannot be given to an owner that no longer
    // exists.
    std::erase_if(zones_, [](const Zone& z) { return !z.life.alive(); });
    TrackMouse();
    TrackTouches();
    const Input& in = input();
    if (std::any_of(in.touches().begin(), in.touches().end(),
                    [](const Touch& t) { return t.phase == Touch::Phase::Began; })) {
        // A new touch takes precedence. Mouse or key input switches back only when no touch is
        // still down, which also holds for an empty list.
        device_ = Device::Touch;
    } else if (std::all_of(in.touches().begin(), in.touches().end(),
                           [](const Touch& t) { return t.phase == Touch::Phase::Ended; }) &&
               AnyDesktopInput(in)) {
        device_ = Device::Desktop;
    }
}

// A left press starts as Ui or Undecided. Undecided becomes Drag once the pointer has moved far
// enough, or Fire once it has been held long enough, and letting go returns to None. A Ui press
// neither aims nor fires.
void RigInput::TrackMouse() {
    const Input& in = input();
    const Vec2 at = in.pointerPosition();
    const double now = clock().realtime();
    mouseAim_ = Vec2(0);
    clickShot_ = false;
    if (in.GetMouseButtonDown(0)) {
        press_ = OnUi(world(), at) ? Press::Ui : Press::Undecided;
        pressStart_ = at;
        pressTime_ = now;
    }
    if (press_ == Press::Undecided) {
        // The threshold is a share of screen height, so a dragThreshold of 0.01 would mean 10.8
        // pixels on a 1080-pixel screen.
        const float threshold = dragThreshold * static_cast<float>(world().screen().height);
        if (glm::length(at - pressStart_) >= threshold) {
            // The motion so far aims too, so a drag turns as far as the hand moved.
            press_ = Press::Drag;
            mouseAim_ = at - pressStart_;
        } else if (now - pressTime_ >= holdToFire && in.GetMouseButton(0)) {
            press_ = Press::Fire;
        }
    } else if (press_ == Press::Drag || press_ == Press::Fire) {
        // Fire follows the pointer as Drag does, so the aim can be steered while shooting.
        mouseAim_ = in.pointerDelta();
    }
    // Handled after the press has been judged, so a press and release within one tick still counts
    // as a click.
    if (!in.GetMouseButton(0) && press_ != Press::None) {
        // A click let go before it was judged fires its one round.
        clickShot_ = press_ == Press::Undecided;
        press_ = Press::None;
    }
    // The other two buttons aim without waiting for a threshold. Drag and Fire are left out
    // because they have set the motion above.
    if (press_ != Press::Ui && (in.GetMouseButton(1) || in.GetMouseButton(2)) &&
        press_ != Press::Drag && press_ != Press::Fire) {
        mouseAim_ = in.pointerDelta();
    }
}

void RigInput::TrackTouches() {
    const auto& touches = input().touches();
    // Forgets touches that are no longer listed, so an id used again later is judged afresh.
    std::erase_if(touchOwners_, [&](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.id == entry.first; });
    });
    for (const Touch& t : touches) {
        // A touch is judged once. A finger sliding out of its zone still belongs to the zone's
        // owner, and one sliding onto a widget goes on aiming.
        if (touchOwners_.contains(t.id)) {
            continue;
        }
        // A touch first seen after it began is judged by where it is now.
        TouchOwner owner;
        // Zones come before the UI: inside one, widgets are not asked.
        if (const Zone* zone = ZoneAt(t.position)) {
            owner.owner = zone->owner;
            owner.role = zone->role;
        } else {
            owner.ui = OnUi(world(), t.position);
        }
        touchOwners_[t.id] = owner;
    }
}

// Where zones overlap, the one reserved first wins.
const RigInput::Zone* RigInput::ZoneAt(Vec2 point) const {
    for (const Zone& z : zones_) {
        if (ZoneContains(z.rect, point)) {
            return &z;
        }
    }
    return nullptr;
}

void RigInput::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, AllowGameplayInput);
    GUNNER_FIELD(f, dragThreshold);
    GUNNER_FIELD(f, holdToFire);
}

}  // namespace engine
