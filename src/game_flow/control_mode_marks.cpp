/*
 * Sets the sprites of the tilt and swipe buttons from the current control mode every frame, so a
 * change made elsewhere shows without any notice being sent.
 */
#include "game_flow/control_mode_marks.h"

#include "mission/global_setting_info.h"

#include "platform/ui/button.h"

namespace game {

using namespace engine;

namespace {

void Mark(Button* button, bool chosen) {
    if (button) {
        button->spriteName = chosen ? "button_gold" : "button";
    }
}

}  // namespace

void MarkControlMode(Button* tilt, Button* swipe) {
    // Each button is compared separately, so a mode that is neither leaves both plain.
    Mark(tilt, GlobalSettingInfo::Sensor() == SensorType::Tilt);
    Mark(swipe, GlobalSettingInfo::Sensor() == SensorType::Swipe);
}

void ControlModeMarks::Describe(Fields& f) {
    Behaviour::Describe(f);
    GUNNER_FIELD(f, tiltButton);
    GUNNER_FIELD(f, swipeButton);
}

void ControlModeMarks::OnFrame() {
    MarkControlMode(tiltButton.get(), swipeButton.get());
}

}  // namespace game
