#include "platform/path/touch_fire_button.h"

#include "platform/core/world.h"
#include "platform/fps/rig_input.h"
#include "platform/gui/gui.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::uint64_t kSearchInterval = 30;  // ticks between looks for a rig
}

Vec4 TouchFireButton::ZoneInPixels() const {
    const Screen& s = world().screen();
    const Vec2 extent{static_cast<float>(s.width), static_cast<float>(s.height)};
    const float r = radius * std::min(extent.x, extent.y);
    // Held whole on the screen, however narrow it is.
    const Vec2 c = glm::clamp(center * extent, Vec2(r), glm::max(extent - r, Vec2(r)));
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

RigInput* TouchFireButton::Bind() {
    if (rigInput_) {
        return rigInput_.get();
    }
    if (RigInput* own = object().GetComponentInParent<RigInput>(true)) {
        rigInput_ = own;
        return own;
    }
    // The rig may come later: look again now and then, not every frame.
    if (clock().tickCount() < nextSearchTick_) {
        return nullptr;
    }
    nextSearchTick_ = clock().tickCount() + kSearchInterval;
    rigInput_ = world().FindObjectOfType<RigInput>();
    return rigInput_.get();
}

bool TouchFireButton::shown() {
    RigInput* in = Bind();
    return isActiveAndEnabled() && in && in->AllowGameplayInput &&
           (alwaysShown || in->device() == RigInput::Device::Touch);
}

void TouchFireButton::Reserve(RigInput& in) {
    in.ReserveTouchZone(*this, ZoneInPixels(),
                        sight ? RigInput::ZoneRole::Sight : RigInput::ZoneRole::Fire);
}

void TouchFireButton::OnEnable() {
    // Reserved before any touch is judged, so the first touch on it already works.
    if (RigInput* in = Bind()) {
        Reserve(*in);
    }
}

void TouchFireButton::OnDisable() {
    if (rigInput_) {
        rigInput_->ReleaseTouchZone(*this);
    }
}

void TouchFireButton::OnFrame() {
    // The screen may have changed size.
    if (RigInput* in = Bind()) {
        Reserve(*in);
    }
}

void TouchFireButton::OnGui() {
    if (!shown()) {
        return;
    }
    const Vec4 zone = ZoneInPixels();
    const float screenHeight = static_cast<float>(world().screen().height);
    // The zone's origin is bottom left; the GUI's is top left.
    const Rect rect{zone.x, screenHeight - zone.y - zone.w, zone.z, zone.w};
    const bool held = sight ? rigInput_->SightHeld() : rigInput_->FireHeld();
    Gui& gui = Gui::Of(world());
    // A red face (blue-grey for the sight), brighter while held, under a white caption.
    const Color face = sight ? Color{0.3f, 0.45f, 0.6f, held ? 0.85f : 0.55f}
                             : Color{0.85f, 0.22f, 0.12f, held ? 0.85f : 0.55f};
    if (const Texture* t = picture.get()) {
        gui.SetColor(face);
        gui.DrawTexturePart(rect, *t, {picturePart.x, picturePart.y, picturePart.z, picturePart.w});
    } else {
        gui.DrawRect(rect, face);
    }
    gui.SetColor({1, 1, 1, 0.9f});
    GuiStyle style;
    style.alignment = TextAnchor::MiddleCenter;
    style.fontSize = std::max(8, static_cast<int>(zone.w * 0.22f));
    gui.Label(rect, caption, style);
}

void TouchFireButton::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, center);
    GUNNER_FIELD(f, radius);
    GUNNER_FIELD(f, caption);
    GUNNER_FIELD(f, picture);
    GUNNER_FIELD(f, picturePart);
    GUNNER_FIELD(f, alwaysShown);
    GUNNER_FIELD(f, sight);
}

}  // namespace engine
