#pragma once

// How GUI text looks: size, placement in its rectangle, colour and wrapping.

#include "platform/base/math.h"
#include "platform/files/font.h"
#include "platform/render/enum_names.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline constexpr EnumNames<TextAnchor, 9> kTextAnchorNames{
    {{TextAnchor::UpperLeft, "UpperLeft"},
     {TextAnchor::UpperCenter, "UpperCenter"},
     {TextAnchor::UpperRight, "UpperRight"},
     {TextAnchor::MiddleLeft, "MiddleLeft"},
     {TextAnchor::MiddleCenter, "MiddleCenter"},
     {TextAnchor::MiddleRight, "MiddleRight"},
     {TextAnchor::LowerLeft, "LowerLeft"},
     {TextAnchor::LowerCenter, "LowerCenter"},
     {TextAnchor::LowerRight, "LowerRight"}}};

// Where an anchor sits in a box: 0 left / top, 0.5 middle, 1 right / bottom.
Vec2 AnchorFraction(TextAnchor anchor);

struct GuiStyle {
    static constexpr int kDefaultFontSize = 14;

    // Pixels; 0 takes the default size.
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor{1, 1, 1, 1};
    bool wordWrap = false;
    // None is DejaVu Sans.
    AssetRef<Font> font;

    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }

    // The built-in "Label" style: light text at the top left, wrapped at the rectangle's width.
    static GuiStyle Label();
};

}  // namespace engine
