/*
 * Picks one of three texts from the last used device and the rig's input, and writes it to the
 * label only when it differs. Each frame then adds to a timer that restarts on a new text and
 * finally deactivates the object.
 */
#include "platform/path/controls_tip.h"

#include "platform/core/world.h"
#include "platform/fps/rig_input.h"
#include "platform/ui/label.h"

namespace engine {

namespace {
constexpr std::uint64_t kSearchInterval = 30;  // ticks between looks for a rig
}

RigInput* ControlsTip::Bind() {
    // The search is limited to one in 30 ticks while no rig is found; once found, the reference is
    // reused.
    if (!rigInput_ && clock().tickCount() >= nextSearchTick_) {
        nextSearchTick_ = clock().tickCount() + kSearchInterval;
        rigInput_ = world().FindObjectOfType<RigInput>();
    }
    return rigInput_.get();
}

void ControlsTip::OnStart() {
    if (!label) {
        label = GetComponent<Label>();
    }
}

void ControlsTip::OnFrame() {
    if (!label) {
        return;
    }
    RigInput* in = Bind();
    // The last input decides, so a tap that started the level already shows the touch tip.
    const bool touch = input().lastDevice() == InputDevice::Touch ||
                       (in && in->device() == RigInput::Device::Touch);
    const bool pad = input().lastDevice() == InputDevice::Pad;
    // The pad wins even if the rig reports touch. An empty text leaves the label and the timer as
    // they are.
    const std::string& wanted = pad ? padText : touch ? touchText : desktopText;
    if (!wanted.empty() && label->text != wanted) {
        label->text = wanted;
        shownFor_ = 0;
    }
    shownFor_ += deltaTime();
    if (showFor > 0 && shownFor_ >= showFor) {
        object().SetActive(false);
    }
}

void ControlsTip::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, desktopText);
    GUNNER_FIELD(f, touchText);
    GUNNER_FIELD(f, padText);
    GUNNER_FIELD(f, label);
    GUNNER_BOUNDED_FIELD(f, showFor, 0, 3600);
}

}  // namespace engine
