#pragma once

// The point of the screen a widget holds on to: a corner, the middle of an edge or the centre.

#include "platform/base/math.h"
#include "platform/render/enum_names.h"

namespace engine {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

inline constexpr EnumNames<Anchor, 9> kAnchorNames{{{Anchor::TopLeft, "TopLeft"},
                                                    {Anchor::Top, "Top"},
                                                    {Anchor::TopRight, "TopRight"},
                                                    {Anchor::Left, "Left"},
                                                    {Anchor::Center, "Center"},
                                                    {Anchor::Right, "Right"},
                                                    {Anchor::BottomLeft, "BottomLeft"},
                                                    {Anchor::Bottom, "Bottom"},
                                                    {Anchor::BottomRight, "BottomRight"}}};

// 0 left / top, 0.5 middle, 1 right / bottom.
inline Vec2 AnchorFraction(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
