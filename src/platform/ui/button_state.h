#pragma once

#include "platform/render/enum_names.h"

namespace engine {

// How a button looks. Disabled is only a look: a disabled button can still be pressed.
enum class ButtonState { Normal, Hover, Pressed, Disabled };

inline constexpr EnumNames<ButtonState, 4> kButtonStateNames{{{ButtonState::Normal, "Normal"},
                                                              {ButtonState::Hover, "Hover"},
                                                              {ButtonState::Pressed, "Pressed"},
                                                              {ButtonState::Disabled, "Disabled"}}};

}  // namespace engine
