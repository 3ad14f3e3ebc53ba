/*
 * Converts pad buttons and axes to their text names and back, using one table for each enum. The
 * enum value is the index into its table, so printing is a bounds-checked lookup and parsing is a
 * linear search that casts the found index back.
 */
#include "platform/input/gamepad.h"

#include <array>

namespace engine {

namespace {

// Must keep the order of PadButton. Too many names fail to compile, but a missing one leaves an
// empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kButtonNames = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DPadUp",
    "DPadDown",
    "DPadLeft",
    "DPadRight"};

constexpr std::array<std::string_view, static_cast<std::size_t>(PadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

template <typename Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    return FromName<PadButton>(kButtonNames, name);
}

std::string_view PadButtonName(PadButton button) {
    const auto i = static_cast<std::size_t>(button);
    // Count, or a number cast from outside the enum, gives "Unknown", which parses back to no
    // button.
    return i < kButtonNames.size() ? kButtonNames[i] : "Unknown";
}

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
    return FromName<PadAxis>(kAxisNames, name);
}

std::string_view PadAxisName(PadAxis axis) {
    const auto i = static_cast<std::size_t>(axis);
    return i < kAxisNames.size() ? kAxisNames[i] : "Unknown";
}

}  // namespace engine
