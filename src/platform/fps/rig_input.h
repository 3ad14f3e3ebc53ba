#pragma once

// The one reader of the player's gameplay input on the rig: aiming (mouse drag, touch swipes,
// aim keys), the fire button and the weapon keys. While AllowGameplayInput is false it reports
// no input at all, so the rig neither aims nor fires.

#include "platform/core/behaviour.h"

#include <unordered_map>
#include <vector>

namespace engine {

class RigInput : public Behaviour {
public:
    bool AllowGameplayInput = true;

    // Pointer motion this frame, in pixels, while a mouse button is held.
    Vec2 MouseDrag() const;
    // Motion this frame, in pixels, of the touches that began outside every reserved zone.
    Vec2 SwipeDrag();
    // Aim keys as axes in [-1, 1]: x to the right (Right, D), y upward (Up, W).
    Vec2 AimKeys() const;
    bool FireHeld() const;
    // The weapon key pressed this frame as an index (key 1 gives 0, key 2 gives 1), or -1.
    int WeaponKeyPressed() const;

    // Touches that begin inside `zone` (pixels, origin bottom left: x, y, width, height) belong
    // to `owner`, an on-screen control, and are no swipes. Reserving again moves the zone.
    void ReserveTouchZone(const Referable& owner, Vec4 zone);
    void ReleaseTouchZone(const Referable& owner);
    // Whether the touch of that id began inside the zone reserved by `owner`.
    bool TouchBelongsTo(int touchId, const Referable& owner);

    void Describe(Fields& f) override;

    static bool ZoneContains(Vec4 zone, Vec2 point);
    // The aim keys of `in` as axes, whatever the switch says.
    static Vec2 ReadAimKeys(const Input& in);

private:
    struct Zone {
        const Referable* owner;
        std::weak_ptr<Lifeline> life;
        Vec4 rect;
    };

    // Once a frame: notes where each touch began and which zone, if any, owns it.
    void Track();
    const Referable* OwnerAt(Vec2 point) const;

    std::vector<Zone> zones_;
    std::unordered_map<int, const Referable*> touchOwners_;
    std::uint64_t trackedFrame_ = ~std::uint64_t{0};
};

}  // namespace engine
