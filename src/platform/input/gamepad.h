#pragma once

// The buttons and axes of a gamepad, laid out as the common twin-stick pad: A at the bottom of
// the four face buttons, B to its right. Sticks read -1 to 1 with y upward; triggers 0 to 1.

#include <optional>
#include <string_view>

namespace engine {

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// "A", "RightShoulder", "DPadUp", ...; none for other names.
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
// "LeftX", "RightTrigger", ...; none for other names.
std::optional<PadAxis> PadAxisFromName(std::string_view name);
std::string_view PadAxisName(PadAxis axis);

}  // namespace engine
