#include "platform/fps/rig_input.h"

#include "platform/core/world.h"

#include <algorithm>

namespace engine {

namespace {
float Axis(const Input& in, Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    return (in.GetKey(positive) || in.GetKey(positiveAlt) ? 1.0f : 0.0f) -
           (in.GetKey(negative) || in.GetKey(negativeAlt) ? 1.0f : 0.0f);
}
}  // namespace

Vec2 RigInput::ReadAimKeys(const Input& in) {
    return {Axis(in, Key::Left, Key::A, Key::Right, Key::D),
            Axis(in, Key::Down, Key::S, Key::Up, Key::W)};
}

Vec2 RigInput::MouseDrag() const {
    if (!AllowGameplayInput) {
        return Vec2(0);
    }
    const Input& in = input();
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        if (in.GetMouseButton(b)) {
            return in.pointerDelta();
        }
    }
    return Vec2(0);
}

Vec2 RigInput::SwipeDrag() {
    if (!AllowGameplayInput) {
        return Vec2(0);
    }
    Track();
    Vec2 sum(0);
    for (const Touch& t : input().touches()) {
        auto owner = touchOwners_.find(t.id);
        if (owner == touchOwners_.end() || owner->second == nullptr) {
            sum += t.delta;
        }
    }
    return sum;
}

Vec2 RigInput::AimKeys() const {
    if (!AllowGameplayInput) {
        return Vec2(0);
    }
    return ReadAimKeys(input());
}

bool RigInput::FireHeld() const {
    return AllowGameplayInput && input().GetButton("Fire1");
}

int RigInput::WeaponKeyPressed() const {
    if (!AllowGameplayInput) {
        return -1;
    }
    constexpr Key keys[] = {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4, Key::Alpha5,
                            Key::Alpha6, Key::Alpha7, Key::Alpha8, Key::Alpha9};
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        if (input().GetKeyDown(keys[i])) {
            return i;
        }
    }
    return -1;
}

void RigInput::ReserveTouchZone(const Referable& owner, Vec4 zone) {
    for (Zone& z : zones_) {
        if (z.owner == &owner) {
            z.rect = zone;
            return;
        }
    }
    zones_.push_back({&owner, owner.lifeline(), zone});
}

void RigInput::ReleaseTouchZone(const Referable& owner) {
    std::erase_if(zones_, [&](const Zone& z) { return z.owner == &owner; });
    for (auto& [id, o] : touchOwners_) {
        if (o == &owner) {
            o = nullptr;
        }
    }
}

bool RigInput::TouchBelongsTo(int touchId, const Referable& owner) {
    Track();
    auto found = touchOwners_.find(touchId);
    return found != touchOwners_.end() && found->second == &owner;
}

bool RigInput::ZoneContains(Vec4 zone, Vec2 point) {
    return point.x >= zone.x && point.x < zone.x + zone.z && point.y >= zone.y &&
           point.y < zone.y + zone.w;
}

void RigInput::Track() {
    const std::uint64_t frame = clock().frameCount();
    if (frame == trackedFrame_) {
        return;
    }
    trackedFrame_ = frame;
    std::erase_if(zones_, [](const Zone& z) {
        auto life = z.life.lock();
        return !life || !life->alive;
    });
    const auto& touches = input().touches();
    std::erase_if(touchOwners_, [&](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.id == entry.first; });
    });
    for (const Touch& t : touches) {
        if (!touchOwners_.contains(t.id)) {
            // A touch first seen after it began is judged by where it is now.
            touchOwners_[t.id] = OwnerAt(t.position);
        }
    }
}

const Referable* RigInput::OwnerAt(Vec2 point) const {
    for (const Zone& z : zones_) {
        if (ZoneContains(z.rect, point)) {
            return z.owner;
        }
    }
    return nullptr;
}

void RigInput::Describe(Fields& f) {
    Behaviour::Describe(f);
    f("AllowGameplayInput", AllowGameplayInput);
}

}  // namespace engine
